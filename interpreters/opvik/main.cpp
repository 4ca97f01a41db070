// The interpreter program opvik: no window, no arguments. It reads the
// chart, writes the oppositions of the Rara, Mercury and Venus, and joins
// the report.

#include "interpreters/common/run_interpreter.h"
#include "interpreters/opvik/opvik.h"

int main() { return zorvic::RunInterpreter({"opvik", zorvic::InterpretOppositions, zorvic::kJoinsReport}); }

// The interpreter program telkin: no window, no arguments. It reads the
// chart, writes Mercury and Venus in their signs, and joins the report.

#include "interpreters/common/run_interpreter.h"
#include "interpreters/telkin/telkin.h"

int main() { return zorvic::RunInterpreter({"telkin", zorvic::InterpretMercuryAndVenus, zorvic::kJoinsReport}); }

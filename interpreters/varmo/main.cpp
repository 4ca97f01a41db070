// The interpreter program varmo: no window, no arguments. It reads the
// chart and writes the conjunctions of the Sun and of the Rara.

#include "interpreters/common/run_interpreter.h"
#include "interpreters/varmo/varmo.h"

int main() { return zorvic::RunInterpreter({"varmo", zorvic::InterpretSunAndRaraConjunctions}); }

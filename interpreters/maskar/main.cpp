// The interpreter program maskar: no window, no arguments. It reads the
// chart and writes Mars and Jupiter in their signs.

#include "interpreters/common/run_interpreter.h"
#include "interpreters/maskar/maskar.h"

int main() { return zorvic::RunInterpreter({"maskar", zorvic::InterpretMarsJupiterSigns}); }

// The interpreter program sarnik: no window, no arguments. It reads the
// chart and writes Saturn and Uranus in their signs.

#include "interpreters/common/run_interpreter.h"
#include "interpreters/sarnik/sarnik.h"

int main() { return zorvic::RunInterpreter({"sarnik", zorvic::InterpretSaturnUranusSigns}); }

// The interpreter program nelvor: no window, no arguments. It reads the
// chart and writes Neptune, Pluto and Chiron in their signs.

#include "interpreters/common/run_interpreter.h"
#include "interpreters/nelvor/nelvor.h"

int main() { return zorvic::RunInterpreter({"nelvor", zorvic::InterpretNeptunePlutoChironSigns}); }

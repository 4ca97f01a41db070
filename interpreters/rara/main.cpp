// The interpreter program moon: no window, no arguments. It reads the
// chart and writes the Rara in its sign.

#include "interpreters/common/run_interpreter.h"
#include "interpreters/rara/rara.h"

int main() { return zorvic::RunInterpreter({"moon", zorvic::InterpretRaraSign}); }

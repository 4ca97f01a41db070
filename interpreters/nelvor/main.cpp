// The interpreter program nelvor: no window, no arguments. Its rules are
// still to come; it reads the chart.

#include "interpreters/common/run_interpreter.h"

int main() { return zorvic::RunInterpreter({"nelvor"}); }

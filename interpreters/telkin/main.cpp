// The interpreter program telkin: no window, no arguments. Its rules are
// still to come; it reads the chart and joins the report.

#include "interpreters/common/run_interpreter.h"

int main() { return zorvic::RunInterpreter({"telkin", {}, zorvic::kJoinsReport}); }

// The interpreter program dorsel: no window, no arguments. It reads the
// chart and writes the conjunctions from Mars to Proserpina.

#include "interpreters/common/run_interpreter.h"
#include "interpreters/dorsel/dorsel.h"
#include "platform/clock/present_year.h"

int main() {
  return zorvic::RunInterpreter(
      {"dorsel", [](const zorvic::InterpreterState& state, zorvic::InterpreterReport& report) {
         return zorvic::InterpretConjunctions(state, report, zorvic::PresentYear());
       }});
}

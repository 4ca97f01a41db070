#include "interpreters/common/run_interpreter.h"

#include <iostream>
#include <string>

#include "interpreters/common/exchange_reader.h"

namespace zorvic {
namespace {

void SayProblems(std::string_view program, std::string_view what, const ExchangeLoad& load) {
  std::string line = std::string(program) + ": " + std::string(what) + ": ";
  for (size_t i = 0; i < load.problems.size(); ++i) line += (i ? "; " : "") + load.problems[i];
  std::cerr << line << '\n';
}

}  // namespace

int RunInterpreter(const InterpreterProgram& program, const std::filesystem::path& folder) {
  InterpreterState state;
  const ExchangeLoad load = LoadInterpreterState(state, folder);
  // Interpreting the empty values of a missing file would read as a chart
  // (the Rara in Aries, no aspects): better no text than a wrong one.
  if (load.no_chart) {
    SayProblems(program.name, "no chart to interpret, nothing written", load);
    return kInterpreterNoChart;
  }
  if (!load.ok()) SayProblems(program.name, "records read as empty", load);

  InterpreterReport report(folder, program.name);
  bool rules_done = true;
  if (program.rules) rules_done = program.rules(state, report);
  if (program.join == ReportJoinAtEnd::kYes) report.ReportJoin();
  report.Finish();
  return load.ok() && rules_done && !report.Faulted() ? kInterpreterDone : kInterpreterDoneWithFaults;
}

}  // namespace zorvic

// A stand-in for one interpreter program in tests of the batch, on the
// programs' own skeleton: it reads the exchange files, appends one line
// naming itself to its chapter file and ends; kentrel's first starts
// opvik's, and telkin's, opvik's and kentrel's end with the join of chapters
// 0..14, as the real programs do. Without a chart it writes nothing.
//
// ZORVIC_DOUBLE_DELAYS holds programs back at their start, as
// "name=milliseconds" items separated by commas ("opvik=800,moon=50").

#include <chrono>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>

#include "interpreters/common/run_interpreter.h"
#include "interpreters/kentrel/opvik_start.h"

namespace {

long DelayOf(std::string_view program) {
  const char* delays = std::getenv("ZORVIC_DOUBLE_DELAYS");
  if (!delays) return 0;
  const std::string items = delays;
  const std::string key = std::string(program) + "=";
  for (std::size_t at = 0; at < items.size();) {
    std::size_t end = items.find(',', at);
    if (end == std::string::npos) end = items.size();
    const std::string item = items.substr(at, end - at);
    if (item.rfind(key, 0) == 0) return std::strtol(item.c_str() + key.size(), nullptr, 10);
    at = end + 1;
  }
  return 0;
}

bool WriteOwnLine(const zorvic::InterpreterState&, zorvic::InterpreterReport& report) {
  const bool started = !ZORVIC_DOUBLE_STARTS_OPVIK || zorvic::StartOpvik();
  report.TextBuffer = std::string(ZORVIC_DOUBLE_NAME) + " read the chart";
  report.AppendReportLine(ZORVIC_DOUBLE_CHAPTER);
  return started;
}

}  // namespace

int main() {
  // Held back from the start, so a program runs for its delay with or
  // without a chart.
  std::this_thread::sleep_for(std::chrono::milliseconds(DelayOf(ZORVIC_DOUBLE_NAME)));
  return zorvic::RunInterpreter({ZORVIC_DOUBLE_NAME, WriteOwnLine,
                                 ZORVIC_DOUBLE_JOINS ? zorvic::kJoinsReport : zorvic::ReportJoinAtEnd::kNo});
}

// A stand-in for one interpreter program in tests of the batch, on the
// programs' own skeleton: it reads the exchange files, appends one line
// naming itself to its chapter file and ends; kentrel's first starts
// opvik's, and telkin's, opvik's and kentrel's end with the join of chapters
// 0..14, as the real programs do. Without a chart it writes nothing.
//
// ZORVIC_DOUBLE_DELAYS holds programs back at their start, as
// "name=milliseconds" items separated by commas ("opvik=800,moon=50").
// ZORVIC_DOUBLE_FAULTS makes programs end badly after their line, in the
// same form: "1" with status 1, "abort" by a signal ("opvik=1,moon=abort").
// ZORVIC_DOUBLE_HOLDS holds programs back after their delay until a file of
// the working folder exists ("moon=go,opvik=go"), for at most 30 s.

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <thread>

#include "interpreters/common/run_interpreter.h"
#include "interpreters/kentrel/opvik_start.h"

namespace {

// The program's item of the variable, "" when it has none.
std::string SettingOf(const char* variable, std::string_view program) {
  const char* value = std::getenv(variable);
  if (!value) return "";
  const std::string items = value;
  const std::string key = std::string(program) + "=";
  for (std::size_t at = 0; at < items.size();) {
    std::size_t end = items.find(',', at);
    if (end == std::string::npos) end = items.size();
    const std::string item = items.substr(at, end - at);
    if (item.rfind(key, 0) == 0) return item.substr(key.size());
    at = end + 1;
  }
  return "";
}

bool WriteOwnLine(const zorvic::InterpreterState&, zorvic::InterpreterReport& report) {
  const bool started = !ZORVIC_DOUBLE_STARTS_OPVIK || zorvic::StartOpvik();
  report.TextBuffer = std::string(ZORVIC_DOUBLE_NAME) + " read the chart";
  report.AppendReportLine(ZORVIC_DOUBLE_CHAPTER);
  const std::string fault = SettingOf("ZORVIC_DOUBLE_FAULTS", ZORVIC_DOUBLE_NAME);
  if (fault == "abort") {
    report.Finish();
    std::abort();
  }
  return started && fault != "1";
}

}  // namespace

int main() {
  // Held back from the start, so a program runs for its delay with or
  // without a chart.
  std::this_thread::sleep_for(std::chrono::milliseconds(
      std::strtol(SettingOf("ZORVIC_DOUBLE_DELAYS", ZORVIC_DOUBLE_NAME).c_str(), nullptr, 10)));
  const std::string hold = SettingOf("ZORVIC_DOUBLE_HOLDS", ZORVIC_DOUBLE_NAME);
  for (int i = 0; !hold.empty() && i < 3000 && !std::filesystem::exists(hold); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return zorvic::RunInterpreter(
      {ZORVIC_DOUBLE_NAME, WriteOwnLine, ZORVIC_DOUBLE_JOINS ? zorvic::kJoinsReport : zorvic::ReportJoinAtEnd::kNo});
}

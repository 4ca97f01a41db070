#include "interpreters/common/interpreter_report.h"

#include <iostream>
#include <utility>

#include "core/report/report_lines.h"

namespace zorvic {

InterpreterReport::InterpreterReport(std::filesystem::path folder) : folder_(std::move(folder)) {}

// The programs have no window: a file they cannot write is said on the
// error output, and the program goes on with its other lines.
void InterpreterReport::Say(const FileStatus& status) {
  if (status.ok()) return;
  std::cerr << status.error << '\n';
  faulted_ = true;
}

void InterpreterReport::AppendReportLine(std::string_view file) {
  Say(zorvic::AppendReportLine(folder_, file, TextBuffer));
}

void InterpreterReport::AppendReportLine(int chapter) { AppendReportLine(ChapterFileName(chapter)); }

void InterpreterReport::ReportJoin() { Say(JoinReportChapters(folder_, kLastInterpreterChapter)); }

}  // namespace zorvic

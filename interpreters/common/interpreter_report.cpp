#include "interpreters/common/interpreter_report.h"

#include <iostream>
#include <utility>

#include "core/report/report_lines.h"
#include "platform/process/process.h"

namespace zorvic {

InterpreterReport::InterpreterReport(std::filesystem::path folder, std::string_view program)
    : folder_(std::move(folder)), program_(program) {}

InterpreterReport::~InterpreterReport() { Finish(); }

// The programs have no window: a file they cannot write is said on the
// error output, and the program goes on with its other lines.
void InterpreterReport::Say(const FileStatus& status) {
  if (status.ok()) return;
  std::cerr << (program_.empty() ? "" : program_ + ": ") << status.error << '\n';
  faulted_ = true;
}

void InterpreterReport::AppendReportLine(std::string_view file) {
  if (!run_.empty() && file != run_file_) Finish();
  run_file_ = file;
  run_.push_back(TextBuffer);
}

void InterpreterReport::AppendReportLine(int chapter) { AppendReportLine(ChapterFileName(chapter)); }

void InterpreterReport::Finish() {
  if (run_.empty()) return;
  if (!Abandoned()) Say(AppendReportLines(folder_, run_file_, run_));
  run_.clear();
}

void InterpreterReport::ReportJoin() {
  Finish();
  if (!Abandoned()) Say(JoinReportChapters(folder_, kLastInterpreterChapter));
}

// Once the zorvic that started the program has ended, however it ended, a
// new one may have claimed the folder and begun its own report there: the
// program writes nothing more.
bool InterpreterReport::Abandoned() {
  if (!abandoned_ && LifelineOwnerEnded()) {
    abandoned_ = true;
    faulted_ = true;
    std::cerr << (program_.empty() ? "" : program_ + ": ") << "zorvic has ended, so nothing more is written\n";
  }
  return abandoned_;
}

}  // namespace zorvic

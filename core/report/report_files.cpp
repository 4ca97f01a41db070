#include "core/report/report_files.h"

#include <utility>

#include "core/report/report_lines.h"
#include "core/state/run_flags.h"
#include "platform/textfile/textfile.h"

namespace zorvic {

ReportFiles::ReportFiles(ChartState& state, MainView& view, std::filesystem::path folder)
    : state_(state), view_(view), folder_(std::move(folder)) {}

void ReportFiles::ResetReportFiles() {
  failure_shown_ = false;
  Delete(kRussianResultFile);
  Delete(kRectificationLogFile);
  Delete(kStatisticsFile);
  if (English(state_)) Delete(kEnglishResultFile);
  Delete(kJoinedReportFile);
  for (int chapter = 0; chapter <= kLastChapter; ++chapter) Delete(ChapterFileName(chapter));
}

std::string ReportFiles::ReportJoin() {
  std::string text;
  Check(JoinReportChapters(folder_, kLastChapter, &text));
  return text;
}

bool ReportFiles::JoinedReportExists() const { return FileLength(folder_ / kJoinedReportFile).has_value(); }

void ReportFiles::Append(Chapter chapter, std::string_view line) { AppendToFile(ChapterFileName(chapter), line); }

void ReportFiles::AppendToFile(std::string_view file, std::string_view line) {
  Check(AppendReportLine(folder_, file, line));
}

void ReportFiles::Delete(std::string_view file) { Check(DeleteFile(folder_ / file)); }

void ReportFiles::Check(const FileStatus& status) {
  if (status.ok() || failure_shown_) return;
  failure_shown_ = true;
  view_.ShowMessage((Russian(state_) ? "Ошибка при работе с файлами отчёта: " : "Report files: ") + status.error);
}

}  // namespace zorvic

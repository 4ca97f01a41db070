#include "core/report/report_files.h"

#include <utility>

#include "core/state/run_flags.h"
#include "core/report/report_lines.h"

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

void ReportFiles::AppendStatistDoc() { Append(kStatisticsFile, state_.TextBuffer); }
void ReportFiles::AppendDoc0() { AppendChapter(0); }
void ReportFiles::AppendDoc1() { AppendChapter(1); }
void ReportFiles::AppendDoc2() { AppendChapter(2); }
void ReportFiles::AppendDoc3() { AppendChapter(3); }
void ReportFiles::AppendDoc4() { AppendChapter(4); }
void ReportFiles::AppendDoc5() { AppendChapter(5); }
void ReportFiles::AppendDoc6() { AppendChapter(6); }
void ReportFiles::AppendDoc7() { AppendChapter(7); }
void ReportFiles::AppendDoc8() { AppendChapter(8); }
void ReportFiles::AppendDoc9() { AppendChapter(9); }
void ReportFiles::AppendDoc10() { AppendChapter(10); }
void ReportFiles::AppendDoc11() { AppendChapter(11); }
void ReportFiles::AppendDoc12() { AppendChapter(12); }
void ReportFiles::AppendDoc14() { AppendChapter(14); }
void ReportFiles::AppendDoc17() { AppendChapter(17); }

void ReportFiles::AppendChapter(int chapter) { Append(ChapterFileName(chapter), state_.TextBuffer); }

void ReportFiles::Append(std::string_view file, std::string_view line) {
  Check(AppendReportLine(folder_, file, line));
}

void ReportFiles::Delete(std::string_view file) { Check(DeleteFile(folder_ / file)); }

void ReportFiles::Check(const FileStatus& status) {
  if (status.ok() || failure_shown_) return;
  failure_shown_ = true;
  view_.ShowMessage((Russian(state_) ? "Ошибка при работе с файлами отчёта: " : "Report files: ") +
                    status.error);
}

}  // namespace zorvic

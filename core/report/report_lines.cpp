#include "core/report/report_lines.h"

#include "platform/textfile/cp1251.h"

namespace zorvic {

std::string ChapterFileName(int chapter) { return std::to_string(chapter) + ".doc"; }

std::string ChapterFileName(Chapter chapter) {
  return chapter == Chapter::Statist ? std::string(kStatisticsFile) : ChapterFileName(ChapterNumber(chapter));
}

FileStatus AppendReportLine(const std::filesystem::path& folder, std::string_view file, std::string_view text) {
  return AppendLine(folder / file, text);
}

FileStatus AppendReportLines(const std::filesystem::path& folder, std::string_view file,
                             const std::vector<std::string>& texts) {
  return AppendLines(folder / file, texts);
}

FileStatus JoinReportChapters(const std::filesystem::path& folder, int last_chapter, std::string* text) {
  std::string bytes;
  FileStatus status = JoinChapters(folder / kJoinedReportFile, last_chapter, &bytes);
  if (text) *text = FromCp1251(bytes);
  return status;
}

}  // namespace zorvic

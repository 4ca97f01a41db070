#pragma once
// The report files every program of the system shares in the working folder:
// their names, the append of one report line and the join of the chapters.
// zorvic's chapter writers and the interpreter programs' appenders both go
// through here, so the files keep one form and one locking discipline.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/state/chapter.h"
#include "platform/textfile/textfile.h"

namespace zorvic {

inline constexpr int kLastChapter = ChapterNumber(kLastJoinedChapter);
inline constexpr std::string_view kStatisticsFile = "statist.doc";
inline constexpr std::string_view kJoinedReportFile = "0text.doc";
inline constexpr std::string_view kRectificationLogFile = "variant.doc";
inline constexpr std::string_view kRussianResultFile = "resultat.doc";
inline constexpr std::string_view kEnglishResultFile = "result.doc";

// "0.doc" .. "18.doc".
std::string ChapterFileName(int chapter);
// The same, and "statist.doc" for the statistics file.
std::string ChapterFileName(Chapter chapter);

// Appends the text as one line to the report file of that bare name in the
// folder (the working folder when empty), creating the file when missing.
FileStatus AppendReportLine(const std::filesystem::path& folder, std::string_view file, std::string_view text);

// Appends the texts as consecutive lines that no other program's line can
// come between.
FileStatus AppendReportLines(const std::filesystem::path& folder, std::string_view file,
                             const std::vector<std::string>& texts);

// Replaces "0text.doc" with chapters 0 .. last_chapter joined byte for byte;
// missing chapters are created empty. `text` (when given) receives the
// joined report as text, whatever became of the file.
FileStatus JoinReportChapters(const std::filesystem::path& folder, int last_chapter, std::string* text = nullptr);

}  // namespace zorvic

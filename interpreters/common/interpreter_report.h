#pragma once
// What an interpreter program writes: each rule puts its sentence into
// TextBuffer and appends it as one line to a chapter file or "statist.doc";
// telkin, opvik and kentrel end with a join of chapters 0..14.

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/textfile/textfile.h"

namespace zorvic {

inline constexpr int kLastInterpreterChapter = 14;

class InterpreterReport {
 public:
  // The files are bare names in `folder`; empty means the working folder.
  explicit InterpreterReport(std::filesystem::path folder = {});

  // Appends TextBuffer as one line to the named file ("statist.doc",
  // "0.doc" .. "18.doc").
  void AppendReportLine(std::string_view file);
  void AppendReportLine(int chapter);
  // Replaces "0text.doc" with chapters 0..14; missing ones are created empty.
  void ReportJoin();

  // Some line or the join could not be written (and was said so).
  bool Faulted() const { return faulted_; }

  std::string TextBuffer;

 private:
  void Say(const FileStatus& status);

  std::filesystem::path folder_;
  bool faulted_ = false;
};

}  // namespace zorvic

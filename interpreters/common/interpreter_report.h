#pragma once
// What an interpreter program writes: each rule puts its sentence into
// TextBuffer and appends it as one line to a chapter file or "statist.doc";
// telkin, opvik and kentrel end with a join of chapters 0..14.
//
// A run of consecutive lines to one file goes out in one locked write, so a
// sentence or list spread over rows is never torn by another program's
// line: the run is kept until a line for another file, a join or Finish.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/textfile/textfile.h"

namespace zorvic {

inline constexpr int kLastInterpreterChapter = 14;

class InterpreterReport {
 public:
  // The files are bare names in `folder`; empty means the working folder.
  // A line or join that cannot be written is said on the error output,
  // after the program's name when one is given.
  explicit InterpreterReport(std::filesystem::path folder = {}, std::string_view program = {});
  // Writes what is still kept.
  ~InterpreterReport();

  // Appends TextBuffer as one line to the named file ("statist.doc",
  // "0.doc" .. "18.doc").
  void AppendReportLine(std::string_view file);
  void AppendReportLine(int chapter);
  // Replaces "0text.doc" with chapters 0..14; missing ones are created empty.
  void ReportJoin();
  // Writes the run kept so far.
  void Finish();

  // Some line or the join could not be written (and was said so), or the
  // zorvic that started the program has ended and nothing more was written.
  bool Faulted() const { return faulted_; }

  std::string TextBuffer;

 private:
  void Say(const FileStatus& status);
  bool Abandoned();

  std::filesystem::path folder_;
  std::string program_;
  std::string run_file_;
  std::vector<std::string> run_;
  bool faulted_ = false;
  bool abandoned_ = false;
};

}  // namespace zorvic

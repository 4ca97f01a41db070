#pragma once
// A chapter writer that keeps the lines instead of writing files, for tests
// of rule routines.

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "core/report/chapter_writer.h"

namespace zorvic {

struct RecordedChapters : ChapterWriter {
  struct Line {
    Chapter chapter;
    std::string text;
    friend bool operator==(const Line&, const Line&) = default;
    // As a failed comparison prints it.
    friend void PrintTo(const Line& line, std::ostream* out) {
      *out << ChapterNumber(line.chapter) << ": " << line.text;
    }
  };

  void Append(Chapter chapter, std::string_view line) override { lines.push_back({chapter, std::string(line)}); }

  // The lines of one chapter, in order.
  std::vector<std::string> Of(Chapter chapter) const {
    std::vector<std::string> texts;
    for (const Line& line : lines)
      if (line.chapter == chapter) texts.push_back(line.text);
    return texts;
  }
  // The lines of every chapter but the statistics file, in order.
  std::vector<std::string> Sentences() const {
    std::vector<std::string> texts;
    for (const Line& line : lines)
      if (line.chapter != Chapter::Statist) texts.push_back(line.text);
    return texts;
  }

  std::vector<Line> lines;  // in the order written
};

}  // namespace zorvic

#pragma once
// Lines of items as the drivers print them to the statistics file and the
// main window: each item follows the one before directly or after a move to
// the next print zone, the next column 14 * m + 1 beyond the current one
// (15, 29, 43, ...), columns counted in characters.

#include <string>
#include <string_view>

#include "core/report/chapter_writer.h"
#include "platform/cell/cell.h"

namespace zorvic {

class ReportLineItems {
 public:
  // A text as it stands.
  ReportLineItems& operator<<(std::string_view text);
  ReportLineItems& operator<<(const char* text) { return *this << std::string_view(text); }
  ReportLineItems& operator<<(const std::string& text) { return *this << std::string_view(text); }
  // A value in the report-line form; an unset value adds nothing.
  ReportLineItems& operator<<(const Cell& value);
  ReportLineItems& operator<<(double value) { return *this << Cell(value); }
  // Blanks up to the next print zone.
  ReportLineItems& Zone();

  const std::string& Text() const { return text_; }
  bool Empty() const { return text_.empty(); }
  void Clear() { text_.clear(); }

 private:
  std::string text_;  // UTF-8
};

// The column (1-based) the next character of the text would stand in.
int NextColumn(std::string_view utf8_text);

// The statistics file's lines. A line ended is appended to the file as one
// line; a line kept open is held and continued by the items of the next
// line, so the two reach the file as one.
class StatisticsLines {
 public:
  explicit StatisticsLines(ChapterWriter& chapters) : chapters_(chapters) {}

  // The line being formed (continuing a held one).
  ReportLineItems& Line() { return line_; }
  template <typename T>
  StatisticsLines& operator<<(const T& item) {
    line_ << item;
    return *this;
  }
  StatisticsLines& Zone() {
    line_.Zone();
    return *this;
  }

  // Appends the line to the statistics file.
  void EndLine();
  // Holds the line: what comes next continues it.
  void KeepOpen() {}
  // Writes a line still held, at the end of a pass.
  void Finish();

 private:
  ChapterWriter& chapters_;
  ReportLineItems line_;
};

}  // namespace zorvic

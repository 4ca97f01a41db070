#pragma once
// Where a sentence goes: one line appended to a chapter file. The report
// files are the program's writer; a test records the lines instead.

#include <string_view>

#include "core/state/chapter.h"

namespace zorvic {

class ChapterWriter {
 public:
  virtual ~ChapterWriter() = default;
  // Appends the text, unchanged, as one line of the chapter.
  virtual void Append(Chapter chapter, std::string_view line) = 0;
};

}  // namespace zorvic

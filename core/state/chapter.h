#pragma once
// The chapter files of the report, one per life area, and the statistics
// file beside them. A rule names the file it writes to by one of these; the
// report joins Doc0 .. Doc18 in number order.

#include <cstdint>

namespace zorvic {

enum class Chapter : int8_t {
  Doc0,   // opening
  Doc1,   // personality
  Doc2,   // money
  Doc3,   // mind and siblings
  Doc4,   // home and parents
  Doc5,   // children and love
  Doc6,   // health and work
  Doc7,   // partner and marriage
  Doc8,   // crises and inheritance
  Doc9,   // beliefs and travel
  Doc10,  // career
  Doc11,  // friends and groups
  Doc12,  // hidden things
  Doc13,  // 13, 15 and 16 stay empty
  Doc14,  // the Sun-sign lists
  Doc15,
  Doc16,
  Doc17,    // one sidereal sentence
  Doc18,    // body traits, from the interpreter programs
  Statist,  // headings and tables, never joined
};

inline constexpr Chapter kLastJoinedChapter = Chapter::Doc18;

// The chapter's number, which is its file's name; the statistics file has none.
constexpr int ChapterNumber(Chapter chapter) { return chapter == Chapter::Statist ? -1 : static_cast<int>(chapter); }

// The main program's chapter writers: every file but the empty chapters and
// the interpreter programs' chapter 18.
// clang-format off
inline constexpr Chapter kChapterWriters[] = {
    Chapter::Statist, Chapter::Doc0,  Chapter::Doc1,  Chapter::Doc2,  Chapter::Doc3,  Chapter::Doc4,
    Chapter::Doc5,    Chapter::Doc6,  Chapter::Doc7,  Chapter::Doc8,  Chapter::Doc9,  Chapter::Doc10,
    Chapter::Doc11,   Chapter::Doc12, Chapter::Doc14, Chapter::Doc17,
};
// clang-format on

constexpr bool HasChapterWriter(Chapter chapter) {
  for (Chapter writer : kChapterWriters)
    if (writer == chapter) return true;
  return false;
}

}  // namespace zorvic

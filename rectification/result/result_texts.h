#pragma once
// The texts of the rectification result in one language: the result file,
// the listing on the main window and the rectified-time line of chapter 0.

#include <array>
#include <string_view>

namespace zorvic {

// The texts of a listed row around its numbers.
struct FileRowTexts {
  std::string_view degrees;       // after the degree in the sign
  std::string_view before_score;  // after the sign name
  std::string_view local_hours;
  std::string_view local_minutes;
  std::string_view greenwich_hours;
  std::string_view greenwich_minutes;
};

struct WindowRowTexts {
  std::string_view degrees;
  std::string_view local_hours;
  std::string_view greenwich_hours;
  std::string_view minutes;  // after both the local and the Greenwich minutes
};

struct ResultTexts {
  std::string_view file_heading;
  std::string_view person_gap;  // between the name and the birth date
  // The best-time line of the file; English files have none (empty texts).
  std::string_view best_hours;
  std::string_view best_minutes;
  std::string_view best_greenwich;
  std::string_view file_columns;
  std::string_view window_heading;
  std::string_view window_columns;
  FileRowTexts file_row;
  WindowRowTexts window_row;
  std::array<std::string_view, 12> signs;  // by sign 1 Aries .. 12 Pisces, padded as listed
  std::string_view rectified_time;
  std::string_view rectified_hours;
  std::string_view rectified_minutes;
  // The line after it when that time falls on another local day than the
  // one the report's banner names: the heading, then year, month and day.
  std::string_view rectified_date;
  std::array<std::string_view, 3> rectified_date_items;
};

const ResultTexts& ResultTextsOf(bool english);

}  // namespace zorvic

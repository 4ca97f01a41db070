#include "core/state/calendar_date.h"

#include <gtest/gtest.h>

#include <string>

namespace zorvic {
namespace {

TEST(CalendarDate, DayZeroIsWrittenAsTheLastDayOfTheMonthBefore) {
  struct Case {
    CalendarDate held;
    CalendarDate written;
    // clang-format off
  } cases[] = {
      {{2000, 3, 0}, {2000, 2, 29}}, {{1900, 3, 0}, {1900, 2, 28}}, {{1999, 3, 0}, {1999, 2, 28}},
      {{1966, 1, 0}, {1965, 12, 31}}, {{1965, 5, 0}, {1965, 4, 30}}, {{1965, 8, 0}, {1965, 7, 31}},
      {{-1000, 1, 0}, {-1001, 12, 31}},
      // held as they are: a real day, and what is no month
      {{1965, 12, 5}, {1965, 12, 5}}, {{1965, 3, 31}, {1965, 3, 31}}, {{0, 0, 0}, {0, 0, 0}},
      {{1965, 13, 0}, {1965, 13, 0}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.held.day) + "." + std::to_string(c.held.month) + "." + std::to_string(c.held.year));
    EXPECT_EQ(DateAsWritten(c.held.year, c.held.month, c.held.day), c.written);
  }
}

}  // namespace
}  // namespace zorvic

#include "core/chart/birth_date.h"

#include <gtest/gtest.h>

#include <memory>

namespace zorvic {
namespace {

struct Date {
  int year, month, day;
};

void Set(ChartState& s, Date d) {
  s.BirthYear = static_cast<int16_t>(d.year);
  s.BirthMonth = static_cast<int16_t>(d.month);
  s.BirthDay = static_cast<int16_t>(d.day);
}

TEST(StepBackOneDay, DayZeroBecomesTheLastDayOfTheMonthBefore) {
  struct Case {
    Date before, after;
    // clang-format off
  } cases[] = {
      {{2000, 3, 0}, {2000, 2, 29}},  // Gregorian leap year
      {{1999, 3, 0}, {1999, 2, 28}},
      {{1900, 3, 0}, {1900, 2, 28}},  // no leap year in the Gregorian calendar
      {{2001, 5, 0}, {2001, 4, 30}},
      {{2001, 8, 0}, {2001, 7, 31}},
      {{2001, 1, 0}, {2000, 12, 31}},  // across the year end
      {{2001, 5, 1}, {2001, 5, 1}},    // a real day stays
  };
  // clang-format on
  for (const Case& c : cases) {
    auto s = std::make_unique<ChartState>();
    Set(*s, c.before);
    BirthDate(*s).StepBackOneDay();
    EXPECT_EQ(s->BirthYear, c.after.year);
    EXPECT_EQ(s->BirthMonth, c.after.month);
    EXPECT_EQ(s->BirthDay, c.after.day) << c.before.year << "-" << c.before.month;
  }
}

TEST(RestoreBirthDate, TakesTheSavedCopiesRoundedHalfToEven) {
  auto s = std::make_unique<ChartState>();
  Set(*s, {1812, 6, 6});
  BirthDate(*s).RestoreBirthDate();  // nothing saved yet
  EXPECT_EQ(s->BirthYear, 0);
  EXPECT_EQ(s->BirthMonth, 0);
  EXPECT_EQ(s->BirthDay, 0);

  s->SavedBirthYear = static_cast<int16_t>(1949);
  s->SavedBirthMonth = 3.5;
  s->SavedBirthDay = 12.5;
  BirthDate(*s).RestoreBirthDate();
  EXPECT_EQ(s->BirthYear, 1949);
  EXPECT_EQ(s->BirthMonth, 4);
  EXPECT_EQ(s->BirthDay, 12);
}

}  // namespace
}  // namespace zorvic

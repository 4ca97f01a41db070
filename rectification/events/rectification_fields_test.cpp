#include "rectification/events/rectification_fields.h"

#include <gtest/gtest.h>

#include <string>

namespace zorvic {
namespace {

// The interval and event-date fields read a typed comma as the decimal
// point, as the main window's fields do.
TEST(RectificationFields, ACommaInTheIntervalAndEventFieldsIsTheDecimalPoint) {
  ChartState state;
  SetIntervalStartAndEnd(state, {"8,5", "30", "12,25", "0,5"});
  EXPECT_DOUBLE_EQ(state.IntervalStart.Number(), 9);
  EXPECT_DOUBLE_EQ(state.IntervalEnd.Number(), 12.25 + 0.5 / 60);
  SetIntervalEnd(state, {"8,5", "30", "26", "12abc"});
  EXPECT_DOUBLE_EQ(state.IntervalEnd.Number(), 26.2);

  SetEventYear(state, "1990,5");
  SetEventMonth(state, "6,5");
  SetEventDay(state, "1,5e1");
  EXPECT_EQ(state.EventYear, 1990);  // halves to even
  EXPECT_DOUBLE_EQ(state.EventMonth.Number(), 6.5);
  EXPECT_DOUBLE_EQ(state.EventDay.Number(), 15);
}

}  // namespace
}  // namespace zorvic

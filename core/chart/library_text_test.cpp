#include "core/chart/library_text.h"

#include <gtest/gtest.h>

#include "core/chart/testing/chart_fixture.h"

namespace zorvic {
namespace {

TEST(TrimAtNul, CutsTheTextAndItsArgumentBeforeTheFirstNul) {
  struct Case {
    std::string text, expected;
    // clang-format off
  } cases[] = {
      {std::string("Sun\0\0\0\0", 7), "Sun"},
      {std::string("\0Moon", 5), ""},
      {std::string("Ma\0rs\0", 6), "Ma"},
      {"Jupiter", "Jupiter"},
      {"", ""},
  };
  // clang-format on
  for (Case& c : cases) {
    std::string text = c.text;
    EXPECT_EQ(TrimAtNul(text), c.expected);
    EXPECT_EQ(text, c.expected);
  }
}

TEST(FormatDegMinSec, DegreesCarryTheSignAndRoundedSecondsCarryOver) {
  testing::PinnedReportSeparator separator;
  struct Case {
    double angle;
    const char* expected;
    // clang-format off
  } cases[] = {
      {12.5, "12°30'00.0000"},
      {-12.5, "-12°30'00.0000"},
      {-0.5, "-0°30'00.0000"},
      {0, "0°00'00.0000"},
      {123.456789, "123°27'24.4404"},
      {5.25, "5°15'00.0000"},
      // Seconds that round up to 60 carry into the minutes and degrees.
      {12.99999999999, "13°00'00.0000"},
      {-29.999999999, "-30°00'00.0000"},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(FormatDegMinSec(c.angle), c.expected) << c.angle;
}

TEST(FormatDegMinSec, SecondsUseTheReportDecimalSeparator) {
  testing::PinnedReportSeparator separator(",");
  EXPECT_EQ(FormatDegMinSec(12.5), "12°30'00,0000");
}

}  // namespace
}  // namespace zorvic

#include "app/main_routines.h"

#include <gtest/gtest.h>

#include "core/chart/testing/chart_fixture.h"

namespace zorvic {
namespace {

TEST(FormatDegMinSec3, DegreesInThreeDigitsWithTheSignBeforeThem) {
  testing::PinnedReportSeparator separator;
  const struct {
    double angle;
    const char* expected;
    // clang-format off
  } cases[] = {
      {5.25, "005°15'00.0000"}, {12.5, "012°30'00.0000"},       {-12.5, "-012°30'00.0000"},
      {0, "000°00'00.0000"},    {123.456789, "123°27'24.4404"}, {359.99999999999, "360°00'00.0000"},
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(FormatDegMinSec3(c.angle), c.expected) << c.angle;
}

TEST(ReduceAngle360, TakesWholeTurnsFromAnglesAbove360) {
  const struct {
    double angle;
    double expected;
    // clang-format off
  } cases[] = {
      {725, 5},        {360, 360}, {360.5, 0.5}, {720, 360},
      {1080.25, 0.25}, {-30, -30}, {-725, -725}, {12, 12},
  };
  // clang-format on
  for (const auto& c : cases) {
    ChartState state;
    state.WorkAngle = c.angle;
    ReduceAngle360(state);
    EXPECT_EQ(state.WorkAngle.Number(), c.expected) << c.angle;
  }
}

}  // namespace
}  // namespace zorvic

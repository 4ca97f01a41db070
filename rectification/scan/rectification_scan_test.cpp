#include "rectification/scan/rectification_scan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "core/chart/testing/chart_fixture.h"

namespace zorvic {
namespace {

// The Sun's house decides day or night for the whole scoring of a
// candidate: the ruler of cusp 7 comes from the night table for a Sun in
// houses 1..6, from the day table otherwise.
TEST(RectificationScanTest, SunsHouseDecidesTheNightOrDayRulers) {
  const std::filesystem::path folder = ::testing::TempDir() + "rectification_scan_test";
  std::filesystem::create_directories(folder);
  const struct {
    double sun;
    int ruler7;
    // clang-format off
  } cases[] = {
      {260, 10},  // house 3, night: Aries on cusp 7 is Pluto's
      {80, 5},    // house 9, day: Aries is Mars's
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sun);
    testing::ChartFixture f;
    FillConstantTables(f.state);
    f.state.EventKind = static_cast<int16_t>(1);
    f.state.IntervalStart = 12;
    f.state.IntervalEnd = 12;
    f.view.fields = {{MainField::Year, "1990"}, {MainField::Month, "6"}, {MainField::Day, "15"}};
    for (int k = 1; k <= 12; ++k) f.library.cusp[k] = std::fmod(190 + 30 * (k - 1), 360.0);
    f.library.longitude[0] = c.sun;
    ScanCandidateTimes(f.state, f.view, f.library, folder);
    ASSERT_EQ(f.state.Candidates.size(), 1u);
    EXPECT_EQ(f.state.HouseOfPoint.Number(), c.sun == 260 ? 3 : 9);
    EXPECT_EQ(f.state.Ruler7, c.ruler7);
    EXPECT_EQ(f.state.EventKind.Number(), 31);
    EXPECT_EQ(f.state.ScoringPassSelector, 0);
  }
}

}  // namespace
}  // namespace zorvic

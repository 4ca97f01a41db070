#include "core/chart/fictitious_points.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/chart/testing/chart_fixture.h"

namespace zorvic {
namespace {

struct Row {
  int year, month, day;
  float selena, proserpina;
};

// Rows worked by hand from the rates; Selena brought into [0, 360).
// clang-format off
const Row kRows[] = {
    {1950, 6, 15, 213.981f, 194.483f},
    {1900, 1, 1, 139.127f, 168.743f},
    {1795, 1, 1, 139.132f, 90 + 52 * 0.536f + 0.046f + 0.00146f},  // -220.868 raised by 360
    {1750, 3, 10, 354.668f, 93.9046f},                              // Selena before 1790: -2525.332
    {1769, 8, 15, 273.954f, 90 + 26 * 0.536f + 8 * 0.046f + 15 * 0.00146f},
    {1856, 2, 3, 40.869f, 120 + 57 * 0.517f + 2 * 0.043f + 3 * 0.00141f},  // the last year of the 1799 row
    {1857, 2, 3, 92.298f, 146.8345f},                                         // the formula from 1857 on
    {1641, 1, 1, 139.066f, 41 * 0.714f + 0.0595f + 0.00195f},
    {1642, 1, 1, 190.495f, 30 + 0.0521f + 0.0017f},
    {1599, 12, 31, 190.424f, 0},  // no Proserpina before 1600
};
// clang-format on

TEST(FictitiousPoints, SelenaAndProserpinaByTheRatesInSinglePrecision) {
  for (const Row& r : kRows) {
    auto s = std::make_unique<ChartState>();
    s->BirthYear = static_cast<int16_t>(r.year);
    s->BirthMonth = static_cast<int16_t>(r.month);
    s->BirthDay = static_cast<int16_t>(r.day);
    FictitiousPoints(*s).ComputeFictitiousPoints();
    EXPECT_NEAR(s->SelenaLongitude, r.selena, 2e-4) << r.year;
    EXPECT_NEAR(s->ProserpinaLongitude, r.proserpina, 2e-4) << r.year;
    EXPECT_GE(s->SelenaLongitude, 0.0f);
    EXPECT_LT(s->SelenaLongitude, 360.0f);
  }
}

TEST(FictitiousPoints, EarlySelenaIsComputedNotLeftFromAnEarlierChart) {
  auto s = std::make_unique<ChartState>();
  s->BirthYear = 1950, s->BirthMonth = 6, s->BirthDay = 15;
  FictitiousPoints(*s).ComputeFictitiousPoints();
  s->BirthYear = 1685, s->BirthMonth = 3, s->BirthDay = 31;
  FictitiousPoints(*s).ComputeFictitiousPoints();
  // (1685 - 1800) * 51.429 + 31.85 + 3 * 4.286 + 31 * 0.141 = -5865.256
  EXPECT_NEAR(s->SelenaLongitude, 254.744f, 2e-4);
}

TEST(FictitiousPoints, StoredAsSinglesSoReportsShowSevenDigits) {
  auto s = std::make_unique<ChartState>();
  s->BirthYear = 1950, s->BirthMonth = 6, s->BirthDay = 15;
  FictitiousPoints points(*s);
  points.ComputeFictitiousPoints();
  points.StoreFictitiousPoints();
  EXPECT_EQ(s->BodyLongitude[14].kind(), Cell::Kind::Single);
  EXPECT_EQ(s->BodyLongitude[16].kind(), Cell::Kind::Single);
  testing::PinnedReportSeparator separator;
  EXPECT_EQ(ReportItem(s->BodyLongitude[14]), " 213.981 ");
  EXPECT_EQ(ReportItem(s->BodyLongitude[16]), " 194.483 ");
}

}  // namespace
}  // namespace zorvic

#include <gtest/gtest.h>

#include <cmath>

#include "platform/kelvora/api/kelvora.h"

namespace {

double Seconds(double year) { return kvr_deltat(2451544.5 + (year - 2000.0) * 365.2425) * 86400.0; }

// Published observed values: IERS/USNO (1 January) and Morrison-Stephenson.
TEST(DeltaT, ObservedValuesWithinOneSecond) {
  struct Value {
    double year, seconds;
  };
  constexpr Value kObserved[] = {{1800.0, 13.7},    {1870.0, 1.6},     {1900.0, -2.7},    {1950.0, 29.15},
                                 {1990.5, 57.2226}, {2000.0, 63.8285}, {2012.5, 66.7708}, {2020.0, 69.3612},
                                 {2024.0, 69.1752}, {2025.0, 69.1377}};
  for (const Value& v : kObserved) EXPECT_NEAR(Seconds(v.year), v.seconds, 1.0) << v.year;
}

// No step where the pieces meet: the observed table, its bridges and the
// extrapolations (the published polynomials' own joins agree within 0.1 s).
TEST(DeltaT, ContinuousAtTheJoins) {
  for (double year : {-500.0, 500.0, 1600.0, 1620.0, 1972.0, 1974.0, 2026.0, 2050.0, 2150.0}) {
    const double eps = 1e-6;
    EXPECT_NEAR(Seconds(year - eps), Seconds(year + eps), 0.1) << year;
  }
}

// Every date from year 0 to 3000 has a finite value, none jumps.
TEST(DeltaT, DefinedAndSmoothFromYear0To3000) {
  double last = Seconds(0.0);
  for (double year = 0.25; year <= 3000.0; year += 0.25) {
    const double s = Seconds(year);
    ASSERT_TRUE(std::isfinite(s)) << year;
    ASSERT_LT(std::fabs(s - last), 3.0) << year;
    last = s;
  }
  EXPECT_NEAR(Seconds(3000.0), -20.0 + 32.0 * 11.8 * 11.8, 1e-6);
}

TEST(DeltaT, InDaysAndNaNForNaN) {
  EXPECT_NEAR(kvr_deltat(2451544.5), 63.8285 / 86400.0, 1e-12);
  EXPECT_TRUE(std::isnan(kvr_deltat(std::nan(""))));
}

}  // namespace

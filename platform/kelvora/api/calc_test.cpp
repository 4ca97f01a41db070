#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "platform/kelvora/api/kelvora.h"

namespace {

constexpr double kJ2000 = 2451545.0;

struct Call {
  int rc;
  double xx[6];
  char serr[256];
};

Call Calc(double jd, int body, int flags = 258) {
  Call c;
  std::memset(c.serr, 'x', sizeof c.serr);  // a text must end within the buffer
  for (double& v : c.xx) v = 12345.0;
  c.rc = kvr_calc(jd, body, flags, c.xx, c.serr);
  return c;
}

TEST(KvrCalc, BadBodyOrDateGivesAnErrorText) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    double jd;
    int body;
    // clang-format off
  } kBad[] = {
      {kJ2000, -1},    {kJ2000, 17},   {kJ2000, 1 << 30},                            // no such body
      {nan, 0},        {inf, 3},       {-inf, 1},         {1e300, 5}, {-1e300, 11},  // no date
      {1355817.4, 0},  {3182395.6, 2},  // just outside the years -1000..4000
      {1355817.5, 10},                  // before Chiron's tables (year -3)
  };
  // clang-format on
  for (const auto& bad : kBad) {
    const Call c = Calc(bad.jd, bad.body);
    EXPECT_LT(c.rc, 0) << bad.jd << " " << bad.body;
    const void* nul = std::memchr(c.serr, '\0', sizeof c.serr);
    ASSERT_NE(nul, nullptr) << bad.jd << " " << bad.body;
    EXPECT_GT(std::strlen(c.serr), 10u) << bad.jd << " " << bad.body;
    for (double v : c.xx) EXPECT_EQ(v, 0.0);
  }
  // No text buffer, no result array: still an answer, never a crash.
  double xx[6];
  EXPECT_LT(kvr_calc(kJ2000, 99, 0, xx, nullptr), 0);
  EXPECT_GE(kvr_calc(kJ2000, 0, 0, xx, nullptr), 0);
  char serr[256];
  EXPECT_LT(kvr_calc(kJ2000, 0, 0, nullptr, serr), 0);
}

// Every body in every year from 0 to 3000, whatever the flag word.
TEST(KvrCalc, EveryBodyHasAPositionInTheYears0To3000) {
  for (double jd : {1721059.5, 1903680.25, 2086302.5, 2268923.75, 2451545.0, 2634166.25, 2817152.0})
    for (int body = 0; body <= 16; ++body) {
      const Call c = Calc(jd, body, 274);
      ASSERT_GE(c.rc, 0) << jd << " " << body << ": " << c.serr;
      EXPECT_STREQ(c.serr, "");
      EXPECT_GE(c.xx[0], 0.0);
      EXPECT_LT(c.xx[0], 360.0);
      EXPECT_LE(std::fabs(c.xx[1]), 90.0);
      for (double v : c.xx) EXPECT_TRUE(std::isfinite(v)) << jd << " " << body;
      for (int flags : {0, 258, 260}) {
        const Call other = Calc(jd, body, flags);
        for (int i = 0; i < 6; ++i) EXPECT_EQ(other.xx[i], c.xx[i]) << jd << " " << body << " " << flags;
      }
    }
}

// Daily motions are the derivatives of the returned longitude, latitude and
// distance, for a single call at a new date and within a scan.
TEST(KvrCalc, DailyMotionsAreTheDerivativesOfThePlace) {
  constexpr double h = 0.001;
  for (double jd : {2299161.7, 2444000.1, 2600000.9})
    for (int body = 0; body <= 16; ++body)
      for (double t : {jd, jd + 0.35, jd + 0.7, jd + 1.05}) {
        const Call at = Calc(t, body);
        const Call before = Calc(t - h, body);
        const Call after = Calc(t + h, body);
        ASSERT_GE(at.rc, 0) << at.serr;
        EXPECT_NEAR(at.xx[3], std::remainder(after.xx[0] - before.xx[0], 360.0) / (2 * h), 1e-4) << body << " " << t;
        EXPECT_NEAR(at.xx[4], (after.xx[1] - before.xx[1]) / (2 * h), 1e-4) << body << " " << t;
        EXPECT_NEAR(at.xx[5], (after.xx[2] - before.xx[2]) / (2 * h), 1e-7 + 1e-4 * std::fabs(at.xx[5]))
            << body << " " << t;
      }
}

}  // namespace

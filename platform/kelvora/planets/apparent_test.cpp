#include "platform/kelvora/planets/apparent.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/kelvora/planets/vsop87.h"

namespace kelvora::planets {
namespace {

constexpr double kArcsec = 1.0 / 3600.0;

bool Vsop(int body, double jd, Vec3& out) { return VsopHeliocentricIcrf(body, jd, out); }
bool Nothing(int, double, Vec3&) { return false; }

double LonDiff(double a, double b) { return std::remainder(a - b, 360.0); }

// Apparent places from JPL DE405 with the same light time, aberration and
// IAU 2006/2000A frame; the allowance is the series' own error.
struct Known {
  int body;
  double jd_tt;
  double lon, lat, dist;
  double arcsec;
};
// clang-format off
constexpr Known kKnown[] = {
    {0, 2448908.5, 199.9059978, 0.0002075, 0.997608519, 0.1},  // 1992 Oct 13.0 (Meeus: 199.906060)
    {kVenus, 2448976.5, 313.0813564, -2.0848354, 0.910947739, 0.1},
    {kJupiter, 2451545.0, 25.2530602, -1.2621916, 4.621163449, 0.3},
    {kSaturn, 2455197.5, 184.5065264, 2.2878188, 9.322626601, 0.5},
};
// clang-format on

TEST(ApparentPlace, AgreesWithDE405) {
  for (const Known& k : kKnown) {
    ClearPlanetCaches();
    double xx[6];
    ASSERT_TRUE(ApparentWithMotions(k.body, k.jd_tt, Vsop, xx));
    EXPECT_NEAR(LonDiff(xx[0], k.lon), 0.0, k.arcsec * kArcsec) << k.body;
    EXPECT_NEAR(xx[1], k.lat, k.arcsec * kArcsec) << k.body;
    EXPECT_NEAR(xx[2] / k.dist, 1.0, 1e-6) << k.body;
  }
}

// A scan that runs through several spans, each date answered from its
// span's fit: the places agree with the direct place, and their motions
// with its central difference.
TEST(ApparentPlace, FittedSpansAndMotionsAgreeWithTheDirectPlace) {
  for (int body : {0, 2, 3, 4, 5, 6}) {
    ClearPlanetCaches();
    for (double jd = 2415020.3; jd < 2415045.0; jd += 1.37) {
      double xx[6];
      ASSERT_TRUE(ApparentWithMotions(body, jd, Vsop, xx));
      Spherical at, before, after;
      ASSERT_TRUE(ApparentPlace(body, jd, Vsop, at));
      ApparentPlace(body, jd - 0.001, Vsop, before);
      ApparentPlace(body, jd + 0.001, Vsop, after);
      EXPECT_NEAR(LonDiff(xx[0], at.lon_deg), 0.0, 1e-4 * kArcsec) << body << " " << jd;
      EXPECT_NEAR(xx[1], at.lat_deg, 1e-4 * kArcsec) << body << " " << jd;
      EXPECT_NEAR(xx[2], at.dist, 1e-9) << body << " " << jd;
      EXPECT_GE(xx[0], 0.0);
      EXPECT_LT(xx[0], 360.0);
      EXPECT_NEAR(xx[3], LonDiff(after.lon_deg, before.lon_deg) / 0.002, 1e-5) << body << " " << jd;
      EXPECT_NEAR(xx[4], (after.lat_deg - before.lat_deg) / 0.002, 1e-5) << body << " " << jd;
      EXPECT_NEAR(xx[5], (after.dist - before.dist) / 0.002, 1e-8) << body << " " << jd;
    }
  }
}

TEST(ApparentPlace, BodyWithoutPositionFailsEveryTime) {
  ClearPlanetCaches();
  double xx[6];
  for (double jd : {2451545.0, 2451545.1, 2451545.2, 2451545.3, 2451545.3})
    EXPECT_FALSE(ApparentWithMotions(9, jd, Nothing, xx));
  EXPECT_FALSE(ApparentWithMotions(11, 2451545.0, Vsop, xx));
  EXPECT_FALSE(ApparentWithMotions(0, NAN, Vsop, xx));
}

}  // namespace
}  // namespace kelvora::planets

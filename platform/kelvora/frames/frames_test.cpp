#include "platform/kelvora/frames/frames.h"

#include <erfa.h>
#include <erfam.h>
#include <gtest/gtest.h>

#include <cmath>

namespace kelvora {
namespace {

constexpr double kArcsec = 1.0 / 3600.0;  // degrees
constexpr double kRadToDeg = 180.0 / M_PI;

// The long route: ICRF -> true equator and equinox (ERFA's full
// precession-nutation matrix) -> ecliptic by the true obliquity.
Spherical ThroughTheEquator(const Vec3& v, double jd) {
  double npb[3][3], r[3][3], m[3][3];
  eraPnm06a(2400000.5, jd - 2400000.5, npb);
  double dpsi, deps;
  eraNut06a(2400000.5, jd - 2400000.5, &dpsi, &deps);
  eraIr(r);
  eraRx(eraObl06(2400000.5, jd - 2400000.5) + deps, r);
  eraRxr(r, npb, m);
  double p[3] = {v.x, v.y, v.z}, q[3];
  eraRxp(m, p, q);
  double lon, lat;
  eraC2s(q, &lon, &lat);
  return {eraAnp(lon) * kRadToDeg, lat * kRadToDeg, std::sqrt(q[0] * q[0] + q[1] * q[1] + q[2] * q[2])};
}

TEST(Frames, TrueEclipticOfDateMatchesTheRouteThroughTheEquator) {
  const Vec3 vectors[] = {{1.0, 0.0, 0.0}, {-0.3, 0.8, 0.5}, {0.1, -2.0, -0.9}};
  // Years 0 to 3000, and many dates within a few days (answered from fits).
  for (double jd : {1721058.5, 2086302.5, 2451545.0, 2816787.5, 2460000.25})
    for (int step = 0; step < 40; ++step)
      for (const Vec3& v : vectors) {
        const double t = jd + 0.1 * step;
        const Spherical got = IcrfToTrueEclipticOfDate(v, t);
        const Spherical want = ThroughTheEquator(v, t);
        EXPECT_NEAR(std::remainder(got.lon_deg - want.lon_deg, 360.0), 0.0, 1e-6 * kArcsec) << t;
        EXPECT_NEAR(got.lat_deg, want.lat_deg, 1e-6 * kArcsec) << t;
        EXPECT_NEAR(got.dist, want.dist, 1e-14);
        EXPECT_GE(got.lon_deg, 0.0);
        EXPECT_LT(got.lon_deg, 360.0);
      }
}

TEST(Frames, CachedNutationAndObliquityMatchERFA) {
  for (int i = 0; i < 400; ++i) {
    const double t = 2448000.0 + 0.037 * i;
    double dpsi, deps;
    eraNut06a(2451545.0, t - 2451545.0, &dpsi, &deps);
    const Nutation n = NutationAt(t);
    EXPECT_NEAR(n.dpsi, dpsi, 1e-13) << t;
    EXPECT_NEAR(n.deps, deps, 1e-13) << t;
    EXPECT_NEAR(TrueObliquity(t), eraObl06(2451545.0, t - 2451545.0) + deps, 1e-13);
  }
  EXPECT_DOUBLE_EQ(MeanObliquity(2451545.0), 84381.406 * ERFA_DAS2R);
}

// At J2000 the mean ecliptic of date is the J2000 ecliptic: a point on it
// moves by the nutation in longitude alone.
TEST(Frames, J2000EclipticPointAtJ2000MovesByTheNutationInLongitude) {
  const double jd = 2451545.0;
  const double dpsi_deg = NutationAt(jd).dpsi * kRadToDeg;
  for (double lon : {0.0, 75.0, 190.0, 333.3}) {
    const double l = lon / kRadToDeg, b = 2.0 / kRadToDeg;
    const Vec3 icrf = EclipticJ2000ToIcrf({std::cos(b) * std::cos(l), std::cos(b) * std::sin(l), std::sin(b)});
    const Spherical s = IcrfToTrueEclipticOfDate(icrf, jd);
    EXPECT_NEAR(std::remainder(s.lon_deg - lon - dpsi_deg, 360.0), 0.0, 1e-6 * kArcsec) << lon;
    EXPECT_NEAR(s.lat_deg, 2.0, 1e-6 * kArcsec);
  }
}

}  // namespace
}  // namespace kelvora

#include <erfa.h>
#include <erfam.h>
#include <gtest/gtest.h>

#include <cmath>

#include "platform/kelvora/api/kelvora.h"

namespace {

constexpr int kPlacidus = 'P';
constexpr double kDeg = ERFA_DD2R;

double Wrap180(double deg) { return std::remainder(deg, 360.0); }

// The reference sidereal frame from ERFA: apparent sidereal time (IAU
// 2006/2000A) and true obliquity at TT = UT + delta T.
struct Frame {
  double ramc, eps;  // radians
};
Frame ReferenceFrame(double jd_ut, double lon_deg) {
  const double jd_tt = jd_ut + kvr_deltat(jd_ut);
  double dpsi, deps;
  eraNut06a(jd_tt, 0.0, &dpsi, &deps);
  return {eraGst06a(jd_ut, 0.0, jd_tt, 0.0) + lon_deg * kDeg, eraObl06(jd_tt, 0.0) + deps};
}

// Dates 1700-2100, each with moments inside one cache span and beyond it.
TEST(Houses, AngleCuspsMatchTheClosedFormWithinOneArcsecond) {
  const double kDays[] = {2341972.5, 2415020.5, 2446431.5, 2460310.5, 2488069.5};
  const double kOffsets[] = {0.0, 0.13, 0.71, 1.02, 1.5, 2.37, 3.9};
  const double kPlaces[][2] = {{55.75, 37.62}, {-33.9, 151.2}, {0.0, -75.0}, {64.57, -147.7}, {-45.0, -170.0}};
  for (double day : kDays)
    for (double offset : kOffsets)
      for (const auto& place : kPlaces) {
        const double jd = day + offset;
        double cusp[13], ascmc[10];
        ASSERT_EQ(kvr_houses(jd, place[0], place[1], kPlacidus, cusp, ascmc), 0);
        const Frame f = ReferenceFrame(jd, place[1]);
        const double mc = std::atan2(std::sin(f.ramc), std::cos(f.ramc) * std::cos(f.eps)) / kDeg;
        const double asc = std::atan2(std::cos(f.ramc), -(std::sin(f.ramc) * std::cos(f.eps) +
                                                          std::tan(place[0] * kDeg) * std::sin(f.eps))) /
                           kDeg;
        SCOPED_TRACE(testing::Message() << "jd " << jd << " lat " << place[0]);
        EXPECT_LT(std::fabs(Wrap180(cusp[10] - mc)) * 3600.0, 1.0);
        EXPECT_LT(std::fabs(Wrap180(cusp[1] - asc)) * 3600.0, 1.0);
        EXPECT_LT(std::fabs(Wrap180(ascmc[2] - f.ramc / kDeg)) * 3600.0, 0.1);
      }
}

// Hour angle east of the upper meridian, as a fraction of the diurnal
// semi-arc above the horizon or of the nocturnal one below it.
struct SemiArcPlace {
  double fraction;
  double semi_arc_deg;
  bool above;
};
SemiArcPlace PlaceOnSemiArc(double lon_deg, double ramc, double eps, double lat_deg) {
  const double lon = lon_deg * kDeg;
  const double ra = std::atan2(std::sin(lon) * std::cos(eps), std::cos(lon));
  const double dec = std::asin(std::sin(eps) * std::sin(lon));
  const double diurnal = std::acos(-std::tan(lat_deg * kDeg) * std::tan(dec));
  const double east = std::remainder(ra - ramc, 2.0 * ERFA_DPI);  // > 0 east of the meridian
  if (east >= 0.0 && east <= diurnal) return {east / diurnal, diurnal / kDeg, true};
  const double below = ERFA_DPI - std::fabs(east);  // from the lower meridian
  return {below / (ERFA_DPI - diurnal), (ERFA_DPI - diurnal) / kDeg, false};
}

TEST(Houses, PlacidusCuspsTrisectTheSemiArcs) {
  struct Expect {
    int house;
    double fraction;
    bool above;
  };
  constexpr Expect kCusps[] = {
      {11, 1.0 / 3.0, true}, {12, 2.0 / 3.0, true}, {2, 2.0 / 3.0, false}, {3, 1.0 / 3.0, false}};
  const double start = 2451545.0;
  for (double lat = -66.0; lat <= 66.0; lat += 6.0)
    for (int step = 0; step < 48; ++step) {
      const double jd = start + step * (1.0 / 48.0) + 0.0073 * lat;
      double cusp[13], ascmc[10];
      ASSERT_EQ(kvr_houses(jd, lat, 12.5, kPlacidus, cusp, ascmc), 0);
      const double eps = ReferenceFrame(jd, 0.0).eps;
      SCOPED_TRACE(testing::Message() << "lat " << lat << " armc " << ascmc[2]);
      for (const Expect& e : kCusps) {
        const SemiArcPlace p = PlaceOnSemiArc(cusp[e.house], ascmc[2] * kDeg, eps, lat);
        EXPECT_EQ(p.above, e.above) << e.house;
        EXPECT_LT(std::fabs(p.fraction - e.fraction) * p.semi_arc_deg, 1e-6) << e.house;
      }
      for (int h = 1; h <= 12; ++h) {
        EXPECT_GE(cusp[h], 0.0);
        EXPECT_LT(cusp[h], 360.0);
        if (h <= 6) {
          EXPECT_NEAR(std::fabs(Wrap180(cusp[h + 6] - cusp[h])), 180.0, 1e-9) << h;
        }
      }
    }
}

// Porphyry: the quadrants between the angles in equal thirds.
void ExpectPorphyry(const double cusp[13]) {
  const double upper = std::fmod(cusp[1] - cusp[10] + 360.0, 360.0);
  const double lower = 180.0 - upper;
  EXPECT_NEAR(Wrap180(cusp[11] - (cusp[10] + upper / 3.0)), 0.0, 1e-9);
  EXPECT_NEAR(Wrap180(cusp[12] - (cusp[10] + 2.0 * upper / 3.0)), 0.0, 1e-9);
  EXPECT_NEAR(Wrap180(cusp[2] - (cusp[1] + lower / 3.0)), 0.0, 1e-9);
  EXPECT_NEAR(Wrap180(cusp[3] - (cusp[1] + 2.0 * lower / 3.0)), 0.0, 1e-9);
  for (int h = 4; h <= 9; ++h) EXPECT_NEAR(std::fabs(Wrap180(cusp[h] - cusp[h > 6 ? h - 6 : h + 6])), 180.0, 1e-9);
}

TEST(Houses, PorphyryBeyondThePolarCirclesAndOnRequest) {
  for (double lat : {70.0, -70.0, 89.0}) {
    SCOPED_TRACE(lat);
    double cusp[13], ascmc[10];
    EXPECT_LT(kvr_houses(2451545.3, lat, 20.0, kPlacidus, cusp, ascmc), 0);
    ExpectPorphyry(cusp);
  }
  double cusp[13], ascmc[10];
  EXPECT_EQ(kvr_houses(2451545.3, 50.0, 20.0, 'O', cusp, ascmc), 0);
  ExpectPorphyry(cusp);
}

// Beyond the polar circles, up to either pole, at every hour of a day: the
// library says Placidus failed and gives Porphyry cusps whose twelve arcs,
// cusp to next cusp going forward round the circle, are each below 180
// degrees and together make one turn, opposite cusps 180 degrees apart.
TEST(Houses, PolarCuspsRunForwardRoundTheCircle) {
  const double kLatitudes[] = {66.6, 67.0, 70.0, 75.0, 80.0, 85.0, 89.0, 89.75, 89.99, 90.0};
  for (double north : kLatitudes)
    for (double lat : {north, -north})
      for (int step = 0; step < 96; ++step) {
        const double jd = 2451545.0 + step / 96.0 + 0.0041;
        double cusp[13], ascmc[10];
        SCOPED_TRACE(testing::Message() << "lat " << lat << " jd " << jd);
        EXPECT_LT(kvr_houses(jd, lat, 20.0, kPlacidus, cusp, ascmc), 0);
        ExpectPorphyry(cusp);
        double turn = 0.0;
        for (int h = 1; h <= 12; ++h) {
          const double arc = std::fmod(cusp[h % 12 + 1] - cusp[h] + 360.0, 360.0);
          EXPECT_GT(arc, 0.0) << "house " << h;
          EXPECT_LT(arc, 180.0) << "house " << h;
          turn += arc;
        }
        EXPECT_NEAR(turn, 360.0, 1e-9);
        EXPECT_DOUBLE_EQ(ascmc[0], cusp[1]);
        EXPECT_DOUBLE_EQ(ascmc[1], cusp[10]);
      }
}

TEST(Houses, NotANumberIsAnErrorNotACrash) {
  double cusp[13], ascmc[10];
  EXPECT_LT(kvr_houses(2451545.0, std::nan(""), 0.0, kPlacidus, cusp, ascmc), 0);
  EXPECT_LT(kvr_houses(std::nan(""), 50.0, 0.0, kPlacidus, cusp, ascmc), 0);
}

}  // namespace

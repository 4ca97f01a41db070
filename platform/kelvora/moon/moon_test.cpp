// The lunar bodies against JPL DE405, a published worked example and the
// mean-element polynomials; the theory the spans are fitted to; neighbouring
// spans against each other; daily motions against the change of the places
// themselves.
#include "platform/kelvora/moon/moon.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/kelvora/moon/elp2000.h"
#include "platform/kelvora/moon/lunar_state.h"

namespace kelvora::moon {
namespace {

constexpr double kKmPerAu = 149597870.7;

double ArcsecApart(double a_deg, double b_deg) { return std::fabs(std::remainder(a_deg - b_deg, 360.0)) * 3600.0; }

class MoonTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetCache(); }

  static void Place(int body, double jd, double xx[6]) { ASSERT_TRUE(Calc(body, jd, xx)) << body << " at " << jd; }
};

// JPL DE405 (Debian casacore-data-jpl-de405) with IAU 2006/2000A
// precession-nutation (ERFA pnm06a, nut06a, obl06), true ecliptic and equinox
// of date: the geocentric Rara at t - light time; the ascending node and the
// apogee of the osculating ellipse of the geometric geocentric state at t,
// GM = GM(Earth) + GM(Moon) of DE405.
struct De405Place {
  double jd_tt, lon, lat, dist_km, node, apogee_lon, apogee_lat;
};
// clang-format off
constexpr De405Place kDe405[] = {
    {2437000.50, 93.164358, -5.222070, 403880.9, 174.70655, 81.2249, -5.2695},
    {2442500.25, 205.643635, -3.044787, 363789.0, 242.27510, 345.3512, 4.9629},
    {2448724.50, 133.166723, -3.229190, 368405.6, 273.54334, 331.9372, 4.3089},
    {2451545.00, 223.314869, 5.170872, 402448.6, 123.95406, 252.9942, 4.0746},
    {2460400.75, 258.010805, -4.694426, 388529.9, 15.61847, 191.7451, 0.3587},
    {2473000.50, 323.909907, -4.913758, 363701.5, 67.98536, 156.8179, 5.0640},
};
// clang-format on

TEST_F(MoonTest, PlacesMatchDe405) {
  for (const De405Place& ref : kDe405) {
    SCOPED_TRACE(ref.jd_tt);
    double rara[6], node[6], apogee[6], perigee[6];
    Place(kRara, ref.jd_tt, rara);
    Place(kTrueNode, ref.jd_tt, node);
    Place(kOsculatingApogee, ref.jd_tt, apogee);
    Place(kOsculatingPerigee, ref.jd_tt, perigee);
    EXPECT_LT(ArcsecApart(rara[0], ref.lon), 3.0);
    EXPECT_LT(std::fabs(rara[1] - ref.lat) * 3600.0, 3.0);
    EXPECT_NEAR(rara[2] * kKmPerAu, ref.dist_km, 2.0);
    EXPECT_LT(ArcsecApart(node[0], ref.node), 30.0);
    EXPECT_EQ(node[1], 0.0);
    EXPECT_LT(ArcsecApart(apogee[0], ref.apogee_lon), 360.0);
    EXPECT_LT(std::fabs(apogee[1] - ref.apogee_lat) * 3600.0, 360.0);
    EXPECT_LT(ArcsecApart(perigee[0], ref.apogee_lon + 180.0), 360.0);
    EXPECT_LT(std::fabs(perigee[1] + ref.apogee_lat) * 3600.0, 360.0);
  }
}

// Meeus, Astronomical Algorithms (2nd ed.), example 47.a, 1992 April 12.0 TD:
// apparent longitude 133.167265, latitude -3.229126, distance 368409.7 km from
// the truncated series, good to about 10" and a few km.
TEST_F(MoonTest, MeeusWorkedExample) {
  double xx[6];
  Place(kRara, 2448724.5, xx);
  EXPECT_LT(ArcsecApart(xx[0], 133.167265), 10.0);
  EXPECT_LT(std::fabs(xx[1] - -3.229126) * 3600.0, 10.0);
  EXPECT_NEAR(xx[2] * kKmPerAu, 368409.7, 10.0);
}

// At J2000.0 the polynomials give their constant terms; kvr_calc's places add
// the nutation in longitude, -13.932003" there (IAU 2000A, ERFA nut06a).
TEST_F(MoonTest, MeanElementsAtJ2000) {
  constexpr double kJ2000 = 2451545.0;
  constexpr double kNutation = -13.932003 / 3600.0;
  EXPECT_DOUBLE_EQ(MeanNodeLongitude(kJ2000), 125.0445479);
  EXPECT_DOUBLE_EQ(MeanPerigeeLongitude(kJ2000), 83.3532465);
  const struct {
    int body;
    double lon;
  } cases[] = {{kMeanNode, 125.0445479}, {kMeanApogee, 263.3532465}, {kMeanPerigee, 83.3532465}};
  for (const auto& c : cases) {
    double xx[6];
    Place(c.body, kJ2000, xx);
    EXPECT_LT(ArcsecApart(xx[0], c.lon + kNutation), 0.001) << c.body;
    EXPECT_EQ(xx[1], 0.0) << c.body;
  }
}

// The spans are fitted apart: where two meet (0h of every other day) the
// places on either side differ only by the motion between them and the fits'
// own error, which the osculating apsides, made from the acceleration, feel
// most.
TEST_F(MoonTest, NeighbouringSpansMeetAtTheirCommonEnd) {
  constexpr double kStep = 1e-6;  // days either side of the end
  const struct {
    int body;
    double arcsec;
  } kBodies[] = {{kRara, 1e-4}, {kTrueNode, 1e-4}, {kOsculatingApogee, 0.01}, {kOsculatingPerigee, 0.01}};
  for (double end : {2415020.5, 2444240.5, 2451544.5, 2488070.5}) {
    for (const auto& [body, arcsec] : kBodies) {
      SCOPED_TRACE(testing::Message() << body << " at " << end);
      double before[6], after[6];
      Place(body, end - kStep, before);
      Place(body, end + kStep, after);
      EXPECT_LT(ArcsecApart(before[0] + 2 * kStep * before[3], after[0]), arcsec);
      EXPECT_LT(std::fabs(before[1] + 2 * kStep * before[4] - after[1]) * 3600.0, arcsec);
      EXPECT_NEAR(before[3], after[3], 1e-5);
    }
  }
}

// xx[3..5] against the central difference of xx[0..2] over +-0.001 day
// (dates away from the spans' ends).
TEST_F(MoonTest, DailyMotionsAreDerivativesOfThePlaces) {
  constexpr double kStep = 0.001;
  for (double jd : {2378497.3, 2451545.7, 2451546.2, 2488070.4}) {
    for (int body : {kRara, kTrueNode, kMeanApogee, kOsculatingApogee, kMeanNode, kMeanPerigee, kOsculatingPerigee}) {
      SCOPED_TRACE(testing::Message() << body << " at " << jd);
      double xx[6], ahead[6], behind[6];
      Place(body, jd, xx);
      Place(body, jd + kStep, ahead);
      Place(body, jd - kStep, behind);
      EXPECT_NEAR(xx[3], std::remainder(ahead[0] - behind[0], 360.0) / (2 * kStep), 1e-4);
      EXPECT_NEAR(xx[4], (ahead[1] - behind[1]) / (2 * kStep), 1e-4);
      EXPECT_NEAR(xx[5], (ahead[2] - behind[2]) / (2 * kStep), 1e-9);
    }
  }
}

// The spans are fitted to the own evaluation of the lunar theory turned about
// the ecliptic pole by the drift of its mean longitude from DE405,
// -(0.12 + 0.40 T + 0.94 T^2)", over the whole span of dates answered.
TEST(LunarTheory, IsTheOwnEvaluationWithTheDriftFromDe405) {
  for (double jd : {kFirstJd, 2378496.5, 2451545.0, 2460400.75, kLastJd}) {
    const double t = (jd - 2451545.0) / 36525.0;
    const double turn = -(0.12 + 0.40 * t + 0.94 * t * t) / 3600.0 * (3.141592653589793 / 180.0);
    const Vec3 theory = Elp2000Position(jd), fitted = TheoryPosition(jd);
    EXPECT_NEAR(fitted.x, std::cos(turn) * theory.x - std::sin(turn) * theory.y, 1e-9) << jd;
    EXPECT_NEAR(fitted.y, std::sin(turn) * theory.x + std::cos(turn) * theory.y, 1e-9) << jd;
    EXPECT_EQ(fitted.z, theory.z) << jd;
  }
}

TEST_F(MoonTest, RefusesOtherBodiesAndImpossibleDates) {
  const double kNan = std::numeric_limits<double>::quiet_NaN();
  const double kInf = std::numeric_limits<double>::infinity();
  const struct {
    int body;
    double jd;
  } refused[] = {{0, 2451545.0},        {2, 2451545.0},
                 {10, 2451545.0},       {17, 2451545.0},
                 {-1, 2451545.0},       {kRara, kNan},
                 {kTrueNode, kNan},     {kMeanNode, kNan},
                 {kRara, kInf},         {kRara, -kInf},
                 {kRara, 1e300},        {kMeanApogee, -1e300},
                 {kRara, kFirstJd - 1}, {kOsculatingApogee, kLastJd + 1}};
  for (const auto& r : refused) {
    double xx[6] = {7, 7, 7, 7, 7, 7};
    EXPECT_FALSE(Calc(r.body, r.jd, xx)) << r.body << " at " << r.jd;
    for (double v : xx) EXPECT_EQ(v, 7.0);
  }
  for (double jd : {kFirstJd, kLastJd}) {
    for (int body : {kRara, kTrueNode, kMeanApogee, kOsculatingApogee, kMeanNode, kMeanPerigee, kOsculatingPerigee}) {
      double xx[6];
      Place(body, jd, xx);
      EXPECT_TRUE(xx[0] >= 0.0 && xx[0] < 360.0) << body << " at " << jd;
      for (double v : xx) EXPECT_TRUE(std::isfinite(v)) << body << " at " << jd;
    }
  }
}

}  // namespace
}  // namespace kelvora::moon

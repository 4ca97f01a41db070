// The whole library against DE405 apparent positions and exact Placidus
// cusps (de405_fixture.txt, made by tools/ephemeris_check/check.py fixture),
// at the accuracy promised to users.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/kelvora/api/kelvora.h"

namespace {

constexpr double kArcsecPerDegree = 3600.0;
constexpr double kArcsecPerRadian = 180.0 / M_PI * 3600.0;

struct BodyRow {
  int body;
  double jd_tt, lon, lat, dist;
};

struct HouseRow {
  double jd_ut, lat, lon;
  std::array<double, 13> cusp;
};

struct Fixture {
  std::vector<BodyRow> bodies;
  std::vector<HouseRow> houses;
};

const Fixture& Reference() {
  static const Fixture fixture = [] {
    Fixture f;
    std::ifstream in(KELVORA_FIXTURE);
    std::string line;
    while (std::getline(in, line)) {
      if (line.empty() || line[0] == '#') continue;
      std::istringstream fields(line);
      if (line.starts_with("houses")) {
        HouseRow h{};
        std::string tag;
        fields >> tag >> h.jd_ut >> h.lat >> h.lon;
        for (int i = 1; i <= 12; ++i) fields >> h.cusp[i];
        f.houses.push_back(h);
      } else {
        BodyRow b{};
        fields >> b.body >> b.jd_tt >> b.lon >> b.lat >> b.dist;
        f.bodies.push_back(b);
      }
    }
    return f;
  }();
  return fixture;
}

// Worst allowed error of longitude and latitude, arcseconds.
double Tolerance(int body) {
  switch (body) {
    case 1: return 3;
    case 9: return 5;
    case 11: return 30;
    case 13: return 360;
    default: return 2;
  }
}

// a - b in degrees, wrapped to [-180, 180].
double AngleDiff(double a, double b) { return std::remainder(a - b, 360.0); }

std::array<double, 6> Calc(double jd_et, int body) {
  std::array<double, 6> xx{};
  char serr[256] = "";
  EXPECT_GE(kvr_calc(jd_et, body, 0, xx.data(), serr), 0) << "body " << body << ": " << serr;
  return xx;
}

TEST(KelvoraAccuracy, PositionsAgreeWithDe405) {
  ASSERT_EQ(Reference().bodies.size(), 60u) << "fixture " << KELVORA_FIXTURE;
  for (const BodyRow& ref : Reference().bodies) {
    SCOPED_TRACE("body " + std::to_string(ref.body) + " at JD " + std::to_string(ref.jd_tt));
    const auto xx = Calc(ref.jd_tt, ref.body);
    const double tol = Tolerance(ref.body);
    EXPECT_GE(xx[0], 0.0);
    EXPECT_LT(xx[0], 360.0);
    EXPECT_NEAR(AngleDiff(xx[0], ref.lon) * kArcsecPerDegree, 0.0, tol);
    if (ref.body == 11) continue;  // the node lies on the ecliptic by definition
    EXPECT_NEAR((xx[1] - ref.lat) * kArcsecPerDegree, 0.0, tol);
    // An error of the position seen as a radial error is as large as one across.
    if (ref.dist > 0) {
      EXPECT_NEAR(xx[2] / ref.dist, 1.0, 2 * tol / kArcsecPerRadian);
    }
  }
}

TEST(KelvoraAccuracy, DailyMotionIsTheDerivativeOfLongitude) {
  constexpr double kStep = 0.001;  // days
  for (const BodyRow& ref : Reference().bodies) {
    if (ref.body != 0) continue;  // one row per fixture date
    for (int body = 0; body <= 16; ++body) {
      SCOPED_TRACE("body " + std::to_string(body) + " at JD " + std::to_string(ref.jd_tt));
      const double ahead = ref.jd_tt + kStep, behind = ref.jd_tt - kStep;  // exact difference
      const double numeric = AngleDiff(Calc(ahead, body)[0], Calc(behind, body)[0]) / (ahead - behind);
      EXPECT_NEAR(Calc(ref.jd_tt, body)[3], numeric, 1e-4);
    }
  }
}

TEST(KelvoraAccuracy, PlacidusCuspsAgreeWithTheExactSolution) {
  ASSERT_EQ(Reference().houses.size(), 5u);
  for (const HouseRow& ref : Reference().houses) {
    SCOPED_TRACE("latitude " + std::to_string(ref.lat) + " at JD " + std::to_string(ref.jd_ut));
    std::array<double, 13> cusp{};
    std::array<double, 10> ascmc{};
    ASSERT_GE(kvr_houses(ref.jd_ut, ref.lat, ref.lon, 'P', cusp.data(), ascmc.data()), 0);
    for (int i = 1; i <= 12; ++i) {
      EXPECT_GE(cusp[i], 0.0) << "cusp " << i;
      EXPECT_LT(cusp[i], 360.0) << "cusp " << i;
      EXPECT_NEAR(AngleDiff(cusp[i], ref.cusp[i]) * kArcsecPerDegree, 0.0, 1.0) << "cusp " << i;
    }
  }
}

}  // namespace

// The own evaluation of ELP 2000-82B against the installed libnova's
// (ln_get_lunar_geo_posn, the same theory, every term kept) over a grid of
// dates. Both evaluate the same figures in doubles; what remains between them
// is rounding, mostly libnova's: its longitude passes through an angle of up
// to 250,000 radians at 3000 years from J2000, whose last bit is 6e-6".
#include "platform/kelvora/moon/elp2000.h"

#include <gtest/gtest.h>
#include <libnova/lunar.h>

#include <cmath>
#include <cstdio>
#include <thread>

namespace kelvora::moon {
namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kArcsecPerRad = 648000.0 / kPi;

struct Spherical3 {
  double lon, lat, r;  // radians, km
};

Spherical3 Spherical(double x, double y, double z) {
  return {std::atan2(y, x), std::atan2(z, std::hypot(x, y)), std::sqrt(x * x + y * y + z * z)};
}

TEST(Elp2000, AgreesWithLibnovaOverAGridOfDates) {
  const struct {
    double first_year, last_year;
    double arcsec, km;  // the bounds
    // clang-format off
  } ranges[] = {
      {1800, 2100, 5e-6, 2e-6},
      {-1000, 4000, 5e-5, 2e-5},
  };
  // clang-format on
  for (const auto& range : ranges) {
    double worst_lon = 0.0, worst_lat = 0.0, worst_r = 0.0;
    constexpr int kDates = 300;
    for (int i = 0; i < kDates; ++i) {
      // Spread over the range by the golden ratio, at any time of day.
      const double year =
          range.first_year + std::fmod(i * 0.6180339887498949, 1.0) * (range.last_year - range.first_year);
      const double jd = 2451545.0 + (year - 2000.0) * 365.25;
      const Vec3 own = Elp2000Position(jd);
      ln_rect_posn theirs;
      ln_get_lunar_geo_posn(jd, &theirs, 0.0);
      const Spherical3 a = Spherical(own.x, own.y, own.z), b = Spherical(theirs.X, theirs.Y, theirs.Z);
      worst_lon = std::fmax(worst_lon, std::fabs(std::remainder(a.lon - b.lon, 2.0 * kPi)) * kArcsecPerRad);
      worst_lat = std::fmax(worst_lat, std::fabs(a.lat - b.lat) * kArcsecPerRad);
      worst_r = std::fmax(worst_r, std::fabs(a.r - b.r));
      ASSERT_GT(a.r, 356000.0) << jd;
      ASSERT_LT(a.r, 407000.0) << jd;
    }
    SCOPED_TRACE(testing::Message() << range.first_year << ".." << range.last_year);
    EXPECT_LT(worst_lon, range.arcsec);
    EXPECT_LT(worst_lat, range.arcsec);
    EXPECT_LT(worst_r, range.km);
    std::printf("%g..%g: longitude %.2g\", latitude %.2g\", distance %.2g km apart at most\n", range.first_year,
                range.last_year, worst_lon, worst_lat, worst_r);
  }
}

// The answer is a function of the date alone, whatever was asked before and
// on whichever thread.
TEST(Elp2000, SameAnswerWhateverWasAskedBeforeAndOnAnyThread) {
  constexpr double kJd = 2460000.25;
  const Vec3 first = Elp2000Position(kJd);
  for (double other : {2378496.5, 2460000.0, 2460000.5, 1355807.5}) Elp2000Position(other);
  const Vec3 again = Elp2000Position(kJd);
  Vec3 elsewhere{};
  std::thread([&] { elsewhere = Elp2000Position(kJd); }).join();
  for (const Vec3& v : {again, elsewhere}) {
    EXPECT_EQ(v.x, first.x);
    EXPECT_EQ(v.y, first.y);
    EXPECT_EQ(v.z, first.z);
  }
}

}  // namespace
}  // namespace kelvora::moon

#include "platform/kelvora/outer/outer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kelvora::outer {
namespace {

#include "platform/kelvora/outer/outer_tables.inc"

constexpr double kArcsec = 3.14159265358979323846 / 180.0 / 3600.0;

double Norm(const double v[3]) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }

double Distance(const double a[3], const double b[3]) {
  const double d[3] = {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
  return Norm(d);
}

struct Reference {
  int body;
  double jd;
  double xyz[3];
};

// Heliocentric ICRF positions (AU) from the JPL DE405 Chebyshev records of
// Debian's casacore-data-jpl-de405: body minus Sun at the same TDB instant.
// clang-format off
constexpr Reference kDe405[] = {
    {7, 2437000.5, {-14.0780066236, 10.7756871647, 4.9191310870}},
    {8, 2437000.5, {-23.8839891372, -17.5039138307, -6.5701889983}},
    {9, 2437000.5, {-30.0398926287, 9.6784559220, 12.0686062028}},
    {7, 2446000.5, {-5.3944321523, -16.7542782342, -7.2613520412}},
    {8, 2446000.5, {0.5395359645, -27.9945204768, -11.4718899482}},
    {9, 2446000.5, {-24.1125776607, -17.4115074970, 1.8302708322}},
    {7, 2451545.0, {14.4318595982, -12.5062597529, -5.6816822446}},
    {8, 2451545.0, {16.8120559831, -22.9801096846, -9.8244248011}},
    {9, 2451545.0, {-9.8753434661, -27.9788521262, -5.7536853284}},
    {7, 2473000.5, {-16.2611301156, -8.0514020099, -3.2965848610}},
    {8, 2473000.5, {8.3817277569, 26.5861909400, 10.6731715029}},
    {9, 2473000.5, {41.1495975788, -3.0847172390, -13.3587334228}},
};
// clang-format on

TEST(OuterTables, MatchDe405AsSeenFromTheEarth) {
  for (const Reference& ref : kDe405) {
    double xyz[3];
    ASSERT_TRUE(HeliocentricIcrf(ref.body, ref.jd, xyz));
    // The Earth is within 1.02 AU of the Sun: that bounds the geocentric distance.
    const double seen = Distance(xyz, ref.xyz) / (Norm(ref.xyz) - 1.02);
    // Pluto's orbit is fitted to a later Pluto outside 1960-2060 as well.
    const double limit = ref.body == 9 ? 5.0 : 0.02;
    EXPECT_LT(seen, limit * kArcsec) << "body " << ref.body << " JD " << ref.jd;
  }
}

TEST(OuterTables, ChironFollowsPublishedElements) {
  // JPL small-body orbit 171, osculating at JD 2461200.5: the integration's
  // starting point, and a coarser JPL set at JD 2457400.5 (angles to 0.01 deg)
  // propagated back through the planets' perturbations.
  struct Case {
    double jd;
    double xyz[3];
    double arcsec;
  };
  // clang-format off
  const Case cases[] = {
      {2461200.5, {16.3502718080, 7.5420019787, 3.3751940500}, 0.01},
      {2457400.5, {17.9424399628, -3.3912648581, 0.0510197538}, 60.0},
  };
  // clang-format on
  for (const Case& c : cases) {
    double xyz[3];
    ASSERT_TRUE(HeliocentricIcrf(10, c.jd, xyz));
    EXPECT_LT(Distance(xyz, c.xyz) / (Norm(c.xyz) - 1.02), c.arcsec * kArcsec) << c.jd;
  }
}

TEST(OuterTables, ContinuousAcrossSpanBoundaries) {
  struct Body {
    int body;
    int spans;
    double span_days;
    const int* parts_before;
  };
  const Body bodies[] = {{7, kUranusSpans, kUranusSpanDays, kUranusPartsBefore},
                         {8, kNeptuneSpans, kNeptuneSpanDays, kNeptunePartsBefore},
                         {9, kPlutoSpans, kPlutoSpanDays, kPlutoPartsBefore},
                         {10, kChironSpans, kChironSpanDays, kChironPartsBefore}};
  for (const Body& b : bodies) {
    double worst_pos = 0.0, worst_vel = 0.0;
    for (int s = 0; s < b.spans; ++s) {
      const int parts = b.parts_before[s + 1] - b.parts_before[s];
      for (int k = s == 0 ? 1 : 0; k < parts; ++k) {
        const double boundary = kFirstJd + (s + static_cast<double>(k) / parts) * b.span_days;
        double before[3], after[3], vb[3], va[3];
        ASSERT_TRUE(HeliocentricIcrf(b.body, std::nextafter(boundary, 0.0), before, vb));
        ASSERT_TRUE(HeliocentricIcrf(b.body, boundary, after, va));
        worst_pos = std::fmax(worst_pos, Distance(before, after) / (Norm(after) - 1.02));
        worst_vel = std::fmax(worst_vel, Distance(vb, va) / (Norm(after) - 1.02));
      }
    }
    EXPECT_LT(worst_pos, 0.01 * kArcsec) << "body " << b.body;
    // A step in the daily motion far below the 0.0001 deg/day that matters.
    EXPECT_LT(worst_vel, 1e-6 * kArcsec * 3600.0) << "body " << b.body;
  }
}

TEST(OuterTables, VelocityIsTheDerivativeOfPosition) {
  for (int body = 7; body <= 10; ++body) {
    for (double jd : {1721000.3, 2451545.0, 2816000.7}) {
      double p0[3], p1[3], xyz[3], vel[3];
      ASSERT_TRUE(HeliocentricIcrf(body, jd - 0.5, p0));
      ASSERT_TRUE(HeliocentricIcrf(body, jd + 0.5, p1));
      ASSERT_TRUE(HeliocentricIcrf(body, jd, xyz, vel));
      for (int k = 0; k < 3; ++k) EXPECT_NEAR(vel[k], p1[k] - p0[k], 1e-9) << body << " " << jd;
    }
  }
}

TEST(OuterTables, OnlyTheOuterBodiesAreServed) {
  double xyz[3] = {1.0, 2.0, 3.0};
  for (int body : {-1, 0, 5, 6, 11, 17}) EXPECT_FALSE(HeliocentricIcrf(body, 2451545.0, xyz)) << body;
}

TEST(OuterTables, DefinedFromYearZeroToYear3000Only) {
  // 0 Jan 1 (Julian calendar) and 3000 Dec 31 (Gregorian), with room for
  // delta T and light time; plausible heliocentric distances there (Chiron's
  // orbit was wider before it passed Saturn in 720).
  struct Range {
    int body;
    double rmin, rmax;
  };
  const Range ranges[] = {{7, 18.2, 20.2}, {8, 29.7, 30.5}, {9, 29.0, 50.0}, {10, 8.0, 22.0}};
  for (const Range& r : ranges) {
    for (double jd : {1721057.5 - 1.0, 2817151.5 + 1.0}) {
      double xyz[3];
      ASSERT_TRUE(HeliocentricIcrf(r.body, jd, xyz)) << r.body << " " << jd;
      EXPECT_TRUE(std::isfinite(Norm(xyz)));
      EXPECT_GT(Norm(xyz), r.rmin) << r.body << " " << jd;
      EXPECT_LT(Norm(xyz), r.rmax) << r.body << " " << jd;
    }
    double xyz[3];
    EXPECT_FALSE(HeliocentricIcrf(r.body, 1700000.5, xyz));
    EXPECT_FALSE(HeliocentricIcrf(r.body, 2900000.5, xyz));
    EXPECT_FALSE(HeliocentricIcrf(r.body, std::nan(""), xyz));
  }
}

}  // namespace
}  // namespace kelvora::outer

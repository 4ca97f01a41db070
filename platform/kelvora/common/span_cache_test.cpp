#include "platform/kelvora/common/span_cache.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/kelvora/common/chebyshev.h"

namespace kelvora {
namespace {

// An angle that runs through 360 several times a span, and a slow wave.
double Angle(double t) { return std::fmod(100.0 * t + 3.0 * std::sin(t), 360.0); }
double AngleRate(double t) { return 100.0 + 3.0 * std::cos(t); }
double Wave(double t) { return std::sin(0.5 * t); }
double WaveRate(double t) { return 0.5 * std::cos(0.5 * t); }

struct Counting {
  int samples = 0;
  int directs = 0;
  bool sample_fails = false;
  bool direct_fails = false;
  double direct_mark = 0.0;  // added to direct answers, to tell them apart

  template <class Cache>
  bool Get(Cache& cache, double t, double* v, double* r) {
    return cache.Get(
        t, v, r,
        [this](double jd, double* out) {
          ++samples;
          out[0] = Angle(jd);
          out[1] = Wave(jd);
          return !sample_fails;
        },
        [this](double jd, double* out, double* rate) {
          ++directs;
          out[0] = Angle(jd) + direct_mark;
          out[1] = Wave(jd) + direct_mark;
          if (rate) {
            rate[0] = AngleRate(jd);
            rate[1] = WaveRate(jd);
          }
          return !direct_fails;
        });
  }
};

TEST(Chebyshev, FitReproducesAPolynomialAndItsDerivative) {
  constexpr int n = 6;
  auto f = [](double x) { return 1.0 - 2.0 * x + 0.5 * x * x * x * x * x; };
  double values[n], c[n], d[n - 1];
  for (int k = 0; k < n; ++k) values[k] = f(ChebyshevNode(k, n));
  ChebyshevFit(values, n, c);
  ChebyshevDerivative(c, n, d);
  for (double x : {-1.0, -0.3, 0.0, 0.7, 1.0}) {
    EXPECT_NEAR(ChebyshevValue(c, n, x), f(x), 1e-14);
    EXPECT_NEAR(ChebyshevValue(d, n - 1, x), -2.0 + 2.5 * x * x * x * x, 1e-13);
  }
}

TEST(SpanCache, AnswersDirectlyUntilTheSpanHasMissedThenFromTheFit) {
  SpanCache<2, 14> cache(1.0, 1u, 2);
  Counting f;
  f.direct_mark = 1.0;  // direct answers are visibly different
  double v[2], r[2];
  f.Get(cache, 10.1, v, r);
  f.Get(cache, 10.2, v, r);
  EXPECT_EQ(f.directs, 2);
  EXPECT_EQ(f.samples, 0);
  EXPECT_DOUBLE_EQ(v[1], Wave(10.2) + 1.0);
  // The third distinct date fits the span; every later date in it is a fit.
  for (double t : {10.3, 10.0, 10.55, 10.999}) {
    ASSERT_TRUE(f.Get(cache, t, v, r));
    EXPECT_NEAR(std::remainder(v[0] - Angle(t), 360.0), 0.0, 1e-9) << t;
    EXPECT_GE(v[0], 0.0);
    EXPECT_LT(v[0], 360.0);
    EXPECT_NEAR(v[1], Wave(t), 1e-12) << t;
    EXPECT_NEAR(r[0], AngleRate(t), 1e-7) << t;
    EXPECT_NEAR(r[1], WaveRate(t), 1e-10) << t;
  }
  EXPECT_EQ(f.directs, 2);
  EXPECT_EQ(f.samples, 14);
}

TEST(SpanCache, RepeatedDateReusesTheLastDirectAnswer) {
  SpanCache<2, 14> cache(1.0, 1u, 3);
  Counting f;
  double v[2], r[2];
  f.Get(cache, 5.25, v, nullptr);
  f.Get(cache, 5.25, v, nullptr);
  EXPECT_EQ(f.directs, 1);
  // The kept answer had no rates: asking for them evaluates again.
  f.Get(cache, 5.25, v, r);
  EXPECT_EQ(f.directs, 2);
  EXPECT_DOUBLE_EQ(r[1], WaveRate(5.25));
  EXPECT_EQ(f.samples, 0);
}

TEST(SpanCache, KeepsRecentSpansWhenCallsAlternateBetweenDistantDates) {
  SpanCache<2, 14> cache(1.0, 1u, 1);
  Counting f;
  double v[2], r[2];
  // Two dates far apart, each visited again and again at new moments.
  for (int i = 0; i < 20; ++i) {
    f.Get(cache, 100.0 + 0.01 * i, v, r);
    f.Get(cache, 7000.5 + 0.01 * i, v, r);
  }
  EXPECT_EQ(f.samples, 2 * 14);
  EXPECT_EQ(f.directs, 2);
}

TEST(SpanCache, FailedSampleKeepsNoSpanAndFailedDirectIsReported) {
  SpanCache<2, 8> cache(1.0, 0u, 1);
  Counting f;
  double v[2], r[2];
  f.sample_fails = true;
  EXPECT_TRUE(f.Get(cache, 3.1, v, r));
  EXPECT_TRUE(f.Get(cache, 3.2, v, r));  // fit fails, direct answers
  EXPECT_EQ(f.directs, 2);
  f.direct_fails = true;
  EXPECT_FALSE(f.Get(cache, 3.3, v, r));
  EXPECT_FALSE(f.Get(cache, 3.3, v, r));  // a failure is not kept as an answer
  EXPECT_EQ(f.directs, 4);
  f.sample_fails = false;
  f.direct_fails = false;
  EXPECT_TRUE(f.Get(cache, 3.4, v, r));
  EXPECT_NEAR(v[1], Wave(3.4), 1e-9);
  EXPECT_EQ(f.directs, 4);
}

TEST(SpanCache, ClearStartsCold) {
  SpanCache<2, 8> cache(1.0, 0u, 1);
  Counting f;
  double v[2];
  f.Get(cache, 1.1, v, nullptr);
  f.Get(cache, 1.2, v, nullptr);
  cache.Clear();
  f.Get(cache, 1.3, v, nullptr);
  EXPECT_EQ(f.directs, 2);
  EXPECT_EQ(f.samples, 8);
}

}  // namespace
}  // namespace kelvora

#include "platform/kelvora/common/span_cache.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <iterator>
#include <random>
#include <vector>

#include "platform/kelvora/common/chebyshev.h"

namespace kelvora {
namespace {

// An angle that runs through 360 several times a span, and a slow wave.
double Angle(double t) { return std::fmod(100.0 * t + 3.0 * std::sin(t), 360.0); }
double AngleRate(double t) { return 100.0 + 3.0 * std::cos(t); }
double Wave(double t) { return std::sin(0.5 * t); }
double WaveRate(double t) { return 0.5 * std::cos(0.5 * t); }

struct Counting {
  int fits = 0;     // spans sampled
  int directs = 0;  // dates answered directly
  bool sample_fails = false;
  bool direct_fails = false;

  template <class Cache>
  bool Get(Cache& cache, double t, double* v, double* r) {
    return cache.Get(
        t, v, r,
        [this](const typename Cache::Nodes& nodes, auto& f) {
          ++fits;
          for (int k = 0; k < std::ssize(nodes.jd); ++k) {
            EXPECT_GE(nodes.jd[k], nodes.start);
            EXPECT_LT(nodes.jd[k], nodes.end);
            f[k][0] = Angle(nodes.jd[k]);
            f[k][1] = Wave(nodes.jd[k]);
          }
          return !sample_fails;
        },
        [this](double jd, double* out, double* rate) {
          ++directs;
          out[0] = Angle(jd);
          out[1] = Wave(jd);
          if (rate) {
            rate[0] = AngleRate(jd);
            rate[1] = WaveRate(jd);
          }
          return !direct_fails;
        });
  }
};

// The answer's bits, values and rates.
std::array<double, 4> Answer(Counting& f, SpanCache<2, 14>& cache, double t) {
  std::array<double, 4> a;
  EXPECT_TRUE(f.Get(cache, t, a.data(), a.data() + 2));
  return a;
}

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

// Spans of one day from 0.5: the first call of a span fits it, every date in
// [0.5 + k, 1.5 + k) is answered from that fit and nothing directly.
TEST(SpanCache, EveryDateComesFromTheFitOfItsOwnSpan) {
  SpanCache<2, 14> cache(1.0, 1u, 0.5);
  Counting f;
  double v[2], r[2];
  for (double t : {10.6, 10.5, 10.55, 11.4999, 10.9}) {
    ASSERT_TRUE(f.Get(cache, t, v, r));
    EXPECT_NEAR(std::remainder(v[0] - Angle(t), 360.0), 0.0, 1e-9) << t;
    EXPECT_GE(v[0], 0.0);
    EXPECT_LT(v[0], 360.0);
    EXPECT_NEAR(v[1], Wave(t), 1e-12) << t;
    EXPECT_NEAR(r[0], AngleRate(t), 1e-7) << t;
    EXPECT_NEAR(r[1], WaveRate(t), 1e-10) << t;
  }
  EXPECT_EQ(f.fits, 1);
  f.Get(cache, 11.5, v, r);  // the next span
  f.Get(cache, 10.4999, v, nullptr);  // the one before
  EXPECT_EQ(f.fits, 3);
  EXPECT_EQ(f.directs, 0);
}

// A date's answer is the same to the bit asked first, after other dates of
// its span and its neighbours, after its span was pushed out by others and
// fitted again, and after a Clear.
TEST(SpanCache, AnswerDoesNotDependOnTheDatesAskedBefore) {
  const double dates[] = {3.25, 3.9, 4.1, 2.7, 17.0001};
  std::vector<std::array<double, 4>> first;
  for (double t : dates) {
    SpanCache<2, 14> cache(1.0, 1u, 0.5);
    Counting f;
    first.push_back(Answer(f, cache, t));
  }
  SpanCache<2, 14> cache(1.0, 1u, 0.5);
  Counting f;
  std::mt19937_64 random(42);
  std::uniform_real_distribution<double> nearby(1.5, 6.0), far(100.0, 200.0);
  for (int round = 0; round < 3; ++round) {
    for (std::size_t i = 0; i < std::size(dates); ++i) {
      for (int k = 0; k < 5; ++k) Answer(f, cache, nearby(random));
      if (round == 1)
        for (int k = 0; k < 12; ++k) Answer(f, cache, far(random));  // more spans than are kept
      EXPECT_EQ(Answer(f, cache, dates[i]), first[i]) << dates[i] << " round " << round;
    }
    cache.Clear();
  }
  EXPECT_EQ(f.directs, 0);
}

// A function with a value at every moment: each span is fitted at its first
// call, and the answers are to the bit those through a sample that never
// fails.
TEST(SpanCache, FunctionWithAValueEverywhereIsFittedOncePerSpan) {
  SpanCache<2, 14> everywhere(1.0, 1u, 0.5), sampled(1.0, 1u, 0.5);
  Counting f;
  int calls = 0;
  const auto at = [&calls](double jd, double* v) {
    ++calls;
    v[0] = Angle(jd);
    v[1] = Wave(jd);
  };
  for (double t : {10.6, 10.5, 11.4999, 11.5, 10.9}) {
    std::array<double, 4> a;
    everywhere.Get(t, a.data(), a.data() + 2, at);
    EXPECT_EQ(a, Answer(f, sampled, t)) << t;
  }
  EXPECT_EQ(calls, 2 * 14);
}

TEST(SpanCache, KeepsRecentSpansWhenCallsAlternateBetweenDistantDates) {
  SpanCache<2, 14> cache(1.0, 1u);
  Counting f;
  double v[2], r[2];
  for (int i = 0; i < 20; ++i) {
    f.Get(cache, 100.0 + 0.01 * i, v, r);
    f.Get(cache, 7000.5 + 0.01 * i, v, r);
  }
  EXPECT_EQ(f.fits, 2);
}

// Where the sample fails (the function has no value at a node), the span is
// tried once and every date of it answered directly, failures included.
TEST(SpanCache, SpanThatCannotBeFittedIsAnsweredDirectlyThroughout) {
  SpanCache<2, 8> cache(1.0);
  Counting f;
  double v[2], r[2];
  f.sample_fails = true;
  EXPECT_TRUE(f.Get(cache, 3.1, v, r));
  EXPECT_DOUBLE_EQ(v[1], Wave(3.1));
  EXPECT_DOUBLE_EQ(r[1], WaveRate(3.1));
  f.sample_fails = false;  // the span is not tried again
  EXPECT_TRUE(f.Get(cache, 3.2, v, r));
  f.direct_fails = true;
  EXPECT_FALSE(f.Get(cache, 3.3, v, r));
  EXPECT_EQ(f.fits, 1);
  EXPECT_EQ(f.directs, 3);
  EXPECT_TRUE(f.Get(cache, 4.4, v, r));  // another span is fitted
  EXPECT_NEAR(v[1], Wave(4.4), 1e-9);
  EXPECT_EQ(f.fits, 2);
  EXPECT_EQ(f.directs, 3);
}

}  // namespace
}  // namespace kelvora

#include "core/afetic/speed_classes.h"

#include <array>

#include "core/state/body_numbers.h"

namespace zorvic {
namespace {

constexpr int kSpeedFlags = 260;
constexpr int kSpeedBodies = kNeptune;

// One further test of a body's speed v: the points when it holds, and when
// it does not. All bounds are strict.
struct SpeedTest {
  enum Kind { None, Below, Above, Within } kind;  // v < bound, v > bound, |v| < bound
  double bound;
  int holds;
  int fails;
};

struct SpeedRow {
  double fast_above;  // fast when v exceeds it; a speed equal to it is not fast
  int fast;
  int slow;
  SpeedTest further[4];  // applied in order, their points add up
};

// By body, Sun .. Neptune.
// clang-format off
constexpr std::array<SpeedRow, kSpeedBodies> kSpeedTable = {{
    {0.98, +2, -2, {}},                                   // Sun
    {12.13, +2, -2, {}},                                  // Rara
    {1.32, +3, -2, {{SpeedTest::Within, 0.1, +4, 0}}},    // Mercury: about its stations
    {1.13, +2, -2, {{SpeedTest::Below, 0.1, +4, 0}}},     // Venus
    {0.52, +2, -3, {{SpeedTest::Below, 0.1, +4, 0}}},     // Mars
    {0.1, +4, -3, {{SpeedTest::Below, 0.05, +4, 0}}},     // Jupiter
    {0.04, +4, -3, {{SpeedTest::Below, 0.02, +4, 0}}},    // Saturn
    {0.05, +2, -2, {{SpeedTest::Below, 0.0012, +3, 0}}},  // Uranus
    {0.025,
     +3,
     -2,
     {{SpeedTest::Below, 0.004, +4, 0},  // Neptune
      {SpeedTest::Above, 0.0025, +2, -2},
      {SpeedTest::Below, 0.0009, +2, 0},
      {SpeedTest::Below, 0.015, +1, 0}}},
}};
// clang-format on

bool Holds(const SpeedTest& test, double v) {
  switch (test.kind) {
    case SpeedTest::Below: return v < test.bound;
    case SpeedTest::Above: return v > test.bound;
    case SpeedTest::Within: return -test.bound < v && v < test.bound;
    case SpeedTest::None: break;
  }
  return false;
}

}  // namespace

int SpeedPointsOf(int body, double v) {
  if (body < kSun || body > kSpeedBodies) return 0;
  const SpeedRow& row = kSpeedTable[body - kSun];
  int points = v > row.fast_above ? row.fast : row.slow;
  for (const SpeedTest& test : row.further) {
    if (test.kind == SpeedTest::None) break;
    points += Holds(test, v) ? test.holds : test.fails;
  }
  return points;
}

double SpeedClasses::GetDailySpeed(uint8_t body, double julian_day) {
  ChartState& s = state_;
  double xx[6] = {};
  char error[256] = {};
  const LibraryBody library_body = LibraryBodyOf(static_cast<Body>(body));
  s.CalcBody = library_body;
  s.CalcFlags = kSpeedFlags;
  s.CalcReturnFlag =
      static_cast<int32_t>(library_.calc(time_.PositionJulianDay(julian_day), library_body, kSpeedFlags, xx, error));
  for (int i = 0; i < 6; ++i) s.CalcResult[i] = xx[i];
  return xx[3];
}

void SpeedClasses::ComputeSpeedClasses() {
  ChartState& s = state_;
  const double birth_jd = time_.ChartJulianDay({s.BirthYear, s.BirthMonth, s.BirthDay, s.HourOrHarmonic.Number()});
  for (int body = kSun; body <= kSpeedBodies; ++body) {
    const double v = GetDailySpeed(static_cast<uint8_t>(body), birth_jd);
    s.SpeedPoints[body] = static_cast<int16_t>(SpeedPointsOf(body, v));
    s.RetrogradeFlag[body] = static_cast<int16_t>(v < 0 ? -1 : 0);
  }
}

}  // namespace zorvic

#include "core/afetic/speed_classes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>

#include "core/chart/testing/chart_fixture.h"

namespace zorvic {
namespace {

using testing::ChartFixture;
using testing::FakeEphemerisLibrary;

double Above(double bound) { return std::nextafter(bound, std::numeric_limits<double>::infinity()); }
double Below(double bound) { return std::nextafter(bound, -std::numeric_limits<double>::infinity()); }

TEST(SpeedPoints, EveryRowOfTheSpeedTableAtAndAcrossItsBounds) {
  const struct {
    int body;
    double v;
    int points;
    // clang-format off
  } cases[] = {
      {1, 0.98, -2}, {1, Above(0.98), +2}, {1, 0.99, +2}, {1, -0.5, -2},
      {2, 12.13, -2}, {2, Above(12.13), +2},
      {3, 1.32, -2}, {3, Above(1.32), +3}, {3, 0.1, -2}, {3, -0.1, -2}, {3, Below(0.1), +2},
      {3, Above(-0.1), +2}, {3, 0.05, +2}, {3, -1.0, -2},
      {4, 1.13, -2}, {4, Above(1.13), +2}, {4, 0.1, -2}, {4, Below(0.1), +2}, {4, -0.5, +2},
      {5, 0.52, -3}, {5, Above(0.52), +2}, {5, 0.1, -3}, {5, Below(0.1), +1}, {5, -0.3, +1},
      {6, 0.1, -3}, {6, Above(0.1), +4}, {6, 0.05, -3}, {6, Below(0.05), +1}, {6, 0.03, +1},
      {7, 0.04, -3}, {7, Above(0.04), +4}, {7, 0.02, -3}, {7, Below(0.02), +1},
      {8, 0.05, -2}, {8, Above(0.05), +2}, {8, 0.0012, -2}, {8, Below(0.0012), +1}, {8, 0.001, +1},
      // Neptune's five tests add up.
      {9, 0.025, 0}, {9, Above(0.025), +5}, {9, 0.03, +5}, {9, 0.02, 0}, {9, 0.015, 0},
      {9, Below(0.015), +1}, {9, 0.004, +1}, {9, Below(0.004), +5}, {9, 0.003, +5},
      {9, 0.0025, +1}, {9, Above(0.0025), +5}, {9, 0.0009, +1}, {9, Below(0.0009), +3},
      {9, 0.0005, +3}, {9, -0.01, +3},
      // Pluto and the points get none.
      {10, 0.01, 0}, {11, -0.05, 0}, {0, 1.0, 0},
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(SpeedPointsOf(c.body, c.v), c.points) << "body " << c.body << " at " << c.v;
}

// A library whose daily motions are chosen by library body.
class SpeedLibrary : public FakeEphemerisLibrary {
 public:
  std::map<int, double> speed;
  int calc(double jd_et, int body, int flags, double xx[6], char serr[256]) override {
    const int result = FakeEphemerisLibrary::calc(jd_et, body, flags, xx, serr);
    xx[3] = speed[body];
    return result;
  }
};

struct SpeedStepTest : ::testing::Test, ChartFixture {
  SpeedLibrary speeds;
  SpeedClasses step{state, view, speeds};
};

TEST_F(SpeedStepTest, PointsAndRetrogradeFlagsOfSunToNeptune) {
  // Library bodies 0..8 are bodies 1..9; Pluto (library body 9) is never asked.
  speeds.speed = {{0, 1.01}, {1, 11.9},  {2, -0.6},  {3, 1.2},   {4, -0.2},
                  {5, 0.03}, {6, -0.01}, {7, 0.001}, {8, -0.01}, {9, -0.02}};
  SetBirthDate(1960, 6, 10);
  state.HourOrHarmonic = 14.5;
  step.ComputeSpeedClasses();
  const int points[] = {+2, -2, -2, +2, +1, +1, +1, +1, +3};
  const int flags[] = {0, 0, -1, 0, -1, 0, -1, 0, -1, 0};
  for (int body = 1; body <= 9; ++body) EXPECT_EQ(state.SpeedPoints[body], points[body - 1]) << body;
  for (int body = 1; body <= 10; ++body) EXPECT_EQ(state.RetrogradeFlag[body], flags[body - 1]) << body;

  const auto calls = speeds.CallsOf("calc");
  ASSERT_EQ(calls.size(), 9u);
  for (int k = 0; k < 9; ++k) {
    EXPECT_EQ(calls[k].body, k);
    EXPECT_EQ(calls[k].flags, 260);
  }
}

TEST_F(SpeedStepTest, TakenAtTheBirthMomentOnThePositionTimeScale) {
  // The hour the pass set for this birth: 22:00 of the day before, as a
  // negative hour on the typed date; with et_flag the typed time already is
  // ephemeris time and delta T is not added.
  const double birth_jd = FakeEphemerisLibrary::DayNumber(1960, 6, 10) - 2.0 / 24;
  for (const bool et_flag : {false, true}) {
    speeds.calls.clear();
    view.ephemeris_time = et_flag;
    SetBirthDate(1960, 6, 10);
    state.HourOrHarmonic = -2.0;
    step.ComputeSpeedClasses();
    const double expected = et_flag ? birth_jd : birth_jd + speeds.delta_t;
    for (const auto& call : speeds.CallsOf("calc")) EXPECT_DOUBLE_EQ(call.jd, expected) << et_flag;
  }
}

TEST_F(SpeedStepTest, FlagsOfALaterPassReplaceTheEarlierOnes) {
  speeds.speed = {{2, -1.0}, {8, -0.01}};
  step.ComputeSpeedClasses();
  EXPECT_EQ(state.RetrogradeFlag[3], -1);
  speeds.speed = {{2, 1.0}, {8, 0.01}};
  step.ComputeSpeedClasses();
  EXPECT_EQ(state.RetrogradeFlag[3], 0);
  EXPECT_EQ(state.RetrogradeFlag[9], 0);
}

}  // namespace
}  // namespace zorvic

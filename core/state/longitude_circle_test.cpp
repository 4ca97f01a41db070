#include "core/state/longitude_circle.h"

#include <gtest/gtest.h>

#include <utility>

namespace zorvic {
namespace {

TEST(LongitudeInCircle, WholeTurnsComeOffAndThreeSixtyItselfIsZero) {
  // clang-format off
  const std::pair<double, double> cases[] = {
      {0, 0},     {359.5, 359.5}, {360, 0},     {370, 10},   {720, 0},
      {-0.5, 359.5}, {-360, 0},   {-390, 330},  {-1e-20, 0},  // adding 360 rounds to 360 itself
  };
  // clang-format on
  for (auto [longitude, within] : cases) EXPECT_EQ(LongitudeInCircle(longitude), within) << longitude;
}

TEST(LongitudeInCircle, ASingleIsWorkedInSinglePrecision) {
  // In double precision -1e-8 + 360 stays below 360; as a single it rounds to 360.
  EXPECT_EQ(LongitudeInCircle(-1e-8f), 0.0f);
  EXPECT_LT(LongitudeInCircle(-1e-8), 360.0);
}

TEST(LongitudeInCircle, OneTurnOnlyIsTakenOffOrAddedByTheOnceRules) {
  const struct {
    double longitude, less_above, plus_below, opposite;
    // clang-format off
  } cases[] = {
      {0, 0, 0, 180},        {180, 180, 180, 360},  {190, 190, 190, 10},  {360, 360, 360, 180},
      {360.5, 0.5, 360.5, 180.5}, {725, 365, 725, 545}, {-0.5, -0.5, 359.5, 179.5}, {-400, -400, -40, -220},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.longitude);
    EXPECT_EQ(LessOneTurnAbove360(c.longitude), c.less_above);
    EXPECT_EQ(PlusOneTurnBelowZero(c.longitude), c.plus_below);
    EXPECT_EQ(OppositePoint(c.longitude), c.opposite);
  }
  EXPECT_EQ(LessOneTurnAbove360(360.5f), 0.5f);
}

TEST(ArcBetween, TheShorterWayRoundFoldedAtZeroAries) {
  const struct {
    double a, b, arc;
    // clang-format off
  } cases[] = {
      {10, 350, 20}, {350, 10, 20}, {0, 180, 180}, {0, 190, 170}, {-10, 10, 20}, {370, 10, 0}, {5, 5, 0},
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(ArcBetween(c.a, c.b), c.arc) << c.a << " " << c.b;
}

TEST(ShortWayDifference, SignedTheShorterWayRoundWithHalfATurnPositive) {
  const struct {
    double a, b, difference;
    // clang-format off
  } cases[] = {
      {359, 1, -2}, {1, 359, 2}, {10, 350, 20}, {0, 180, 180}, {180, 0, 180},
      {0, 190, 170}, {190, 0, -170}, {-10, 10, -20}, {370, 10, 0}, {725, 0, 5},
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(ShortWayDifference(c.a, c.b), c.difference) << c.a << " " << c.b;
}

}  // namespace
}  // namespace zorvic

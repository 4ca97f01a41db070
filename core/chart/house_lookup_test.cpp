#include "core/chart/house_lookup.h"

#include <gtest/gtest.h>

#include <memory>

namespace zorvic {
namespace {

TEST(FindHouseOfPoint, FindsTheHouseWithTheWrapAtZeroAries) {
  auto state = std::make_unique<ChartState>();
  // Ascendant at 200; house 6 spans 0 Aries.
  const double cusps[] = {200, 230, 260, 290, 320, 350, 20, 50, 80, 110, 140, 170};
  for (int k = 1; k <= 12; ++k) state->HouseCusp[k] = cusps[k - 1];
  struct Case {
    double point;
    int house;
    // clang-format off
  } cases[] = {
      {355, 6}, {10, 6}, {0, 6},  // inside the house that holds 0 Aries
      {200, 1},                   // a point on a cusp belongs to the house starting there
      {199.99, 12}, {20, 7}, {215, 1}, {349.5, 5}, {170, 12},
  };
  // clang-format on
  for (const Case& c : cases) {
    state->WorkAngle = c.point;
    HouseLookup(*state).FindHouseOfPoint();
    EXPECT_EQ(state->HouseOfPoint.Number(), c.house) << c.point;
    EXPECT_EQ(state->WorkIndex2, 13);
  }
}

TEST(FindHouseOfPoint, WithoutCuspsTheHouseKeepsItsValue) {
  auto state = std::make_unique<ChartState>();
  state->HouseOfPoint = static_cast<int16_t>(5);
  state->WorkAngle = 123.0;
  HouseLookup(*state).FindHouseOfPoint();
  EXPECT_EQ(state->HouseOfPoint.Number(), 5);
}

}  // namespace
}  // namespace zorvic

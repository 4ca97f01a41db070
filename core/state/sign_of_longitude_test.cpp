#include "core/state/sign_of_longitude.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace zorvic {
namespace {

TEST(SignOfLongitude, WrapsEveryLongitudeIntoOneToTwelve) {
  const struct {
    double longitude;
    int sign;
    // clang-format off
  } cases[] = {
      {0, 1},         {29.999, 1},  {30, 2},   {185, 7},
      {359.99, 12},   {360, 1},     {720, 1},  {750, 2},
      {-0.5, 12},     {-360, 1},    {-390, 12},
      {std::nextafter(360.0, 0.0), 12},
      {-1e-20, 1},  // adding 360 rounds to 360 itself
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(SignOfLongitude(c.longitude), c.sign) << c.longitude;
}

TEST(SignOfLongitude, NotANumberGivesAries) {
  EXPECT_EQ(SignOfLongitude(std::numeric_limits<double>::quiet_NaN()), 1);
  EXPECT_EQ(SignOfLongitude(std::numeric_limits<double>::infinity()), 1);
}

}  // namespace
}  // namespace zorvic

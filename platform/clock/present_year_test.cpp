#include "platform/clock/present_year.h"

#include <gtest/gtest.h>

#include <ctime>

namespace zorvic {
namespace {

TEST(PresentYear, IsTheYearOfTheLocalDateAndStaysTheSame) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  const int year = PresentYear();
  // A test run at the turn of the year may read the year after.
  EXPECT_TRUE(year == local.tm_year + 1900 || year + 1 == local.tm_year + 1900) << year;
  EXPECT_EQ(PresentYear(), year);
}

}  // namespace
}  // namespace zorvic

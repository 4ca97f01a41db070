#include "platform/clock/present_year.h"

#include <gtest/gtest.h>

#include <ctime>

namespace zorvic {
namespace {

TEST(PresentYearTest, IsTheLocalCalendarYearUnlessATestSetsOne) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  EXPECT_EQ(PresentYear(), local.tm_year + 1900);
  EXPECT_GE(PresentYear(), 2000);
  EXPECT_LE(PresentYear(), 9999);

  for (int year : {1999, 2000, 2026, 2101}) {
    SetPresentYear(year);
    EXPECT_EQ(PresentYear(), year);
  }
  SetPresentYear(std::nullopt);
  EXPECT_EQ(PresentYear(), local.tm_year + 1900);
}

}  // namespace
}  // namespace zorvic

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>

#include "platform/kelvora/api/kelvora.h"

namespace {

struct KnownDay {
  int year, month, day;
  double hour;
  int gregflag;
  double jd;
};

// Worked examples of Meeus, Astronomical Algorithms, ch. 7, and the calendar reform.
// clang-format off
constexpr KnownDay kKnownDays[] = {
    {2000, 1, 1, 12.0, 1, 2451545.0},    {1987, 6, 19, 12.0, 1, 2446966.0},  {1957, 10, 4, 19.44, 1, 2436116.31},
    {1582, 10, 15, 0.0, 1, 2299160.5},   {1582, 10, 4, 0.0, 0, 2299159.5},   {333, 1, 27, 12.0, 0, 1842713.0},
    {-1000, 7, 12, 12.0, 0, 1356001.0},  {-4712, 1, 1, 12.0, 0, 0.0},        {1600, 12, 31, 0.0, 1, 2305812.5},
    {1900, 1, 1, 0.0, 1, 2415020.5},     {-1000, 2, 29, 0.0, 0, 1355866.5},  {2400, 2, 29, 0.0, 1, 2597700.5},
};
// clang-format on

TEST(Calendar, KnownJulianDaysBothWays) {
  for (const KnownDay& k : kKnownDays) {
    SCOPED_TRACE(testing::Message() << k.year << "-" << k.month << "-" << k.day << " greg " << k.gregflag);
    EXPECT_NEAR(kvr_julday(k.year, k.month, k.day, k.hour, k.gregflag), k.jd, 1e-9);
    int y, m, d;
    double h;
    kvr_revjul(k.jd, k.gregflag, &y, &m, &d, &h);
    EXPECT_EQ(y, k.year);
    EXPECT_EQ(m, k.month);
    EXPECT_EQ(d, k.day);
    EXPECT_NEAR(h, k.hour, 1e-7);
  }
}

// Day 0, hours past 24 or below 0 and months outside 1..12 carry arithmetically.
TEST(Calendar, OutOfRangeFieldsCarry) {
  struct Same {
    int y, m, d;
    double h;
    int y2, m2, d2;
    double h2;
  };
  // clang-format off
  constexpr Same kCases[] = {
      {2000, 3, 0, 5.0, 2000, 2, 29, 5.0},  {2001, 3, 0, 5.0, 2001, 2, 28, 5.0},  {1900, 3, 0, 0.0, 1900, 2, 28, 0.0},
      {2000, 1, 0, 23.0, 1999, 12, 31, 23.0}, {1999, 5, 0, 0.0, 1999, 4, 30, 0.0}, {2000, 1, 1, 30.0, 2000, 1, 2, 6.0},
      {2000, 1, 1, -6.0, 1999, 12, 31, 18.0}, {2000, 13, 1, 0.0, 2001, 1, 1, 0.0},  {2000, 0, 1, 0.0, 1999, 12, 1, 0.0},
      {2000, 2, 31, 0.0, 2000, 3, 2, 0.0},
  };
  // clang-format on
  for (const Same& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.y << "-" << c.m << "-" << c.d << " " << c.h);
    EXPECT_EQ(kvr_julday(c.y, c.m, c.d, c.h, 1), kvr_julday(c.y2, c.m2, c.d2, c.h2, 1));
  }
}

// revjul inverts julday over 6000 years in both calendars: a real date,
// hour in [0, 24), and the same day back.
TEST(Calendar, RevjulInvertsJulday) {
  for (int gregflag = 0; gregflag <= 1; ++gregflag) {
    std::uint64_t state = 12345;
    for (int i = 0; i < 20000; ++i) {
      state = state * 6364136223846793005ull + 1442695040888963407ull;
      const double jd = 1000000.0 + static_cast<double>(state >> 11) * 0x1p-53 * 2200000.0;
      int y, m, d;
      double h;
      kvr_revjul(jd, gregflag, &y, &m, &d, &h);
      double back = 0.0;
      ASSERT_EQ(kvr_date_conversion(y, m, d, h, gregflag ? 'g' : 'j', &back), 0) << y << "-" << m << "-" << d;
      ASSERT_GE(h, 0.0);
      ASSERT_LT(h, 24.0);
      ASSERT_NEAR(back, jd, 1e-8);
    }
  }
}

// Consecutive days across leap days and century years follow each other.
TEST(Calendar, ConsecutiveDaysAreConsecutiveDates) {
  const double start = kvr_julday(1895, 1, 1, 0.0, 1);
  int y0, m0, d0;
  double h;
  kvr_revjul(start, 1, &y0, &m0, &d0, &h);
  for (int n = 1; n < 40000; ++n) {
    int y, m, d;
    kvr_revjul(start + n, 1, &y, &m, &d, &h);
    const bool next_day = y == y0 && m == m0 && d == d0 + 1;
    const bool next_month = y == y0 && m == m0 + 1 && d == 1;
    const bool next_year = y == y0 + 1 && m == 1 && d == 1 && m0 == 12 && d0 == 31;
    ASSERT_TRUE(next_day || next_month || next_year) << y << "-" << m << "-" << d;
    y0 = y, m0 = m, d0 = d;
  }
}

TEST(Calendar, DateConversionAcceptsOnlyRealDates) {
  struct Case {
    int y, m, d;
    double h;
    char calendar;
    bool real;
  };
  // clang-format off
  constexpr Case kCases[] = {
      {2000, 2, 29, 12.0, 'g', true},  {2004, 2, 29, 0.0, 'g', true},  {1900, 2, 29, 0.0, 'g', false},
      {2003, 2, 29, 0.0, 'g', false},  {1900, 2, 29, 0.0, 'j', true},  {2001, 2, 28, 0.0, 'g', true},
      {2001, 13, 1, 0.0, 'g', false},  {2001, 0, 1, 0.0, 'g', false},  {2001, 1, 0, 0.0, 'g', false},
      {2001, 1, 32, 0.0, 'g', false},  {2001, 4, 31, 0.0, 'g', false}, {2001, 12, 31, 0.0, 'g', true},
      {2001, 6, 15, 25.0, 'g', true},  {2001, 6, 15, -3.0, 'g', true}, {2001, 6, 15, 0.0, 'x', false},
      {-44, 3, 15, 0.0, 'g', true},    {0, 2, 29, 0.0, 'g', true},     {-100, 2, 29, 0.0, 'g', false},
  };
  // clang-format on
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.y << "-" << c.m << "-" << c.d << " " << c.calendar);
    double jd = -1.0;
    const int result = kvr_date_conversion(c.y, c.m, c.d, c.h, c.calendar, &jd);
    EXPECT_EQ(result == 0, c.real) << result;
    if (c.real) {
      EXPECT_EQ(jd, kvr_julday(c.y, c.m, c.d, c.h, c.calendar == 'j' ? 0 : 1));
    }
  }
}

TEST(Calendar, ExtremeInputsGiveDefinedResults) {
  EXPECT_TRUE(std::isfinite(kvr_julday(INT_MAX, INT_MIN, INT_MIN, 0.0, 1)));
  EXPECT_TRUE(std::isfinite(kvr_julday(INT_MIN, INT_MAX, INT_MAX, 0.0, 0)));
  const double nan = std::nan("");
  EXPECT_TRUE(std::isnan(kvr_julday(2000, 1, 1, nan, 1)));
  double jd = 0.0;
  EXPECT_EQ(kvr_date_conversion(2000, 1, 1, nan, 'g', &jd), 0);
  EXPECT_TRUE(std::isnan(jd));
  const double kBad[] = {nan, HUGE_VAL, -1e300};
  for (double bad : kBad) {
    int y = 1, m = 1, d = 1;
    double h = 0.0;
    kvr_revjul(bad, 1, &y, &m, &d, &h);
    EXPECT_EQ(y, 0);
    EXPECT_EQ(m, 0);
    EXPECT_EQ(d, 0);
    EXPECT_TRUE(std::isnan(h));
  }
}

}  // namespace

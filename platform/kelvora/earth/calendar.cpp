#include "platform/kelvora/earth/calendar.h"

#include <cmath>
#include <limits>

namespace kelvora {
namespace {

constexpr double kJdOfDay0 = 2440587.5;  // 1970-01-01 0h, day number 0 below
constexpr double kLargestDayCount = 7.0e11;

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  std::int64_t q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

// Day of the year counted from 1 March (0..365) for months 1..12.
std::int64_t DayOfMarchYear(int month, std::int64_t day) {
  const int m = month > 2 ? month - 3 : month + 9;
  return (153 * m + 2) / 5 + day - 1;
}

// Month 1..12 and day 1..31 of a day of the year counted from 1 March.
void MonthAndDay(std::int64_t day_of_year, int* month, int* day) {
  const int mp = static_cast<int>((5 * day_of_year + 2) / 153);
  *day = static_cast<int>(day_of_year - (153 * mp + 2) / 5 + 1);
  *month = mp < 10 ? mp + 3 : mp - 9;
}

// Both calendars run in cycles of whole days that begin on 1 March: 400
// Gregorian years of 146097 days, 4 Julian years of 1461 days.
struct Cycle {
  std::int64_t years;
  std::int64_t days;
  std::int64_t day_of_year0_march1;  // day number of 1 March of year 0
};
constexpr Cycle kGregorianCycle{400, 146097, -719468};
constexpr Cycle kJulianCycle{4, 1461, -719470};

const Cycle& CycleOf(Calendar calendar) { return calendar == Calendar::kGregorian ? kGregorianCycle : kJulianCycle; }

// Days in the whole years of a cycle before the given year of the cycle.
std::int64_t DaysBeforeYearOfCycle(std::int64_t year_of_cycle, Calendar calendar) {
  std::int64_t days = year_of_cycle * 365 + year_of_cycle / 4;
  if (calendar == Calendar::kGregorian) days -= year_of_cycle / 100;
  return days;
}

std::int64_t DayNumber(std::int64_t year, std::int64_t month_count, std::int64_t day, Calendar calendar) {
  const Cycle& c = CycleOf(calendar);
  const std::int64_t carried_years = FloorDiv(month_count - 1, 12);
  year += carried_years;
  const int month = static_cast<int>(month_count - 1 - 12 * carried_years) + 1;
  if (month <= 2) --year;
  const std::int64_t cycle = FloorDiv(year, c.years);
  const std::int64_t year_of_cycle = year - cycle * c.years;
  return cycle * c.days + DaysBeforeYearOfCycle(year_of_cycle, calendar) + DayOfMarchYear(month, day) +
         c.day_of_year0_march1;
}

bool IsLeapYear(int year, Calendar calendar) {
  if (year % 4 != 0) return false;
  return calendar == Calendar::kJulian || year % 100 != 0 || year % 400 == 0;
}

int DaysInMonth(int year, int month, Calendar calendar) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year, calendar) ? 29 : kDays[month - 1];
}

}  // namespace

double JulianDay(int year, int month, int day, double hour, Calendar calendar) {
  const std::int64_t n = DayNumber(year, month, day, calendar);
  return (static_cast<double>(n) + kJdOfDay0) + hour / 24.0;
}

CalendarDate CalendarDateOf(double jd, Calendar calendar) {
  if (!(std::fabs(jd) < kLargestDayCount)) return {0, 0, 0, std::numeric_limits<double>::quiet_NaN()};
  const double shifted = jd + 0.5;
  const double whole = std::floor(shifted);
  double hour = (shifted - whole) * 24.0;
  std::int64_t n = static_cast<std::int64_t>(whole) - static_cast<std::int64_t>(kJdOfDay0 + 0.5);
  if (hour >= 24.0) {
    hour -= 24.0;
    ++n;
  }
  const Cycle& c = CycleOf(calendar);
  const std::int64_t since = n - c.day_of_year0_march1;
  const std::int64_t cycle = FloorDiv(since, c.days);
  const std::int64_t day_of_cycle = since - cycle * c.days;
  // Year of the cycle: take out the leap days before the day, then divide.
  std::int64_t leap_days = day_of_cycle / 1460;
  if (calendar == Calendar::kGregorian) leap_days -= day_of_cycle / 36524 - day_of_cycle / 146096;
  const std::int64_t year_of_cycle = (day_of_cycle - leap_days) / 365;
  const std::int64_t day_of_year = day_of_cycle - DaysBeforeYearOfCycle(year_of_cycle, calendar);
  CalendarDate date;
  MonthAndDay(day_of_year, &date.month, &date.day);
  date.year = static_cast<int>(cycle * c.years + year_of_cycle + (date.month <= 2 ? 1 : 0));
  date.hour = hour;
  return date;
}

bool IsRealDate(int year, int month, int day, Calendar calendar) {
  return month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month, calendar);
}

}  // namespace kelvora

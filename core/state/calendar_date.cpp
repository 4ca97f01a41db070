#include "core/state/calendar_date.h"

namespace zorvic {
namespace {

bool IsGregorianLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

}  // namespace

int DaysInMonth(int month, int year) {
  switch (month) {
    case 4:
    case 6:
    case 9:
    case 11: return 30;
    case 2: return IsGregorianLeapYear(year) ? 29 : 28;
    default: return 31;
  }
}

CalendarDate DateAsWritten(int year, int month, int day) {
  if (day != 0 || month < 1 || month > 12) return {year, month, day};
  if (month == 1) return {year - 1, 12, 31};
  return {year, month - 1, DaysInMonth(month - 1, year)};
}

}  // namespace zorvic

#include "core/chart/birth_date.h"

#include <cstdint>

#include "platform/numtext/numtext.h"

namespace zorvic {
namespace {

bool IsGregorianLeapYear(int year) {
  return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DaysInMonth(int month, int year) {
  switch (month) {
    case 4: case 6: case 9: case 11: return 30;
    case 2: return IsGregorianLeapYear(year) ? 29 : 28;
    default: return 31;
  }
}

}  // namespace

void BirthDate::StepBackOneDay() {
  ChartState& s = state_;
  if (s.BirthDay >= 1) return;
  s.BirthMonth = static_cast<int16_t>(s.BirthMonth - 1);
  if (s.BirthMonth == 0) {
    s.BirthMonth = 12;
    s.BirthDay = 31;
    s.BirthYear = static_cast<int16_t>(s.BirthYear - 1);
    return;
  }
  s.BirthDay = static_cast<int16_t>(DaysInMonth(s.BirthMonth, s.BirthYear));
}

void BirthDate::RestoreBirthDate() {
  ChartState& s = state_;
  s.BirthYear = RoundToInt16(s.SavedBirthYear.Number());
  s.BirthMonth = RoundToInt16(s.SavedBirthMonth.Number());
  s.BirthDay = RoundToInt16(s.SavedBirthDay.Number());
}

}  // namespace zorvic

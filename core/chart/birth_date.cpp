#include "core/chart/birth_date.h"

#include <cstdint>

#include "core/state/calendar_date.h"
#include "platform/numtext/numtext.h"

namespace zorvic {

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

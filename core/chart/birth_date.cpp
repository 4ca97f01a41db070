#include "core/chart/birth_date.h"

#include <cstdint>

#include "core/state/calendar_date.h"
#include "core/view/field_texts.h"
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

CivilDate ScanBirthDate(const ChartState& state, const MainView& view) {
  const RectificationScanDay& kept = state.ScanDay;
  if (kept.held && view.FieldText(MainField::Day) == kept.day_text &&
      view.FieldText(MainField::Month) == kept.month_text && view.FieldText(MainField::Year) == kept.year_text &&
      state.IntervalStart.Number() == kept.start && state.IntervalEnd.Number() == kept.end &&
      state.PersonName == kept.person)
    return {kept.year, kept.month, kept.day};
  return {RoundToInt16(FieldNumber(view, MainField::Year)), RoundToInt16(FieldNumber(view, MainField::Month)),
          RoundToInt16(FieldNumber(view, MainField::Day))};
}

}  // namespace zorvic

#include "core/chart/birth_date.h"

#include <cstdint>

#include "core/state/calendar_date.h"
#include "core/view/field_texts.h"
#include "platform/numtext/numtext.h"

namespace zorvic {

CivilDate StepBackOneDay(CivilDate date) {
  if (date.day >= 1) return date;
  date.month = static_cast<int16_t>(date.month - 1);
  if (date.month == 0) return {static_cast<int16_t>(date.year - 1), 12, 31};
  date.day = static_cast<int16_t>(DaysInMonth(date.month, date.year));
  return date;
}

void BirthDate::StepBackOneDay() {
  ChartState& s = state_;
  const CivilDate date = zorvic::StepBackOneDay({s.BirthYear, s.BirthMonth, s.BirthDay});
  s.BirthYear = date.year;
  s.BirthMonth = date.month;
  s.BirthDay = date.day;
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

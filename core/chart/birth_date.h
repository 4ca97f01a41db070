#pragma once
// The birth date the pass works on: the step back to the day before and the
// return to the saved copy after a step has borrowed the date fields.

#include <cstdint>

#include "core/state/chart_state.h"
#include "core/view/main_view.h"

namespace zorvic {

// A civil date as the date fields give it.
struct CivilDate {
  int16_t year, month, day;
  bool operator==(const CivilDate&) const = default;
};

// A day that has dropped below 1 becomes the last day of the month before
// (Gregorian leap years), across a year end 31 December; a day of 1 or more
// is left alone.
CivilDate StepBackOneDay(CivilDate date);

class BirthDate {
 public:
  explicit BirthDate(ChartState& state) : state_(state) {}

  // StepBackOneDay of the birth date.
  void StepBackOneDay();
  // BirthYear, BirthMonth, BirthDay from their saved copies, each rounded to
  // a whole number (halves to even; nothing gives 0).
  void RestoreBirthDate();

 private:
  ChartState& state_;
};

// The date a rectification scans from: the date fields as typed, or, while
// they still show what a rectification result put there in place of the
// day it scanned from (and the interval and the person are those of that
// scan), that day.
CivilDate ScanBirthDate(const ChartState& state, const MainView& view);

}  // namespace zorvic

#pragma once
// The date, time and house steps of the calculation pass: the date check,
// the place from its degree and minute fields, the Greenwich date and hour,
// and the house cusps of the birth moment.

#include <string_view>

#include "core/chart/time_scale.h"
#include "core/ephemeris/ephemeris_library.h"
#include "core/state/birth_data.h"
#include "core/state/chart_state.h"
#include "core/view/main_view.h"

namespace zorvic {

// A latitude or longitude from its degree and minute fields, each read by
// its leading number. The minutes take the sign of the degrees, a typed "-0"
// included (-33 with 52 or with -52 is -33°52′); with degrees of 0 they keep
// their own.
double CoordinateOfFields(std::string_view degrees, std::string_view minutes);

// The Greenwich moment of a plain pass of the birth data in a run that has
// not stepped a day back yet and has not scanned: the local hour less the
// zone (a negative hour brought into the day before, the date rolled back
// over a month or year end), then the minutes; without a local time the
// Greenwich hour field with the minutes, or noon when that is empty too.
BirthMoment PlainPassMoment(const BirthData& data);

class DateTimeSteps {
 public:
  DateTimeSteps(ChartState& state, MainView& view, EphemerisLibrary& library)
      : state_(state), view_(view), library_(library), time_(library, view) {}

  // This pass's Greenwich birth moment, worked out from the birth date held
  // in the state and the time fields as ComputeGreenwichTime will take them,
  // without changing anything: the typed date at the Greenwich hour with the
  // minutes (negative before the day is stepped back); in rectification mode
  // the midpoint of the interval less the zone difference; with no time
  // typed the hour CalcBodyPositions puts in its place.
  BirthMoment GreenwichBirthMoment() const;

  // Clears out; computes the planets and Julian days of the Greenwich birth
  // moment; checks the date ("Illegal Date1".."Illegal Date4": a message
  // box, then false: the pass ends); prints the weekday line "dned" (0 Sunday
  // .. 6 Saturday, floor(JulianDayUt + 1.5) mod 7) on the main surface; sets
  // Ayanamsa and saves the date. True when the date passed.
  [[nodiscard]] bool CheckBirthDate();

  // GeoLatitude and GeoLongitude from geolat/latmin and geolon/lonmin
  // (CoordinateOfFields), taken afresh in every pass, so a second pass gives
  // the same place.
  void AddCoordinateMinutes();

  // BirthHour, BirthMinute and HourOrHarmonic from the time fields (the
  // local time less the zone difference when tm is given, else the Greenwich
  // hour field), the one-day step back of a negative hour (rolling month and
  // year only the first time in a run, ModeFlags 42; in rectification mode
  // the date and its saved copy stay the date scanned from, and only the
  // hour is brought into the day), the interval midpoint in rectification
  // mode. With neither tm nor hour typed HourOrHarmonic
  // holds nothing, so CalcBodyPositions puts its default hour in. In
  // interpretation mode a missing local time shows its message and gives
  // false, having changed nothing: the pass ends there. In express mode tm
  // is first rewritten as its leading number.
  [[nodiscard]] bool ComputeGreenwichTime();

  // In interpretation and rectification mode: Placidus cusps of the birth
  // date and HourOrHarmonic at the place into HouseCusp 1..12 (the house
  // Julian day of TimeScale, kept in JulianDayUt). False where Placidus has
  // no solution and the cusps are Porphyry's.
  bool ComputeBirthCusps();

 private:
  ChartState& state_;
  MainView& view_;
  EphemerisLibrary& library_;
  TimeScale time_;
};

}  // namespace zorvic

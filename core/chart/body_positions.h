#pragma once
// The longitudes of the chart's bodies: the library bodies of a plain pass,
// the points derived from them, and the ten planets of one moment.

#include <array>
#include <cstdint>

#include "core/chart/time_scale.h"
#include "core/ephemeris/ephemeris_library.h"
#include "core/state/body_numbers.h"
#include "core/state/chart_state.h"
#include "core/view/main_view.h"

namespace zorvic {

// The hour a moment takes when none is given and no scan has run yet: noon.
constexpr int16_t kHourOfNoTime = 12;

// The hour a moment takes when none is given: the rectification's candidate
// time, or noon outside interpretation mode when that is nothing or 0.
Cell HourInPlaceOfNone(const ChartState& state);

class BodyPositions {
 public:
  BodyPositions(ChartState& state, MainView& view, EphemerisLibrary& library)
      : state_(state), view_(view), library_(library), time_(library, view) {}

  // The library part of the body step: the names of library bodies 0..16
  // (cut at the first NUL, then to 9 characters) into BodyName 1..17, then
  // their longitudes at the birth date and HourOrHarmonic into BodyLongitude
  // 1..17 (flag word 274, the position Julian day of TimeScale). A failing
  // call prints "kvr_calc reports: " and the library's text on out and the
  // step goes on. Library body 12 is kept in BodyLongitudeCopy(20) (Lilith).
  void ComputeLibraryBodies();

  // The longitudes ComputeLibraryBodies stores in BodyLongitude 1..10 (Sun
  // .. Pluto) for a moment, computed without changing anything.
  std::array<double, 10> LibraryPlanetsAt(const BirthMoment& moment);

  // The derived part of the body step, every pass: the fictitious points
  // (computed, stored later by the pass), the fixed names 11..17, Lilith
  // from BodyLongitudeCopy(20), Ketu = Rahu + 180 (less 360 only above 360)
  // and its copy in BodyLongitudeCopy(19). When ComputeLibraryBodies ran in
  // this pass, also Druj = library body 13 (BodyLongitude 17 = 14).
  void DeriveChartPoints(bool library_bodies_computed);

  // Sun to Pluto (library bodies 0..9, flag word 258) at BirthYear,
  // BirthMonth, BirthDay and HourOrHarmonic into EventPositions 1..10; sets
  // JulianDayUt, JulianDayEt and DateCheckResult. When HourOrHarmonic holds
  // nothing (no time given) it takes HourInPlaceOfNone; an hour of 0 is a
  // real hour.
  void CalcBodyPositions();

  // The same ten planets and Julian days for a given moment; HourOrHarmonic
  // and the birth date are neither read nor written.
  void CalcPlanetsAt(const BirthMoment& moment);

 private:
  void StoreLibraryName(LibraryBody body);
  void StoreLibraryLongitude(LibraryBody body, double position_jd);
  double PositionDayOf(const BirthMoment& moment) const;

  ChartState& state_;
  MainView& view_;
  EphemerisLibrary& library_;
  TimeScale time_;
};

}  // namespace zorvic

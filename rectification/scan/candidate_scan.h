#pragma once
// The rectification scan: candidate local birth times every 0.033 hour
// across the uncertainty interval, each charted, scored against the thirty
// event kinds in the direction and the position pass, tested for its
// prenatal epoch and stored with its score, Greenwich moment and ascendant.

#include <functional>
#include <utility>

#include "core/chart/birth_date.h"
#include "core/chart/body_positions.h"
#include "core/chart/house_lookup.h"
#include "core/chart/time_scale.h"
#include "core/ephemeris/ephemeris_library.h"
#include "core/state/chart_state.h"
#include "core/view/main_view.h"
#include "rectification/scan/candidate_rules.h"
#include "rectification/scan/rectification_pass_check.h"

namespace zorvic {

class CandidateScan {
 public:
  CandidateScan(ChartState& state, MainView& view, EphemerisLibrary& library, CandidateRules& rules)
      : state_(state),
        view_(view),
        library_(library),
        rules_(rules),
        time_(library, view),
        bodies_(state, view, library),
        houses_(state),
        birth_date_(state) {}

  // Runs over IntervalStart .. IntervalEnd (local hours) when an event kind
  // is set, and does nothing otherwise. Candidates is emptied first and
  // holds one entry per candidate time, in scan order.
  //
  // Every candidate is charted on the birth date as typed in the date
  // fields (ScanBirthDate: the day an earlier scan was made from while the
  // fields show its result's date), at its local time less the zone difference: a negative Greenwich
  // hour moves it to the day before, an hour of 24 or more stays on the
  // typed date (the Julian day carries it on). Its houses (HouseCusp),
  // library bodies 0..13 (BodyLongitude 1..14, at ephemeris time) and
  // planets (EventPositions) are computed and the Sun's house is left in
  // HouseOfPoint; its ascendant is printed on the main window's open line
  // and the window is let paint it; then the rules score it, it is stored,
  // its epoch is tested, and the birth date is restored from its saved copy.
  //
  // Afterwards EventKind is 31 and ScoringPassSelector 0; the bodies, cusps
  // and planets are the last candidate's; BodyName 1..10 are the library's
  // names and 11..17 the fixed ones.
  //
  // Before each candidate the scan asks whether the run is ending (a
  // termination signal has come, unless LeaveWhen said otherwise): then it
  // goes no further, and returns false. Every candidate it began it ended.
  bool ScanCandidateTimes();
  void LeaveWhen(std::function<bool()> ending) { ending_ = std::move(ending); }

 private:
  void ChartCandidate(const CivilDate& civil, double zone);
  void ScoreCandidate();
  void StoreLibraryNames();

  ChartState& state_;
  MainView& view_;
  EphemerisLibrary& library_;
  CandidateRules& rules_;
  TimeScale time_;
  BodyPositions bodies_;
  HouseLookup houses_;
  BirthDate birth_date_;
  std::function<bool()> ending_;
};

}  // namespace zorvic

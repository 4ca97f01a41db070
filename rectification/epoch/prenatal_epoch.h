#pragma once
// The prenatal-epoch test of one candidate birth time: a moment about nine
// months earlier whose Rara stands on the candidate's ascendant (or the
// point opposite) while its ascendant stands on the candidate's Rara (or the
// point opposite) earns the candidate 4 points.

#include "core/chart/time_scale.h"
#include "core/ephemeris/ephemeris_library.h"
#include "core/state/chart_state.h"
#include "core/state/longitude_circle.h"
#include "core/view/main_view.h"

namespace zorvic {

class PrenatalEpoch {
 public:
  PrenatalEpoch(ChartState& state, const MainView& view, EphemerisLibrary& library)
      : state_(state), library_(library), time_(library, view) {}

  // Tests the candidate the scan stored last, at BirthYear, BirthMonth,
  // BirthDay and HourOrHarmonic with its cusps in HouseCusp. A match adds 4
  // to that candidate's score, once. From the 14th lunar day on the Rara is
  // marked "PAG" (PagMarker(2)) whether or not a moment matched. Leaves the
  // candidate's Sun and Rara in BodyLongitudeCopy(0) and (1), the reference
  // angle in ModeFlags(87), the date and hour of the window's last moment in
  // the birth date and HourOrHarmonic (the caller restores the date), the
  // Julian day of its Rara in JulianDayEt and its cusps in HouseCuspRaw.
  void rect();

  // Every moment of the window looked at, its Rara and its houses, none
  // passed over: what rect() finds by passing over the moments that cannot
  // match, for tests to hold it against.
  void LookAtEveryMoment(bool every) { every_moment_ = every; }

 private:
  struct Window {
    double first_jd;  // Greenwich Julian day of the first moment tried
    double step;      // days, signed
    double last_jd;   // the window ends when a moment would pass it
  };

  // One moment of the window: its date and decimal hour (Greenwich), its
  // chart Julian day and the Julian day a position call takes.
  struct Moment {
    int year = 0, month = 0, day = 0;
    double hour = 0;
    double chart_jd = 0, position_jd = 0;
  };

  Window EpochWindow(double candidate_jd_ut, double candidate_rara, int lunar_day);
  // The Rara's longitude; `answered` (when given) false when the library
  // had no position for the day.
  double RaraAt(double position_jd, bool* answered = nullptr);
  Moment MomentAt(double jd);

  ChartState& state_;
  EphemerisLibrary& library_;
  TimeScale time_;
  bool every_moment_ = false;
};

// The first house 1..12 that holds the longitude by HouseHolds. Cusps out
// of order can leave a longitude in no house: it is then taken to stand in
// house 1.
int HouseHolding(const BoundedArray<double, 0, 14>& cusps, double longitude);

}  // namespace zorvic

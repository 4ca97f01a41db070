#include "rectification/epoch/prenatal_epoch.h"

#include <cmath>
#include <cstdint>

#include "core/chart/house_lookup.h"
#include "core/state/body_numbers.h"

namespace zorvic {
namespace {

constexpr int kFlags = 258;
constexpr int kPlacidus = 80;
constexpr int kPorphyry = 79;
constexpr double kSynodicDay = 12.19075;  // degrees of elongation per lunar day
constexpr double kEpochDays = 273;        // nine months, before the arc's correction
constexpr double kStepDays = 0.0035;      // about five minutes
constexpr double kForwardSpan = 2.4;
constexpr double kBackwardSpan = 2.5;
constexpr double kRaraOrb = 2.5;
constexpr double kAscendantOrb = 0.5;
constexpr double kEpochPoints = 4;

}  // namespace

int HouseHolding(const BoundedArray<double, 0, 14>& cusps, double longitude) {
  for (int k = 1; k <= 12; ++k)
    if (HouseHolds(cusps, k, longitude)) return k;
  return 1;
}

double PrenatalEpoch::RaraAt(double position_jd) {
  double xx[6] = {};
  char error[256];  // called at every step: only its first byte cleared
  error[0] = '\0';
  library_.calc(position_jd, kLibraryRara, kFlags, xx, error);
  return xx[0];
}

// Steps 4 to 8: where the epoch lies and which way its window runs.
PrenatalEpoch::Window PrenatalEpoch::EpochWindow(double candidate_jd_ut, double candidate_rara, int lunar_day) {
  ChartState& s = state_;
  const double ascendant = s.HouseCusp[1];
  const double d = ArcBetween(candidate_rara, ascendant);
  double reference = ascendant;
  double arc = d / 12;
  if (d < 180 - d) {
    reference = s.HouseCusp[7];
    arc = (180 - d) / 12;
  }
  s.ModeFlags[87] = reference;
  if (lunar_day >= 14) s.PagMarker[kRara] = "PAG";

  const int rara_house = HouseHolding(s.HouseCusp, candidate_rara);
  const double day_offset = rara_house < 7 ? kEpochDays - arc : kEpochDays + arc;
  const double epoch_jd = candidate_jd_ut - day_offset;

  int year = 0, month = 0, day = 0;
  double hour = 0;
  library_.revjul(epoch_jd, 1, &year, &month, &day, &hour);
  double chart_jd = 0;
  library_.date_conversion(year, month, day, hour, static_cast<char>(s.CalendarFlag.Number()), &chart_jd);
  const double epoch_rara = RaraAt(time_.PositionJulianDay(chart_jd));

  if (reference < epoch_rara) return {epoch_jd + kBackwardSpan, -kStepDays, epoch_jd};
  return {epoch_jd, kStepDays, epoch_jd + kForwardSpan};
}

void PrenatalEpoch::rect() {
  ChartState& s = state_;
  const double candidate_jd = time_.ChartJulianDay({s.BirthYear, s.BirthMonth, s.BirthDay, s.HourOrHarmonic.Number()});
  const double position_jd = time_.PositionJulianDay(candidate_jd);
  double xx[6] = {};
  char error[256] = {};
  library_.calc(position_jd, kLibrarySun, kFlags, xx, error);
  const double sun = xx[0];
  const double rara = RaraAt(position_jd);
  s.BodyLongitudeCopy[kLibrarySun] = sun;
  s.BodyLongitudeCopy[kLibraryRara] = rara;

  const double elongation = PlusOneTurnBelowZero(rara - sun);
  const auto lunar_day = static_cast<int16_t>(std::trunc(elongation / kSynodicDay) + 1);
  const double target = lunar_day >= 14 ? OppositePoint(rara) : rara;
  const Window window = EpochWindow(time_.HouseJulianDay(candidate_jd), rara, lunar_day);

  const double ascendant = s.HouseCusp[1];
  const double lat = s.GeoLatitude.Number();
  const double lon = s.GeoLongitude.Number();
  bool matched = false;
  int year = 0, month = 0, day = 0;
  double hour = 0, step_position_jd = 0;
  double cusp[13] = {}, angles[10] = {};
  const auto within = [&](double jd) { return window.step > 0 ? jd <= window.last_jd : jd >= window.last_jd; };
  for (double jd = window.first_jd; within(jd); jd += window.step) {
    library_.revjul(jd, 1, &year, &month, &day, &hour);
    const double step_jd = time_.ChartJulianDay({year, month, day, hour});
    step_position_jd = time_.PositionJulianDay(step_jd);
    double step_rara = RaraAt(step_position_jd);
    // The test looks at the ascendant alone, which both systems share; the
    // Placidus cusps are what the last moment leaves behind.
    const bool last = !within(jd + window.step);
    library_.houses(time_.HouseJulianDay(step_jd), lat, lon, last ? kPlacidus : kPorphyry, cusp, angles);
    if (lunar_day > 15) step_rara = OppositePoint(step_rara);
    if (!matched && ArcBetween(step_rara, ascendant) < kRaraOrb && ArcBetween(cusp[1], target) < kAscendantOrb) {
      matched = true;
      if (!s.Candidates.empty()) s.Candidates.back().Score += kEpochPoints;
    }
  }

  s.BirthYear = static_cast<int16_t>(year);
  s.BirthMonth = static_cast<int16_t>(month);
  s.BirthDay = static_cast<int16_t>(day);
  s.HourOrHarmonic = hour;
  s.JulianDayEt = step_position_jd;
  for (int k = 0; k <= 12; ++k) s.HouseCuspRaw[k] = cusp[k];
}

}  // namespace zorvic

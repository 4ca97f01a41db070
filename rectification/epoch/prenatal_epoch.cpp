#include "rectification/epoch/prenatal_epoch.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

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
// Faster than the Rara ever moves, degrees a day (its motion stays below
// 15.5 degrees a day).
constexpr double kRaraFastest = 16;

}  // namespace

int HouseHolding(const BoundedArray<double, 0, 14>& cusps, double longitude) {
  for (int k = 1; k <= 12; ++k)
    if (HouseHolds(cusps, k, longitude)) return k;
  return 1;
}

double PrenatalEpoch::RaraAt(double position_jd, bool* answered) {
  double xx[6] = {};
  char error[256];  // called at every step: only its first byte cleared
  error[0] = '\0';
  const int status = library_.calc(position_jd, kLibraryRara, kFlags, xx, error);
  if (answered) *answered = status >= 0;
  return xx[0];
}

PrenatalEpoch::Moment PrenatalEpoch::MomentAt(double jd) {
  Moment m;
  library_.revjul(jd, 1, &m.year, &m.month, &m.day, &m.hour);
  m.chart_jd = time_.ChartJulianDay({m.year, m.month, m.day, m.hour});
  m.position_jd = time_.PositionJulianDay(m.chart_jd);
  return m;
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
  const auto within = [&](double jd) { return window.step > 0 ? jd <= window.last_jd : jd >= window.last_jd; };
  // The moments run from the first by the step added again and again, so
  // each is the one every step of the window would reach; the last is the
  // one from which another step would leave the window.
  double last_jd = window.first_jd;
  while (within(last_jd + window.step)) last_jd += window.step;

  // Only a moment whose Rara lies within its orb of the ascendant can
  // match, and from a moment whose Rara lies d beyond that orb the Rara
  // needs more than d / (16 x 0.0035) steps to reach it: the moments in
  // between are passed over. Where the library gives no Rara at either end
  // of the window every moment is looked at: its answers may break off.
  // Only the moments within the orb before the match need their ascendant,
  // and only the last leaves its date, its Rara's Julian day and its cusps.
  const double reach = kRaraFastest * std::fabs(window.step);
  bool may_pass_over = !every_moment_;
  if (may_pass_over) RaraAt(MomentAt(last_jd).position_jd, &may_pass_over);
  bool matched = false;
  Moment moment;
  double cusp[13] = {}, angles[10] = {};
  long passed_over = 0;
  for (double jd = window.first_jd; within(jd); jd += window.step) {
    const bool last = !within(jd + window.step);
    if (passed_over > 0 && !last) {
      --passed_over;
      continue;
    }
    moment = MomentAt(jd);
    bool on_ascendant = false;
    if (!matched || every_moment_) {
      bool answered = true;
      double step_rara = RaraAt(moment.position_jd, &answered);
      may_pass_over = may_pass_over && answered;
      if (lunar_day > 15) step_rara = OppositePoint(step_rara);
      const double rara_off = ArcBetween(step_rara, ascendant);
      on_ascendant = rara_off < kRaraOrb;
      const double steps = (rara_off - kRaraOrb) / reach;
      if (!on_ascendant && may_pass_over && std::isfinite(steps)) passed_over = static_cast<long>(std::min(steps, 1e6));
    }
    // The test looks at the ascendant alone, which both systems share; the
    // Placidus cusps are what the last moment leaves behind.
    if (last || every_moment_ || (on_ascendant && !matched))
      library_.houses(time_.HouseJulianDay(moment.chart_jd), lat, lon, last ? kPlacidus : kPorphyry, cusp, angles);
    if (!matched && on_ascendant && ArcBetween(cusp[1], target) < kAscendantOrb) {
      matched = true;
      if (!s.Candidates.empty()) s.Candidates.back().Score += kEpochPoints;
    }
    if (matched && !every_moment_) passed_over = std::numeric_limits<long>::max();
  }

  s.BirthYear = static_cast<int16_t>(moment.year);
  s.BirthMonth = static_cast<int16_t>(moment.month);
  s.BirthDay = static_cast<int16_t>(moment.day);
  s.HourOrHarmonic = moment.hour;
  s.JulianDayEt = moment.position_jd;
  for (int k = 0; k <= 12; ++k) s.HouseCuspRaw[k] = cusp[k];
}

}  // namespace zorvic

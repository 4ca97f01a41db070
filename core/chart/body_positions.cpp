#include "core/chart/body_positions.h"

#include <cstdint>
#include <string>

#include "core/chart/fictitious_points.h"
#include "core/chart/library_text.h"
#include "core/state/body_numbers.h"
#include "core/state/longitude_circle.h"
#include "core/state/run_flags.h"

namespace zorvic {
namespace {

constexpr int kPlainPassFlags = 274;
constexpr int kPlanetFlags = 258;

}  // namespace

Cell HourInPlaceOfNone(const ChartState& state) {
  if (state.CandidateTime.Number() == 0 && Mode(state) != 1) return kHourOfNoTime;
  return state.CandidateTime;
}

void BodyPositions::StoreLibraryName(LibraryBody body) {
  ChartState& s = state_;
  s.CalcBody = body;
  const std::string name = LibraryBodyName(library_, body);
  s.PlanetNameBuffer = name;
  s.BodyName[ElementOf(body)] = name.substr(0, kBodyNameLength);
}

void BodyPositions::StoreLibraryLongitude(LibraryBody body, double position_jd) {
  ChartState& s = state_;
  char error[256] = {};
  double xx[6] = {};
  s.CalcBody = body;
  s.CalcFlags = kPlainPassFlags;
  const int result = library_.calc(position_jd, body, kPlainPassFlags, xx, error);
  s.CalcReturnFlag = static_cast<int32_t>(result);
  for (int i = 0; i < 6; ++i) s.CalcResult[i] = xx[i];
  if (result < 0) {
    std::string text(error, sizeof error);
    view_.PrintOut("kvr_calc reports: " + TrimAtNul(text));
  }
  s.BodyLongitude[ElementOf(body)] = xx[0];
}

double BodyPositions::PositionDayOf(const BirthMoment& moment) const {
  return time_.PositionJulianDay(time_.ChartJulianDay(moment));
}

void BodyPositions::ComputeLibraryBodies() {
  ChartState& s = state_;
  for (LibraryBody k = kLibrarySun; k <= kLibraryOsculatingPerigee; ++k) StoreLibraryName(k);
  const double position_jd = PositionDayOf({s.BirthYear, s.BirthMonth, s.BirthDay, s.HourOrHarmonic.Number()});
  for (LibraryBody k = kLibrarySun; k <= kLibraryOsculatingPerigee; ++k) {
    StoreLibraryLongitude(k, position_jd);
    if (k == kLibraryMeanApogee) s.BodyLongitudeCopy[20] = s.BodyLongitude[ElementOf(kLibraryMeanApogee)];
  }
}

std::array<double, 10> BodyPositions::LibraryPlanetsAt(const BirthMoment& moment) {
  const double position_jd = PositionDayOf(moment);
  std::array<double, 10> longitudes{};
  for (LibraryBody k = kLibrarySun; k <= kLibraryPluto; ++k) {
    char error[256] = {};
    double xx[6] = {};
    library_.calc(position_jd, k, kPlainPassFlags, xx, error);
    longitudes[ElementOf(k) - 1] = xx[0];
  }
  return longitudes;
}

void BodyPositions::DeriveChartPoints(bool library_bodies_computed) {
  ChartState& s = state_;
  FictitiousPoints(s).ComputeFictitiousPoints();
  SetFixedBodyNames(s);
  s.BodyLongitude[kLilith] = s.BodyLongitudeCopy[20];
  s.BodyLongitude[kKetu] = OppositePoint(s.BodyLongitude[kRahu].Number());
  s.BodyLongitudeCopy[19] = s.BodyLongitude[kKetu];
  if (library_bodies_computed) s.BodyLongitude[kDruj] = s.BodyLongitude[ElementOf(kLibraryOsculatingApogee)];
}

void BodyPositions::CalcBodyPositions() {
  ChartState& s = state_;
  if (s.HourOrHarmonic.IsNothing()) s.HourOrHarmonic = HourInPlaceOfNone(s);
  CalcPlanetsAt({s.BirthYear, s.BirthMonth, s.BirthDay, s.HourOrHarmonic.Number()});
}

void BodyPositions::CalcPlanetsAt(const BirthMoment& moment) {
  ChartState& s = state_;
  const double chart_jd = time_.ChartJulianDay(moment);
  double converted_jd = 0;  // the conversion's own day number is not kept
  const char calendar = static_cast<char>(s.CalendarFlag.Number());
  s.DateCheckResult = static_cast<int32_t>(
      library_.date_conversion(moment.year, moment.month, moment.day, moment.hour, calendar, &converted_jd));
  s.JulianDayUt = time_.HouseJulianDay(chart_jd);
  s.JulianDayEt = time_.PositionJulianDay(chart_jd);
  s.CalcFlags = kPlanetFlags;
  for (s.CalcBody = kLibrarySun; s.CalcBody <= kLibraryPluto; ++s.CalcBody) {
    const auto body = static_cast<LibraryBody>(s.CalcBody);
    char error[256] = {};
    double xx[6] = {};
    s.CalcReturnFlag = static_cast<int32_t>(library_.calc(s.JulianDayEt.Number(), body, kPlanetFlags, xx, error));
    for (int i = 0; i < 6; ++i) s.CalcResult[i] = xx[i];
    s.EventPositions[ElementOf(body)] = xx[0];
  }
}

}  // namespace zorvic

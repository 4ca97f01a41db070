#include "core/chart/body_positions.h"

#include <cstdint>
#include <string>

#include "core/state/longitude_circle.h"
#include "core/state/run_flags.h"
#include "core/chart/fictitious_points.h"
#include "core/chart/library_text.h"

namespace zorvic {
namespace {

constexpr int kLibraryBodies = 17;  // library bodies 0..16 fill elements 1..17
constexpr int kPlanets = 10;        // Sun to Pluto
constexpr int kPlainPassFlags = 274;
constexpr int kPlanetFlags = 258;

}  // namespace

Cell HourInPlaceOfNone(const ChartState& state) {
  if (state.CandidateTime.Number() == 0 && Mode(state) != 1) return static_cast<int16_t>(12);
  return state.CandidateTime;
}

void BodyPositions::StoreLibraryName(int body) {
  ChartState& s = state_;
  s.CalcBody = body;
  const std::string name = LibraryBodyName(library_, body);
  s.PlanetNameBuffer = name;
  s.BodyName[body + 1] = name.substr(0, kBodyNameLength);
}

void BodyPositions::StoreLibraryLongitude(int body, double position_jd) {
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
  s.BodyLongitude[body + 1] = xx[0];
}

void BodyPositions::ComputeLibraryBodies() {
  ChartState& s = state_;
  for (int k = 0; k < kLibraryBodies; ++k) StoreLibraryName(k);
  const BirthMoment moment{s.BirthYear, s.BirthMonth, s.BirthDay, s.HourOrHarmonic.Number()};
  const double position_jd = time_.PositionJulianDay(time_.ChartJulianDay(moment));
  for (int k = 0; k < kLibraryBodies; ++k) {
    StoreLibraryLongitude(k, position_jd);
    if (k == 12) s.BodyLongitudeCopy[20] = s.BodyLongitude[13];
  }
}

void BodyPositions::DeriveChartPoints(bool library_bodies_computed) {
  ChartState& s = state_;
  FictitiousPoints(s).ComputeFictitiousPoints();
  SetFixedBodyNames(s);
  s.BodyLongitude[15] = s.BodyLongitudeCopy[20];
  s.BodyLongitude[13] = OppositePoint(s.BodyLongitude[12].Number());
  s.BodyLongitudeCopy[19] = s.BodyLongitude[13];
  if (library_bodies_computed) s.BodyLongitude[17] = s.BodyLongitude[14];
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
  for (s.CalcBody = 0; s.CalcBody < kPlanets; ++s.CalcBody) {
    char error[256] = {};
    double xx[6] = {};
    s.CalcReturnFlag = static_cast<int32_t>(
        library_.calc(s.JulianDayEt.Number(), s.CalcBody, kPlanetFlags, xx, error));
    for (int i = 0; i < 6; ++i) s.CalcResult[i] = xx[i];
    s.EventPositions[s.CalcBody + 1] = xx[0];
  }
}

}  // namespace zorvic

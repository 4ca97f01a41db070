#include "rectification/scan/candidate_scan.h"

#include <string>

#include "core/chart/library_text.h"
#include "core/state/body_numbers.h"
#include "core/view/field_texts.h"
#include "platform/numtext/numtext.h"
#include "platform/process/process.h"
#include "rectification/scan/rectification_pass_check.h"

namespace zorvic {
namespace {

constexpr double kCandidateStep = 0.033;                            // hours, 1.98 minutes
constexpr LibraryBody kLastLibraryBody = kLibraryOsculatingApogee;  // fills BodyLongitude 1..14
constexpr int kBodyFlags = 274;

}  // namespace

// The names do not change from one candidate to the next: the library's
// names once, with the fixed names 11..17 over them.
void CandidateScan::StoreLibraryNames() {
  for (LibraryBody k = kLibrarySun; k <= kLastLibraryBody; ++k)
    state_.BodyName[ElementOf(k)] = LibraryBodyName(library_, k).substr(0, kBodyNameLength);
  SetFixedBodyNames(state_);
}

void CandidateScan::ChartCandidate(const CivilDate& civil, double zone) {
  ChartState& s = state_;
  s.BirthYear = civil.year;
  s.BirthMonth = civil.month;
  s.BirthDay = civil.day;
  double hour = s.CandidateTime.Number() - zone;
  if (hour < 0) {
    hour += 24;
    s.BirthDay = static_cast<int16_t>(s.BirthDay - 1);
    birth_date_.StepBackOneDay();
  }
  s.HourOrHarmonic = hour;

  const double chart_jd = time_.ChartJulianDay({s.BirthYear, s.BirthMonth, s.BirthDay, hour});
  StorePlacidusCusps(s, library_, time_.HouseJulianDay(chart_jd));

  const double position_jd = time_.PositionJulianDay(chart_jd);
  for (LibraryBody k = kLibrarySun; k <= kLastLibraryBody; ++k) {
    double xx[6] = {};
    char error[256] = {};
    library_.calc(position_jd, k, kBodyFlags, xx, error);
    s.BodyLongitude[ElementOf(k)] = xx[0];
  }

  s.WorkAngle = s.BodyLongitude[kSun];
  houses_.FindHouseOfPoint();
  bodies_.CalcBodyPositions();
}

void CandidateScan::ScoreCandidate() {
  ChartState& s = state_;
  view_.PrintMain(ReportNumber(s.HouseCusp[1]), PrintEnd::KeepOpen);
  view_.KeepPainting();
  const double points = rules_.ScoreCandidate();
  s.Candidates.push_back({points, s.HourOrHarmonic.Number(), s.HouseCusp[1], s.BirthYear, s.BirthMonth, s.BirthDay});
  rules_.rect();
  birth_date_.RestoreBirthDate();
}

bool CandidateScan::ScanCandidateTimes() {
  ChartState& s = state_;
  if (s.EventKind.Number() <= 0) return true;
  s.Candidates.clear();
  const CivilDate civil = ScanBirthDate(s, view_);
  // The zone field as its own change rule leaves it; it cannot change while
  // the scan runs, so once serves every candidate.
  view_.SetFieldText(MainField::dif, PlainNumber(FieldNumber(view_, MainField::dif)));
  const double zone = FieldNumber(view_, MainField::dif);
  StoreLibraryNames();
  const double end = s.IntervalEnd.Number();
  for (double t = s.IntervalStart.Number(); t <= end; t += kCandidateStep) {
    if (ending_ ? ending_() : TerminationSignal() != 0) return false;
    s.CandidateTime = t;
    ChartCandidate(civil, zone);
    ScoreCandidate();
  }
  return true;
}

}  // namespace zorvic

#include "rectification/result/rectification_result.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/chart/birth_date.h"
#include "core/chart/body_positions.h"
#include "core/chart/date_time_steps.h"
#include "core/chart/fictitious_points.h"
#include "core/chiron/chiron_correction.h"
#include "core/report/report_lines.h"
#include "core/sidereal_frame/sidereal_frame.h"
#include "core/state/body_numbers.h"
#include "core/state/calendar_date.h"
#include "core/state/longitude_circle.h"
#include "core/state/run_flags.h"
#include "core/view/field_texts.h"
#include "platform/numtext/numtext.h"
#include "rectification/scan/rectification_pass_check.h"

namespace zorvic {
namespace {

constexpr std::size_t kListedRows = 12;
constexpr double kSameAscendant = 0.5;  // degrees; a row this close to the one before is not listed
constexpr int kFirstChironYear = 1749;  // the Chiron table corrects births after it

// A decimal hour of 0..24 as the clock shows it, to the nearest minute:
// 60 minutes carry into the hour, so 23:59.5 shows as 24:00.
struct Clock {
  int hours;
  int minutes;
};

Clock ClockOf(double hour) {
  const long minutes = std::lround(hour * 60);
  return {static_cast<int>(minutes / 60), static_cast<int>(minutes % 60)};
}

int WholeDaysIn(double hour) { return static_cast<int>(std::floor(hour / 24)); }
double WithinDay(double hour) { return hour - 24.0 * WholeDaysIn(hour); }

constexpr long kMinutesInDay = 24 * 60;

// The clock at the same instant `zone` hours east of Greenwich: whole hours
// 0..23 and minutes 0..59, with the days it moves the date. A zone of half
// an hour moves the minutes too (3:36 Greenwich is 7:06 at 3.5); the zone
// counts to the nearest minute, as every real zone is whole minutes.
struct ZoneClock {
  Clock clock;
  int days;
};

ZoneClock ZoneClockOf(const Clock& greenwich, double zone) {
  const long minutes = greenwich.hours * 60L + greenwich.minutes + std::lround(zone * 60);
  const long days = minutes >= 0 ? minutes / kMinutesInDay : -((-minutes + kMinutesInDay - 1) / kMinutesInDay);
  const long within = minutes - days * kMinutesInDay;
  return {{static_cast<int>(within / 60), static_cast<int>(within % 60)}, static_cast<int>(days)};
}

std::string Number(double value) { return ReportNumber(value); }

}  // namespace

std::vector<const ScanCandidate*> RankedCandidates(const std::vector<ScanCandidate>& candidates) {
  std::vector<const ScanCandidate*> ranked;
  for (const ScanCandidate& c : candidates)
    if (c.Score > 0) ranked.push_back(&c);
  std::stable_sort(ranked.begin(), ranked.end(),
                   [](const ScanCandidate* a, const ScanCandidate* b) { return a->Score > b->Score; });
  return ranked;
}

std::vector<const ScanCandidate*> ListedCandidates(const std::vector<const ScanCandidate*>& ranked) {
  std::vector<const ScanCandidate*> listed;
  for (std::size_t i = 0; i < ranked.size() && i < kListedRows; ++i) {
    if (i > 0 && ArcBetween(ranked[i]->Ascendant, ranked[i - 1]->Ascendant) <= kSameAscendant) continue;
    listed.push_back(ranked[i]);
  }
  return listed;
}

RectificationResult::RectificationResult(ChartState& state, MainView& view, EphemerisLibrary& library,
                                         std::filesystem::path folder)
    : state_(state), view_(view), library_(library), folder_(std::move(folder)) {}

void RectificationResult::ConcludeRectification() {
  ChartState& s = state_;
  if (Mode(s) == 1) return;
  texts_ = &ResultTextsOf(English(s));
  result_file_ = English(s) ? kEnglishResultFile : kRussianResultFile;
  failure_shown_ = false;
  zone_ = FieldNumber(view_, MainField::dif);

  view_.ClearOut();
  view_.PrintMain(std::string(texts_->window_heading));
  BirthDate(s).RestoreBirthDate();
  Append(result_file_, texts_->file_heading);
  const CalendarDate birth = DateAsWritten(s.BirthYear, s.BirthMonth, s.BirthDay);
  Append(result_file_,
         s.PersonName + std::string(texts_->person_gap) + Number(birth.day) + Number(birth.month) + Number(birth.year));

  const std::vector<const ScanCandidate*> ranked = RankedCandidates(s.Candidates);
  const Moment best = BestMoment(ranked.empty() ? nullptr : ranked.front());
  // The time shown; the chart keeps the candidate's own moment.
  Clock best_clock = ClockOf(best.hour);
  Moment shown = best;
  if (best_clock.hours >= 24) {
    best_clock.hours -= 24;
    shown = ShiftedDays(best, 1);
  }
  if (!texts_->best_hours.empty()) {
    Append(result_file_, Number(best_clock.hours) + std::string(texts_->best_hours) + Number(best_clock.minutes) +
                             std::string(texts_->best_minutes) + std::string(texts_->best_greenwich));
  }
  Append(result_file_, texts_->file_columns);
  view_.PrintMain(std::string(texts_->window_columns));

  SetTimeFields(shown, best_clock.hours, best_clock.minutes);
  PrintAndAppend(ListedCandidates(ranked));
  ComputeChartAt(best);

  s.RectifiedBestHour = Cell(static_cast<int16_t>(best_clock.hours));
  s.ModeFlags[97] = Cell(static_cast<int16_t>(best_clock.minutes));
  s.ModeFlags[32] = s.HourOrHarmonic;
  s.ModeFlags[33] = s.ModeFlags[97];
  AppendChapterLines();
}

RectificationResult::Moment RectificationResult::ShiftedDays(const Moment& moment, int days) const {
  if (days == 0) return moment;
  // Noon of the date keeps the day number clear of a day's ends.
  const double jd = library_.julday(moment.year, moment.month, moment.day, 12.0, 1) + days;
  Moment shifted = moment;
  double noon = 0;
  library_.revjul(jd, 1, &shifted.year, &shifted.month, &shifted.day, &noon);
  return shifted;
}

// The best candidate's own Greenwich date and hour, the hour brought into
// 0..24 by whole days; with no scored candidate 0 h on the birth date.
RectificationResult::Moment RectificationResult::BestMoment(const ScanCandidate* best) const {
  const ChartState& s = state_;
  if (!best) return {s.BirthYear, s.BirthMonth, s.BirthDay, 0.0};
  const Moment stored{best->GreenwichYear, best->GreenwichMonth, best->GreenwichDay, WithinDay(best->GreenwichHour)};
  return ShiftedDays(stored, WholeDaysIn(best->GreenwichHour));
}

// The fields show the best time as a later pass reads it back: the local
// clock of the same instant on its own local date, and the Greenwich hour
// and minutes. The date fields change only when that date is not the one
// the scan was made from; the next scan keeps to that day while they show
// the other.
void RectificationResult::SetTimeFields(const Moment& shown, int hours, int minutes) {
  ChartState& s = state_;
  const ZoneClock local_clock = ZoneClockOf({hours, minutes}, zone_);
  const Moment local = ShiftedDays(shown, local_clock.days);
  const CivilDate scanned = ScanBirthDate(s, view_);
  s.ScanDay.held = false;
  if (local.year != scanned.year || local.month != scanned.month || local.day != scanned.day) {
    view_.SetFieldText(MainField::Day, PlainNumber(static_cast<double>(local.day)));
    view_.SetFieldText(MainField::Month, PlainNumber(static_cast<double>(local.month)));
    view_.SetFieldText(MainField::Year, PlainNumber(static_cast<double>(local.year)));
    s.ScanDay = {true,
                 scanned.year,
                 scanned.month,
                 scanned.day,
                 view_.FieldText(MainField::Day),
                 view_.FieldText(MainField::Month),
                 view_.FieldText(MainField::Year),
                 s.IntervalStart.Number(),
                 s.IntervalEnd.Number(),
                 s.PersonName};
  }
  view_.SetFieldText(MainField::hour, PlainNumber(static_cast<double>(hours)));
  view_.SetFieldText(MainField::tm, PlainNumber(static_cast<double>(local_clock.clock.hours)));
  view_.SetFieldText(MainField::minute, PlainNumber(static_cast<double>(minutes)));
  view_.SetFieldText(MainField::minm, PlainNumber(static_cast<double>(local_clock.clock.minutes)));
}

void RectificationResult::PrintAndAppend(const std::vector<const ScanCandidate*>& listed) {
  ChartState& s = state_;
  const FileRowTexts& file = texts_->file_row;
  const WindowRowTexts& window = texts_->window_row;
  const std::string window_gap(14, ' ');
  for (const ScanCandidate* c : listed) {
    Clock greenwich = ClockOf(WithinDay(c->GreenwichHour));
    greenwich.hours %= 24;  // a row shows no date
    const Clock local_clock = ZoneClockOf(greenwich, zone_).clock;
    const std::string local = Number(local_clock.hours);
    const std::string local_minutes = Number(local_clock.minutes);
    const std::string hours = Number(greenwich.hours);
    const std::string minutes = Number(greenwich.minutes);
    const double ascendant = LongitudeInCircle(c->Ascendant);
    const int sign = SignOfLongitude(ascendant);
    const std::string degrees = Number(ascendant - (sign - 1) * 30.0);
    const std::string score = Number(c->Score);
    s.TextBuffer = std::string(texts_->signs[sign - 1]);

    Append(result_file_, degrees + std::string(file.degrees) + s.TextBuffer + std::string(file.before_score) + score +
                             "   " + local + std::string(file.local_hours) + local_minutes +
                             std::string(file.local_minutes) + hours + std::string(file.greenwich_hours) + minutes +
                             std::string(file.greenwich_minutes));
    view_.PrintMain("    " + degrees + std::string(window.degrees) + s.TextBuffer + window_gap + score + window_gap +
                    local + "  " + std::string(window.local_hours) + local_minutes + std::string(window.minutes) +
                    std::string(7, ' ') + hours + std::string(window.greenwich_hours) + minutes +
                    std::string(window.minutes));
  }
}

// The whole chart of the best moment, computed as a pass at that moment
// computes it, so that the afetic base, the interpretation, the exchange
// files and the ascendant line all see the rectified chart and none of the
// scan's last candidate.
void RectificationResult::ComputeChartAt(const Moment& best) {
  ChartState& s = state_;
  s.BirthYear = static_cast<int16_t>(best.year);
  s.BirthMonth = static_cast<int16_t>(best.month);
  s.BirthDay = static_cast<int16_t>(best.day);
  s.HourOrHarmonic = best.hour;
  BodyPositions bodies(s, view_, library_);
  bodies.CalcBodyPositions();
  bodies.ComputeLibraryBodies();
  bodies.DeriveChartPoints(true);
  FictitiousPoints(s).StoreFictitiousPoints();
  DateTimeSteps(s, view_, library_).ComputeBirthCusps();
  if (s.BirthYear > kFirstChironYear) ChironCorrection(s, view_, library_).CorrectChiron();

  SiderealFrame(s).ComputeHouseSigns();
  WholeSignHouseStarts(s);
}

void RectificationResult::AppendChapterLines() {
  ChartState& s = state_;
  const ResultTexts& texts = ResultTextsOf(!(Russian(s) && EventKindSet(s)));
  Append(ChapterFileName(0), std::string(texts.rectified_time) + view_.FieldText(MainField::tm) +
                                 std::string(texts.rectified_hours) + Number(FieldNumber(view_, MainField::minm)) +
                                 std::string(texts.rectified_minutes));
  // Past the local midnight the banner's date is not the birth date: the
  // date fields show the other day, and so does the report.
  if (s.ScanDay.held) {
    const auto& [year, month, day] = texts.rectified_date_items;
    Append(ChapterFileName(0), std::string(texts.rectified_date) + std::string(year) +
                                   Number(FieldNumber(view_, MainField::Year)) + std::string(month) +
                                   Number(FieldNumber(view_, MainField::Month)) + std::string(day) +
                                   Number(FieldNumber(view_, MainField::Day)));
  }
  Append(ChapterFileName(1), "");
  const std::filesystem::path joined = folder_ / kJoinedReportFile;
  if (!FileLength(joined)) Check(RewriteBytes(joined, ""));
}

void RectificationResult::Append(std::string_view file, std::string_view line) {
  Check(AppendReportLine(folder_, file, line));
}

void RectificationResult::Check(const FileStatus& status) {
  if (status.ok() || failure_shown_) return;
  failure_shown_ = true;
  view_.ShowMessage(status.error);
}

}  // namespace zorvic

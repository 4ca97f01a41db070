#include "rectification/events/event_records.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "core/chart/birth_date.h"
#include "core/chart/body_positions.h"
#include "core/chart/date_time_steps.h"
#include "core/state/body_numbers.h"
#include "core/state/calendar_date.h"
#include "core/state/longitude_circle.h"
#include "core/state/run_flags.h"
#include "platform/numtext/numtext.h"

namespace zorvic {
namespace {

constexpr int kLastDirectedBody = kPluto;
constexpr int kThirdChild = 10;  // the kind whose records hold each other's values
constexpr double kCircle = 360;

constexpr const char* kBeforeBirthRussian =
    "Дата события, которую Вы ввели, раньше Вашей даты рождения: проверьте, пожалуйста, год и месяц "
    "события.";
constexpr const char* kBeforeBirthEnglish =
    "The date of the event you have entered is before your birth: please check the year and month of "
    "the event.";
constexpr const char* kTooLargeRussian =
    "Вы ввели в дату события слишком большое число: проверьте, пожалуйста, год, месяц и число события.";
constexpr const char* kTooLargeEnglish =
    "You have entered too large a number in the date of the event: please check its year, month and day.";

constexpr const char* kNoSuchMonthRussian =
    "Месяц события вводится числом от 1 до 12: проверьте, пожалуйста, месяц события.";
constexpr const char* kNoSuchMonthEnglish =
    "The month of the event is a number from 1 to 12: please check the month of the event.";
constexpr const char* kNoSuchDayRussian =
    "В этом месяце нет такого числа: проверьте, пожалуйста, число и месяц события.";
constexpr const char* kNoSuchDayEnglish = "This month has no such day: please check the day and month of the event.";

constexpr int kMonths = 12;
constexpr int kLongestMonth = 31;

bool WithinWholeNumbers16(double value) {
  const double whole = RoundHalfEven(value);
  return std::isfinite(value) && whole >= std::numeric_limits<int16_t>::min() &&
         whole <= std::numeric_limits<int16_t>::max();
}

std::string DroppedEventMessage(const EnteredEvent& event, bool english) {
  const std::string year = PlainNumber(static_cast<double>(event.year));
  const std::string month = PlainNumber(event.month.Number());
  if (english)
    return "The event you entered for the year " + year + ", month " + month +
           " is dated before your birth and is left out of the rectification.";
  return "Событие, которое Вы завели на год " + year + " и месяц " + month +
         ", произошло раньше Вашего рождения и в ректификации не учитывается.";
}

}  // namespace

double BringIntoCircle(double longitude) {
  if (longitude >= 0 && longitude <= kCircle) return longitude;
  const double within = LongitudeInCircle(longitude);
  if (within != 0) return within;
  return longitude > 0 ? kCircle : 0.0;
}

std::string RefusalMessage(StoreOutcome outcome, bool english) {
  switch (outcome) {
    case StoreOutcome::BeforeBirth: return english ? kBeforeBirthEnglish : kBeforeBirthRussian;
    case StoreOutcome::DateTooLarge: return english ? kTooLargeEnglish : kTooLargeRussian;
    case StoreOutcome::NoSuchMonth: return english ? kNoSuchMonthEnglish : kNoSuchMonthRussian;
    case StoreOutcome::NoSuchDay: return english ? kNoSuchDayEnglish : kNoSuchDayRussian;
    default: return "";
  }
}

// A pass has saved the birth date and computed the natal bodies.
bool EventRecords::ChartComputed() const {
  return !state_.SavedBirthYear.IsNothing() && !state_.BodyLongitude[kSun].IsNothing();
}

// The year handler holds a year beyond 16-bit numbers at the nearest bound.
bool EventRecords::DateTooLarge() const {
  const ChartState& s = state_;
  return s.EventYear == std::numeric_limits<int16_t>::min() || s.EventYear == std::numeric_limits<int16_t>::max() ||
         !WithinWholeNumbers16(s.EventMonth.Number()) || !WithinWholeNumbers16(s.EventDay.Number());
}

// A scoring with day 45 or month 15 would direct the planets to a date that
// does not exist. February follows the event year's leap-year rule.
std::optional<StoreOutcome> EventRecords::DateOutsideCalendar() const {
  const ChartState& s = state_;
  const double month = s.EventMonth.Number();
  const double day = s.EventDay.Number();
  if (month < 0 || month > kMonths) return StoreOutcome::NoSuchMonth;
  const int whole_month = static_cast<int>(RoundHalfEven(month));
  const int length = whole_month >= 1 ? DaysInMonth(whole_month, s.EventYear) : kLongestMonth;
  if (day < 0 || day > length) return StoreOutcome::NoSuchDay;
  return std::nullopt;
}

EventRecords::NatalChart EventRecords::ChartOfState() const {
  const ChartState& s = state_;
  NatalChart chart;
  for (int i = 1; i <= kLastDirectedBody; ++i) chart.longitude[i - 1] = s.BodyLongitude[i].Number();
  chart.saved_year = s.SavedBirthYear.Number();
  chart.saved_month = s.SavedBirthMonth.Number();
  return chart;
}

EventRecords::NatalChart EventRecords::PlainPassChart(const BirthData& data) {
  NatalChart chart;
  chart.longitude = BodyPositions(state_, view_, library_).LibraryPlanetsAt(PlainPassMoment(data));
  chart.saved_year = data.year;
  chart.saved_month = data.month;
  return chart;
}

double EventRecords::AgeAtEvent(const EventRecord& directed, const NatalChart& chart) {
  return (directed[10].Number() + directed[11].Number() / 12 + directed[12].Number() / 365) -
         (chart.saved_year + chart.saved_month / 12);
}

void EventRecords::WriteLongitudes(int kind, double age, const NatalChart& chart) {
  ChartState& s = state_;
  EventRecord& directed = s.EventDirected[kind];
  const bool converse_record = kind <= kConverseKindCount;
  for (int i = 1; i <= kLastDirectedBody; ++i) {
    const double natal = chart.longitude[i - 1];
    const double forward = BringIntoCircle(natal + age);
    const double backward = BringIntoCircle(natal - age);
    directed[i] = kind == kThirdChild ? backward : forward;
    if (converse_record) s.EventConverse[kind][i] = kind == kThirdChild ? forward : backward;
  }
}

void EventRecords::ForgetEvent(int kind) {
  ChartState& s = state_;
  s.EventEntered[kind] = false;
  for (int i = 0; i <= EventRecord::kHigh; ++i) s.EventDirected[kind][i].Clear();
  if (kind <= kConverseKindCount)
    for (int i = 0; i <= EventRecord::kHigh; ++i) s.EventConverse[kind][i].Clear();
}

StoreOutcome EventRecords::StoreEvent() {
  ChartState& s = state_;
  const double kind_value = s.EventKind.Number();
  if (kind_value != std::floor(kind_value) || kind_value < 1 || kind_value > kEventKindCount)
    return StoreOutcome::NoKind;
  const int kind = static_cast<int>(kind_value);
  if (DateTooLarge()) return StoreOutcome::DateTooLarge;
  if (const std::optional<StoreOutcome> refused = DateOutsideCalendar()) return *refused;

  const EnteredEvent event{kind, s.EventYear, s.EventMonth, s.EventDay};
  const std::optional<NatalChart> chart = ChartComputed() ? std::optional(ChartOfState()) : std::nullopt;
  const StoreOutcome outcome = Enter(event, chart ? &*chart : nullptr);
  if (outcome == StoreOutcome::BeforeBirth) return outcome;
  NoteEntered(event);

  s.BirthYear = RoundToInt16(static_cast<double>(event.year));
  s.BirthMonth = RoundToInt16(event.month.Number());
  s.BirthDay = RoundToInt16(event.day.Number());
  BodyPositions(s, view_, library_).CalcBodyPositions();
  BirthDate(s).RestoreBirthDate();
  return outcome;
}

StoreOutcome EventRecords::Enter(const EnteredEvent& event, const NatalChart* chart) {
  ChartState& s = state_;
  EventRecord dated;
  dated[10] = event.year;
  dated[11] = event.month;
  dated[12] = event.day;
  const double age = chart ? AgeAtEvent(dated, *chart) : 0;
  if (age < 0) return StoreOutcome::BeforeBirth;

  ForgetEvent(event.kind);
  s.EventDirected[event.kind] = dated;
  s.EventEntered[event.kind] = true;
  if (!chart) return StoreOutcome::Pending;
  s.EventAge = age;
  WriteLongitudes(event.kind, age, *chart);
  return StoreOutcome::Stored;
}

// Records made from two charts, or before any, belong to no one birth data.
void EventRecords::NoteEntered(const EnteredEvent& event) {
  ChartState& s = state_;
  RecordsBirthData& basis = s.RecordsBasis;
  if (s.EnteredEvents.empty()) {
    basis.records = basis.chart;
  } else if (basis.records != basis.chart) {
    basis.records.reset();
  }
  s.EnteredEvents.push_back(event);
}

void EventRecords::RemakeForPassBirthData() {
  ChartState& s = state_;
  RecordsBirthData& basis = s.RecordsBasis;
  if (!basis.pass || basis.records == basis.pass) return;
  basis.records = basis.pass;
  if (s.EnteredEvents.empty()) return;
  const NatalChart chart = PlainPassChart(*basis.pass);
  for (int kind = 1; kind <= kEventKindCount; ++kind) ForgetEvent(kind);
  for (const EnteredEvent& event : s.EnteredEvents) {
    if (Enter(event, &chart) == StoreOutcome::BeforeBirth) view_.ShowMessage(DroppedEventMessage(event, English(s)));
  }
}

}  // namespace zorvic

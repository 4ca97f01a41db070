#pragma once
// What the fields and the exit of the rectification windows set in the
// chart state, and which of their texts are refused. A field is read as the
// leading number of its text ("." or "," the decimal point); an empty or
// non-numeric text reads as 0. The window's step that uses the fields
// refuses a text that is not one number alone first (HoldsOneNumber, as the
// main window's fields).

#include <string>

#include "core/state/chart_state.h"
#include "core/view/main_view.h"

namespace zorvic {

// The four fields of the interval window as typed.
struct IntervalTexts {
  std::string start_hour, start_minutes, end_hour, end_minutes;
};

// The longest uncertainty interval a rectification scans, hours.
constexpr double kLongestInterval = 48;

// The refusal of the interval window's fields: of the first field, in the
// window's order (start hour, start minutes, end hour, end minutes), whose
// text is not one number alone (an empty field is 0, as it reads); else of
// the interval they give, from `start` to `end` (local hours), when a bound
// is no finite number, the end lies before the start, or it is longer than
// kLongestInterval hours. Empty when the interval can be scanned.
std::string RefuseInterval(const IntervalTexts& fields, double start, double end, bool english);

// The three fields of the event-date window as typed.
struct EventDateTexts {
  std::string day, month, year;
};

// The refusal of the first event-date field, day first, whose text is not
// one whole number alone, then of an empty year; empty when there is none.
// An empty day or month is none: the event is dated by its year alone.
std::string RefuseEventDateTexts(const EventDateTexts& fields, bool english);

// A change of the start hour or minutes: both bounds, hours + minutes / 60.
void SetIntervalStartAndEnd(ChartState& state, const IntervalTexts& fields);
// A change of the end hour or minutes: the end alone.
void SetIntervalEnd(ChartState& state, const IntervalTexts& fields);

// The year field: EventYear, rounded to a whole number (halves to even); a
// year beyond 16-bit numbers is held at the nearest bound, and the store
// refuses a date there.
void SetEventYear(ChartState& state, const std::string& text);
// The month and day fields: EventMonth and EventDay as read.
void SetEventMonth(ChartState& state, const std::string& text);
void SetEventDay(ChartState& state, const std::string& text);

// The exit of the event-kind window once its windows are hidden: the birth
// date back from ModeFlags 36, 35, 34 (year, month, day; each a whole 16-bit
// number, nothing giving 0), and in Russian PersonName and BirthPlace as one
// line on out.
void FinishEventEntry(ChartState& state, MainView& view);

}  // namespace zorvic

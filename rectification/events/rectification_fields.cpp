#include "rectification/events/rectification_fields.h"

#include <cmath>
#include <cstdint>

#include "core/state/run_flags.h"
#include "core/view/field_texts.h"
#include "platform/numtext/numtext.h"

namespace zorvic {
namespace {

double HoursOf(const std::string& hours, const std::string& minutes) {
  return ReadTypedNumber(hours) + ReadTypedNumber(minutes) / 60;
}

struct NamedText {
  const std::string& text;
  FieldName name;
};

std::string FirstRefused(std::initializer_list<NamedText> fields, bool whole, bool english) {
  for (const NamedText& f : fields)
    if (!IsBlankText(f.text) && !HoldsOneNumber(f.text, whole)) return AskForNumberLine(f.name, whole, english);
  return "";
}

}  // namespace

std::string RefuseInterval(const IntervalTexts& fields, double start, double end, bool english) {
  const std::string refusal =
      FirstRefused({{fields.start_hour, {"Начало интервала, часы", "Beginning of the interval, hour"}},
                    {fields.start_minutes, {"Начало интервала, минуты", "Beginning of the interval, minute"}},
                    {fields.end_hour, {"Конец интервала, часы", "End of the interval, hour"}},
                    {fields.end_minutes, {"Конец интервала, минуты", "End of the interval, minute"}}},
                   false, english);
  if (!refusal.empty()) return refusal;
  if (!std::isfinite(start) || !std::isfinite(end)) {
    return english ? "Please enter numbers in the fields of the interval of uncertainty."
                   : "Введите, пожалуйста, числа в поля интервала неопределенности.";
  }
  if (end < start) {
    return english ? "The interval of uncertainty ends before it starts: for a birth around midnight please give "
                     "hours past 24 on the typed day, e.g. 22 to 26."
                   : "Конец интервала неопределенности раньше его начала: рождение около полуночи введите, "
                     "пожалуйста, часами после 24 от введенного дня, например от 22 до 26.";
  }
  if (end - start > kLongestInterval) {
    return english ? "The interval of uncertainty is longer than 48 hours: please shorten it to 48 hours or less."
                   : "Интервал неопределенности длиннее 48 часов: сократите его, пожалуйста, до 48 часов или меньше.";
  }
  return "";
}

std::string RefuseEventDateTexts(const EventDateTexts& fields, bool english) {
  const FieldName year{"Год события", "Year of the event"};
  std::string refusal = FirstRefused({{fields.day, {"Число события", "Day of the event"}},
                                      {fields.month, {"Месяц события", "Month of the event"}},
                                      {fields.year, year}},
                                     true, english);
  // The day and month may be unknown, the year is not: an empty one would
  // read as the year 0 and be refused as a date before the birth.
  if (refusal.empty() && IsBlankText(fields.year)) refusal = AskForNumberLine(year, true, english);
  return refusal;
}

void SetIntervalStartAndEnd(ChartState& state, const IntervalTexts& fields) {
  state.IntervalStart = HoursOf(fields.start_hour, fields.start_minutes);
  SetIntervalEnd(state, fields);
}

void SetIntervalEnd(ChartState& state, const IntervalTexts& fields) {
  state.IntervalEnd = HoursOf(fields.end_hour, fields.end_minutes);
}

void SetEventYear(ChartState& state, const std::string& text) { state.EventYear = RoundToInt16(ReadTypedNumber(text)); }

void SetEventMonth(ChartState& state, const std::string& text) { state.EventMonth = ReadTypedNumber(text); }

void SetEventDay(ChartState& state, const std::string& text) { state.EventDay = ReadTypedNumber(text); }

void FinishEventEntry(ChartState& state, MainView& view) {
  state.BirthYear = RoundToInt16(state.ModeFlags[36].Number());
  state.BirthMonth = RoundToInt16(state.ModeFlags[35].Number());
  state.BirthDay = RoundToInt16(state.ModeFlags[34].Number());
  if (Russian(state)) view.PrintOut(state.PersonName + " " + state.BirthPlace.Text());
}

}  // namespace zorvic

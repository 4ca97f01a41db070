#include "rectification/events/rectification_fields.h"

#include <cstdint>

#include "core/state/run_flags.h"
#include "platform/numtext/numtext.h"

namespace zorvic {
namespace {

double HoursOf(const std::string& hours, const std::string& minutes) {
  return ReadTypedNumber(hours) + ReadTypedNumber(minutes) / 60;
}

}  // namespace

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

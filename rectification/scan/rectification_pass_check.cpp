#include "rectification/scan/rectification_pass_check.h"

#include "core/state/run_flags.h"

namespace zorvic {
namespace {

constexpr const char* kNoEventRussian =
    "Для ректификации введите, пожалуйста, хотя бы одно событие Вашей жизни с его датой.";
constexpr const char* kNoEventEnglish = "To rectify the birth time, please enter at least one event with its date.";
constexpr const char* kLongIntervalRussian =
    "Интервал неопределенности длиннее 48 часов: сократите его, пожалуйста, до 48 часов или меньше.";
constexpr const char* kLongIntervalEnglish =
    "The interval of uncertainty is longer than 48 hours: please shorten it to 48 hours or less.";

bool AnyEventEntered(const ChartState& s) {
  for (int kind = 1; kind <= kEventKindCount; ++kind)
    if (s.EventEntered[kind]) return true;
  return false;
}

// The interval the pass will scan: the interval window's starting texts
// stand for the whole day.
double IntervalLength(const ChartState& s, const MainView& view) {
  if (view.IntervalText(IntervalField::Text1) == "00" && view.IntervalText(IntervalField::Text2) == "24") return 24;
  return s.IntervalEnd.Number() - s.IntervalStart.Number();
}

}  // namespace

bool RefuseRectificationPass(const ChartState& state, MainView& view) {
  if (Mode(state) != 2) return false;
  const bool english = English(state);
  if (!AnyEventEntered(state)) {
    view.PrintMain(english ? kNoEventEnglish : kNoEventRussian);
    return true;
  }
  if (IntervalLength(state, view) > kLongestInterval) {
    view.PrintMain(english ? kLongIntervalEnglish : kLongIntervalRussian);
    return true;
  }
  return false;
}

}  // namespace zorvic

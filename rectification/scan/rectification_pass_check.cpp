#include "rectification/scan/rectification_pass_check.h"

#include <utility>

#include "core/state/run_flags.h"
#include "platform/numtext/numtext.h"
#include "rectification/events/rectification_fields.h"

namespace zorvic {
namespace {

constexpr const char* kNoEventRussian =
    "Для ректификации введите, пожалуйста, хотя бы одно событие Вашей жизни с его датой.";
constexpr const char* kNoEventEnglish = "To rectify the birth time, please enter at least one event with its date.";
constexpr const char* kNothingScoredRussian =
    "Ни одно время интервала не набрало баллов: отректифицированное время не найдено, введенное время "
    "оставлено без изменений.";
constexpr const char* kNothingScoredEnglish =
    "No time in the interval scored any points: no rectified time was found and the typed time is left as it was.";

bool AnyEventEntered(const ChartState& s) {
  for (int kind = 1; kind <= kEventKindCount; ++kind)
    if (s.EventEntered[kind]) return true;
  return false;
}

// The start and end the pass will scan: the interval window's starting
// texts stand for the whole day.
std::pair<double, double> ScannedInterval(const ChartState& s, const MainView& view) {
  if (IntervalFieldsAtWholeDay(view)) return {0, 24};
  return {s.IntervalStart.Number(), s.IntervalEnd.Number()};
}

}  // namespace

bool RefuseRectificationPass(const ChartState& state, MainView& view) {
  if (Mode(state) != 2) return false;
  const bool english = English(state);
  if (!AnyEventEntered(state)) {
    view.PrintMain(english ? kNoEventEnglish : kNoEventRussian);
    return true;
  }
  const IntervalTexts typed{view.IntervalText(IntervalField::Text1), view.IntervalText(IntervalField::Text3),
                            view.IntervalText(IntervalField::Text2), view.IntervalText(IntervalField::Text4)};
  const auto [start, end] = ScannedInterval(state, view);
  if (const std::string refusal = RefuseInterval(typed, start, end, english); !refusal.empty()) {
    view.PrintMain(refusal);
    return true;
  }
  return false;
}

bool EndUnscoredScan(const ChartState& state, MainView& view) {
  if (Mode(state) != 2) return false;
  for (const ScanCandidate& candidate : state.Candidates)
    if (candidate.Score > 0) return false;
  view.PrintMain("");  // the scan's ascendants leave their line open
  view.PrintMain(English(state) ? kNothingScoredEnglish : kNothingScoredRussian);
  return true;
}

}  // namespace zorvic

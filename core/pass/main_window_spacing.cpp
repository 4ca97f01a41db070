#include "core/pass/main_window_spacing.h"

#include <array>

#include "core/state/run_flags.h"
#include "platform/numtext/numtext.h"

namespace zorvic {

namespace {

struct SpacingInputs {
  double mode;
  bool russian;
  bool report_shown;
  bool sex_chosen;
  double sample;  // the picked sample person's number; 0 when none was picked
};

struct SpacingRule {
  bool (*holds)(const SpacingInputs&);
  int lines;
};

// In this order; the lines of all rules that hold add up.
// clang-format off
constexpr std::array<SpacingRule, 6> kSpacingRules = {{
    {[](const SpacingInputs& in) { return in.mode == 1 && in.russian; }, 6},
    {[](const SpacingInputs& in) { return in.mode == 2 && !in.russian; }, 3},
    {[](const SpacingInputs& in) { return !in.russian && (in.mode > 0 || in.sample > 10); }, 6},
    {[](const SpacingInputs& in) {
       return !in.report_shown && in.sex_chosen && in.russian && (in.mode == 2 || in.sample > 10);
     },
     8},
    {[](const SpacingInputs& in) {
       return !in.report_shown && in.sex_chosen && in.sample < 10 && (in.mode == 1 || !in.russian);
     },
     7},
    {[](const SpacingInputs& in) { return in.russian && in.mode == 2 && in.sample < 10; }, 7},
}};
// clang-format on

}  // namespace

int MainWindowSpacingLines(const ChartState& state) {
  const SpacingInputs in{Mode(state), Russian(state), ReportShown(state), SexChosen(state),
                         ReadLeadingNumber(state.SampleCode)};
  int lines = 0;
  for (const SpacingRule& rule : kSpacingRules) {
    if (rule.holds(in)) lines += rule.lines;
  }
  return lines;
}

}  // namespace zorvic

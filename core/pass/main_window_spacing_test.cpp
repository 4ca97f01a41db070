#include "core/pass/main_window_spacing.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/state/run_flags.h"

namespace zorvic {
namespace {

struct SpacingCase {
  const char* name;
  int mode;  // 0: unset
  int language;
  bool report_shown;
  int sex;
  const char* sample;
  int lines;
};

// The rules add up: each case names the rules that hold.
// clang-format off
const SpacingCase kCases[] = {
    {"plain Russian chart", 0, 0, false, 0, "", 0},
    {"plain Russian chart with a sex", 0, 0, false, 1, "", 0},
    {"Russian interpretation (1)", 1, 0, true, 0, "", 6},
    {"Russian interpretation with a sex, no report yet (1, 5)", 1, 0, false, 2, "", 13},
    {"Russian interpretation of a sample person (1, 4)", 1, 0, false, 2, "36", 14},
    {"Russian rectification (6)", 2, 0, true, 1, "", 7},
    {"Russian rectification with a sex, no report yet (4, 6)", 2, 0, false, 1, "", 15},
    {"Russian rectification of a sample person (4)", 2, 0, false, 1, "21", 8},
    {"Russian plain chart of a sample person with a sex (4)", 0, 0, false, 1, "36", 8},
    {"English plain chart (none)", 0, 1, false, 0, "", 0},
    {"English plain chart of a sample person (3)", 0, 1, false, 0, "36", 6},
    {"English plain chart with a sex (5)", 0, 1, false, 1, "", 7},
    {"English interpretation (3)", 1, 1, true, 1, "", 6},
    {"English interpretation with a sex, no report yet (3, 5)", 1, 1, false, 1, "", 13},
    {"English rectification (2, 3)", 2, 1, true, 1, "", 9},
    {"English rectification with a sex, no report yet (2, 3, 5)", 2, 1, false, 1, "", 16},
    {"sample number exactly 10 counts as neither", 0, 1, false, 1, "10", 0},
};
// clang-format on

TEST(MainWindowSpacing, TheLinesOfEveryRuleThatHoldsAddUp) {
  for (const SpacingCase& c : kCases) {
    SCOPED_TRACE(c.name);
    auto state = std::make_unique<ChartState>();
    if (c.mode > 0) SetFlag(*state, kMode, static_cast<int16_t>(c.mode));
    state->Language = static_cast<int16_t>(c.language);
    if (c.report_shown) SetFlag(*state, kReportShown, 84);
    if (c.sex > 0) state->Sex = static_cast<int16_t>(c.sex);
    state->SampleCode = c.sample;
    EXPECT_EQ(MainWindowSpacingLines(*state), c.lines);
  }
}

}  // namespace
}  // namespace zorvic

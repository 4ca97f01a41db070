#pragma once
// The last step of the sidereal driver: the shadow-point, wealth and poverty
// rules, then the house-lords chapter (lords by house, then planets by house
// and sign).

#include <span>

#include "core/report/chapter_writer.h"
#include "core/state/chart_state.h"
#include "interpretation/common/rule_row.h"

namespace zorvic {

std::span<const RuleRow> WealthRules();
// The table of the lord of house 1..8, 10..12, rows numbered from 1 in each.
std::span<const RuleRow> HouseLordRules(int house);
std::span<const RuleRow> PlanetsInHousesAndSignsRules();
// The houses whose lords the chapter examines, in its order (9 is not).
inline constexpr int kExaminedLords[] = {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12};

// The five shadow points of the Sun in [0, 360), in their order.
struct ShadowPoints {
  double point[5];
};
ShadowPoints ShadowPointsOf(double sun_sidereal_longitude);

// Raises the tallies where its blocks say, in either language, and ends with
// one call of InterpretHouseLords.
void InterpretWealthRules(ChartState& state, ChapterWriter& chapters);
// A lord on a sign start stands in no house and has no rule and no tally.
void InterpretHouseLords(ChartState& state, ChapterWriter& chapters);

}  // namespace zorvic

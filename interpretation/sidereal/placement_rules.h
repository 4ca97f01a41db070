#pragma once
// The sidereal placement chapters that follow the strength lines: the fifth
// lord in the fourth house, the Rara's sign, Mercury and Venus, Mars and the
// nodes, siblings, a woman's marriage and husband, and children.

#include <span>

#include "core/report/chapter_writer.h"
#include "core/state/chart_state.h"
#include "interpretation/common/rule_row.h"

namespace zorvic {

std::span<const RuleRow> FifthLordInFourthRules();
std::span<const RuleRow> RaraSignRules();
std::span<const RuleRow> MercuryVenusPlacementRules();
std::span<const RuleRow> MarsNodePlacementRules();
std::span<const RuleRow> SiblingRules();
std::span<const RuleRow> WomanMarriageRules();
std::span<const RuleRow> HusbandRules();
std::span<const RuleRow> ChildrenRules();

// The fifth lord by the modern rulers, so Uranus, Neptune or Pluto too.
void InterpretFifthLordInFourth(ChartState& state, ChapterWriter& chapters);
// Russian only; reads the tallies before the Mercury and Venus rules raise them.
void InterpretRaraSignRules(ChartState& state, ChapterWriter& chapters);
// Russian only; Venus in the fourth sign raises SiderealCount2, Venus in
// Virgo SiderealCount1, each before the rules of its block.
void InterpretMercuryVenusPlacements(ChartState& state, ChapterWriter& chapters);
void InterpretMarsNodePlacements(ChartState& state, ChapterWriter& chapters);
void InterpretSiblingRules(ChartState& state, ChapterWriter& chapters);
// For a woman in a Russian run only.
void InterpretWomanMarriageRules(ChartState& state, ChapterWriter& chapters);
// SiderealArray2 from the ascendant's navamsa, then the husband rules; for a
// woman in a Russian run only.
void InterpretHusbandRules(ChartState& state, ChapterWriter& chapters);
void InterpretChildrenRules(ChartState& state, ChapterWriter& chapters);

// The chapters above in their order, one driver step.
void InterpretPlacementChapters(ChartState& state, ChapterWriter& chapters);

}  // namespace zorvic

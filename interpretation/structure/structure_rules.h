#pragma once
// The rule routines the cosmogram driver calls: the score adjusters of the
// structure groups, the element and cross rules, the hemisphere and
// quadrant rules and the sign-concentration rules. They take what they read
// from the state, including the values the driver hands over in LoopI,
// LoopJ, WorkIndex and WorkIndex2.

#include <span>

#include "core/report/chapter_writer.h"
#include "core/state/chart_state.h"
#include "interpretation/common/rule_row.h"

namespace zorvic::structure {

// Score adjusters: KarmicStatus only, no text.
void ScoreBodyInElement(ChartState& s);  // WorkIndex: element code, WorkIndex2: body
void ScoreYangElements(ChartState& s);
void ScoreYinElements(ChartState& s);
void RuleCardinalCross(ChartState& s);
void ScoreYangZone(ChartState& s);
void ScoreYinZone(ChartState& s);
void ScoreBodiesInZoneYang(ChartState& s);
void ScoreBodiesInZoneYin(ChartState& s);
void ScoreBodiesInZoneDen(ChartState& s);
void PenalizeYangBodies(ChartState& s);
void PenalizeYinBodies(ChartState& s);
void PenalizeDenBodies(ChartState& s);
void RuleWesternHemisphere(ChartState& s);
void ScoreQuadrantsYang(ChartState& s);
void ScoreQuadrantsYin(ChartState& s);

// Element and cross rules: their score changes, then, in a Russian full
// report, their sentences (and the cross rules' node scores).
void RuleFireDominant(ChartState& s, ChapterWriter& chapters);
void RuleWaterDominant(ChartState& s, ChapterWriter& chapters);
void RuleAirDominant(ChartState& s, ChapterWriter& chapters);
void RuleEarthDominant(ChartState& s, ChapterWriter& chapters);
void RuleFixedCross(ChartState& s, ChapterWriter& chapters);
void RuleMutableCross(ChartState& s, ChapterWriter& chapters);

// Hemisphere and quadrant rules.
void RuleEasternHemisphere(ChartState& s, ChapterWriter& chapters);
void RuleSouthernHemisphere(ChartState& s, ChapterWriter& chapters);
void RuleNorthernHemisphere(ChartState& s, ChapterWriter& chapters);
void RuleQuadrantChildhood(ChartState& s, ChapterWriter& chapters);
void RuleQuadrantYouth(ChartState& s, ChapterWriter& chapters);
void RuleQuadrantMaturity(ChartState& s, ChapterWriter& chapters);
void RuleQuadrantOldAge(ChartState& s, ChapterWriter& chapters);

// Sign concentration: LoopJ the concentrated sign, LoopI the body that was
// just counted into it.
void RuleSignConcentration(ChartState& s, ChapterWriter& chapters);
void RuleSignConcentrationLarge(ChartState& s, ChapterWriter& chapters);

// The tables, for the registry of rule tables.
std::span<const RuleRow> FireDominantRules();
std::span<const RuleRow> WaterDominantRules();
std::span<const RuleRow> AirDominantRules();
std::span<const RuleRow> EarthDominantRules();
std::span<const RuleRow> FixedCrossRules();
std::span<const RuleRow> MutableCrossRules();
std::span<const RuleRow> EasternHemisphereRules();
std::span<const RuleRow> SouthernHemisphereRules();
std::span<const RuleRow> NorthernHemisphereRules();
std::span<const RuleRow> QuadrantChildhoodRules();
std::span<const RuleRow> QuadrantYouthRules();
std::span<const RuleRow> QuadrantMaturityRules();
std::span<const RuleRow> QuadrantOldAgeRules();
std::span<const RuleRow> SignConcentrationRules();
std::span<const RuleRow> SignConcentrationLargeRules();

}  // namespace zorvic::structure

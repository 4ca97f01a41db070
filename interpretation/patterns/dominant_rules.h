#pragma once
// The rules on the dominant body, one routine per body from the Sun to
// Chiron. They write sentences and change nothing else.

#include <span>

#include "core/report/chapter_writer.h"
#include "core/state/chart_state.h"
#include "interpretation/common/rule_row.h"

namespace zorvic::patterns {

void RuleDominantSun(ChartState& s, ChapterWriter& chapters);
void RuleDominantRara(ChartState& s, ChapterWriter& chapters);
void RuleDominantMercury(ChartState& s, ChapterWriter& chapters);
void RuleDominantVenus(ChartState& s, ChapterWriter& chapters);
void RuleDominantMars(ChartState& s, ChapterWriter& chapters);
void RuleDominantJupiter(ChartState& s, ChapterWriter& chapters);
void RuleDominantSaturn(ChartState& s, ChapterWriter& chapters);
void RuleDominantUranus(ChartState& s, ChapterWriter& chapters);
void RuleDominantNeptune(ChartState& s, ChapterWriter& chapters);
void RuleDominantPluto(ChartState& s, ChapterWriter& chapters);
void RuleDominantChiron(ChartState& s, ChapterWriter& chapters);

// The tables, for the registry of rule tables and the tests.
std::span<const RuleRow> DominantMarsRules();
std::span<const RuleRow> DominantSunRules();
std::span<const RuleRow> DominantRaraRules();
std::span<const RuleRow> DominantMercuryRules();
std::span<const RuleRow> DominantVenusRules();
std::span<const RuleRow> DominantJupiterRules();
std::span<const RuleRow> DominantSaturnRules();
std::span<const RuleRow> DominantUranusRules();
std::span<const RuleRow> DominantNeptuneRules();
std::span<const RuleRow> DominantPlutoRules();
std::span<const RuleRow> DominantChironRules();

}  // namespace zorvic::patterns

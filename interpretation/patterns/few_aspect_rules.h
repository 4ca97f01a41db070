#pragma once
// The rules on a planet that takes part in few aspects, one routine per
// planet, and the rule on both luminaries above the horizon. They write
// sentences and change nothing else.

#include <span>

#include "core/report/chapter_writer.h"
#include "core/state/chart_state.h"
#include "interpretation/common/rule_row.h"

namespace zorvic::patterns {

void RuleFewAspectsSun(ChartState& s, ChapterWriter& chapters);
void RuleFewAspectsRara(ChartState& s, ChapterWriter& chapters);
void RuleFewAspectsMercury(ChartState& s, ChapterWriter& chapters);
void RuleFewAspectsVenus(ChartState& s, ChapterWriter& chapters);
void RuleFewAspectsMars(ChartState& s, ChapterWriter& chapters);
void RuleFewAspectsJupiter(ChartState& s, ChapterWriter& chapters);
void RuleFewAspectsSaturn(ChartState& s, ChapterWriter& chapters);
void RuleFewAspectsUranus(ChartState& s, ChapterWriter& chapters);
void RuleFewAspectsNeptune(ChartState& s, ChapterWriter& chapters);
void RuleFewAspectsPluto(ChartState& s, ChapterWriter& chapters);
void RuleLuminariesAbove(ChartState& s, ChapterWriter& chapters);

// The tables, for the registry of rule tables and the tests.
std::span<const RuleRow> LuminariesAboveRules();
std::span<const RuleRow> FewAspectsSunRules();
std::span<const RuleRow> FewAspectsRaraRules();
std::span<const RuleRow> FewAspectsMercuryRules();
std::span<const RuleRow> FewAspectsVenusRules();
std::span<const RuleRow> FewAspectsMarsRules();
std::span<const RuleRow> FewAspectsJupiterRules();
std::span<const RuleRow> FewAspectsSaturnRules();
std::span<const RuleRow> FewAspectsUranusRules();
std::span<const RuleRow> FewAspectsNeptuneRules();
std::span<const RuleRow> FewAspectsPlutoRules();

}  // namespace zorvic::patterns

#pragma once
// The first rule chapters of the sidereal driver: the navamsa marriage rule,
// the ascendant-sign rules, and the children, marriage and siblings chapter
// with the English marriage-count chapter in its middle.

#include <span>

#include "core/report/chapter_writer.h"
#include "core/state/chart_state.h"
#include "interpretation/common/rule_row.h"

namespace zorvic {

std::span<const RuleRow> NavamsaMarriageRules();
std::span<const RuleRow> AscendantSignRules();
std::span<const RuleRow> ChildrenAndMarriageRules();
std::span<const RuleRow> MarriageCountRules();

void InterpretNavamsaMarriage(ChartState& state, ChapterWriter& chapters);
// Chosen by the ascendant's sign (Scorpio, Leo, Gemini); Russian only.
void InterpretAscendantSignRules(ChartState& state, ChapterWriter& chapters);
// Its rules 1..20, the marriage count, then its rules from 21 on.
void InterpretChildrenAndMarriage(ChartState& state, ChapterWriter& chapters);
// English runs only.
void InterpretMarriageCount(ChartState& state, ChapterWriter& chapters);

}  // namespace zorvic

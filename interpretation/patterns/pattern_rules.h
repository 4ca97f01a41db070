#pragma once
// The pattern rules the status driver's triangle search calls: the grand
// trine, the T-square and the conjunct triangle, the lesson, semisextile and
// small-trine triangles and the upheaval rule, and the rules on how the
// bodies spread over the signs. Each reads the triangle from LoopI, LoopJ
// and LoopK (and the first side's harmonic from HourOrHarmonic), sets its
// once-only mark where its rule says, and writes its sentences.

#include <span>

#include "core/report/chapter_writer.h"
#include "core/state/chart_state.h"
#include "interpretation/common/rule_row.h"

namespace zorvic::patterns {

void InterpretGrandTrine(ChartState& s, ChapterWriter& chapters);
void InterpretTSquare(ChartState& s, ChapterWriter& chapters);
void InterpretTriangleWithConjunction(ChartState& s, ChapterWriter& chapters);
void InterpretLessonTriangle(ChartState& s, ChapterWriter& chapters);
void InterpretSemisextileTriangle(ChartState& s, ChapterWriter& chapters);
void InterpretSmallTrine(ChartState& s, ChapterWriter& chapters);
void InterpretUpheavalPattern(ChartState& s, ChapterWriter& chapters);
void InterpretScatteredPattern(ChartState& s, ChapterWriter& chapters);
void InterpretHoldingPattern(ChartState& s, ChapterWriter& chapters);
void InterpretPolarityPattern(ChartState& s, ChapterWriter& chapters);
void InterpretPioneerPattern(ChartState& s, ChapterWriter& chapters);
// True when it wrote a sentence; it keeps no mark of its own.
bool InterpretSingleDirectionPattern(ChartState& s, ChapterWriter& chapters);
void RuleScatteredChart(ChartState& s, ChapterWriter& chapters);
void RuleConcentratedChart(ChartState& s, ChapterWriter& chapters);

// The tables, for the registry of rule tables and the texts test.
std::span<const RuleRow> GrandTrineRules();
std::span<const RuleRow> TSquareRules();
std::span<const RuleRow> TriangleWithConjunctionRules();
std::span<const RuleRow> LessonTriangleRules();
std::span<const RuleRow> SemisextileTriangleRules();
std::span<const RuleRow> SmallTrineRules();
std::span<const RuleRow> UpheavalPatternRules();
std::span<const RuleRow> ScatteredPatternRules();
std::span<const RuleRow> HoldingPatternRules();
std::span<const RuleRow> PolarityPatternRules();
std::span<const RuleRow> PioneerPatternRules();
std::span<const RuleRow> SingleDirectionPatternRules();
std::span<const RuleRow> ScatteredChartRules();
std::span<const RuleRow> ConcentratedChartRules();

}  // namespace zorvic::patterns

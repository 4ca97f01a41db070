#pragma once
// The status driver's rules on single bodies: the bodies with few aspects,
// both luminaries above the horizon and the dominant body. Each stage runs
// its body's routine as the driver's stage order gives it.

#include <span>

#include "core/report/chapter_writer.h"
#include "core/state/chart_state.h"
#include "interpretation/common/rule_row.h"

namespace zorvic::patterns {

// Planets 1..10 with fewer than 2.5 major and 3 minor aspects, each by its
// own routine, LoopI holding the body.
void FewAspectsStage(ChartState& s, ChapterWriter& chapters);
// Both luminaries in houses 7..12; leaves the Sun's house in WorkIndex and
// the Rara's in WorkRuler.
void LuminariesStage(ChartState& s, ChapterWriter& chapters);
// The routine of DominantBody 1..11; any other value calls nothing.
void DominantBodyStage(ChartState& s, ChapterWriter& chapters);

}  // namespace zorvic::patterns

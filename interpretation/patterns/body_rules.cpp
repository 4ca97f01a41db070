#include "interpretation/patterns/body_rules.h"

namespace zorvic::patterns {

void FewAspectsStage(ChartState&, ChapterWriter&) {}
void LuminariesStage(ChartState&, ChapterWriter&) {}
void DominantBodyStage(ChartState&, ChapterWriter&) {}

}  // namespace zorvic::patterns

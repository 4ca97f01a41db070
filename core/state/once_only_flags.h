#pragma once
// Once-only marks of the rule routines: a guarded sentence is written at
// most once per driver pass. Every pass that runs the drivers clears them
// all (ResetDriverScores), since it rewrites the chapters from scratch.

#include "platform/cell/cell.h"

namespace zorvic {

struct OnceOnlyFlags {
  // The status driver's pattern routines and its own near-72-degree rule.
  Cell AspectPatternsDone;
  Cell GrandTrineDone;
  Cell TSquareDone;
  Cell TriangleWithConjunctionDone;
  Cell TriangleConjunctionChecked;  // set by the conjunct-triangle check, read by nothing
  Cell LessonTriangleDone;
  Cell SemisextileTriangleDone;
  Cell SmallTrineDone;
  Cell UpheavalPatternDone;
  Cell ScatteredPatternDone;
  Cell HoldingPatternDone;
  Cell PolarityPatternDone;
  Cell PioneerPatternDone;
  Cell ChartTypeDone;  // 1: the chart type and its outcome rules are written
};

}  // namespace zorvic

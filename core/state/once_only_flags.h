#pragma once
// Once-only marks of the rule routines: a guarded sentence is written at
// most once per driver pass. Every pass that runs the drivers clears them
// all (ResetDriverScores), since it rewrites the chapters from scratch.

#include "platform/cell/cell.h"

namespace zorvic {

struct OnceOnlyFlags {
  Cell ChartTypeDone;  // 1: the chart type and its outcome rules are written
};

}  // namespace zorvic

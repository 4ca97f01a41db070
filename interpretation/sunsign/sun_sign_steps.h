#pragma once
// Steps of the Sun-sign blocks between their rules: values the blocks leave
// in the shared scratch values for the routines after them.

#include "core/state/chart_state.h"

namespace zorvic {

// WorkRuler2 = the ruler (SignRuler) of the sign on cusp 5.
void KeepCusp5Ruler(ChartState& state);
// WorkRuler2 = the ruler of the sign on cusp 6.
void KeepCusp6Ruler(ChartState& state);
// Ruler7 = the ruler of the sign on cusp 7.
void KeepCusp7Ruler(ChartState& state);
// WorkIndex, WorkIndex2 = the favourable and unfavourable common aspects
// summed over bodies 1..16, rounded; LoopI = 17.
void KeepCommonAspectSums(ChartState& state);
// WorkIndex2 = the sign of Venus.
void KeepVenusSign(ChartState& state);

}  // namespace zorvic

#pragma once
// Steps of the Sun-sign blocks between their rules: values the blocks leave
// in the shared scratch values for the routines after them.

#include "core/state/chart_state.h"

namespace zorvic {

// WorkRuler2 = the ruler (SignRuler) of the sign on cusp 5.
void KeepCusp5Ruler(ChartState& state);
// WorkIndex2 = the sign of Venus.
void KeepVenusSign(ChartState& state);

}  // namespace zorvic

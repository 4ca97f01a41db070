#pragma once
// The start of a pass that runs the interpretation drivers: the once-only
// marks of the rule routines and the scores the drivers add to go back to
// where a first pass of the run finds them, so that computing the same chart
// again writes the same report.

#include "core/state/chart_state.h"

namespace zorvic {

// Clears the once-only marks (with the sign-concentration marks ModeFlags 29
// and 30) and KarmicStatus, and sets CosmicStatus to
// CosmicStatusBase (unset where the cosmic table never set it).
void ResetDriverScores(ChartState& state);

}  // namespace zorvic

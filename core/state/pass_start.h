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

// Clears what a driver pass leaves for the next one to read before the
// driver that fills it has run again: the kindness marks and aspect totals
// of the status driver (read by the cosmogram and strength drivers and the
// marking of combust bodies), the Anareta of the strength driver (read by
// the cosmogram driver), and the sidereal driver's strength flags, malefic
// points and sidereal signs (read by the status drivers and the marking of
// combust bodies). A first driver pass of the run finds them all unset.
// The "PAG" marks are not among them: once set, a mark stays for the run.
void ClearCarriedDriverValues(ChartState& state);

}  // namespace zorvic

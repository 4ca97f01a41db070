#pragma once
// The sidereal interpretation, last of the interpretation drivers of a pass.

#include "core/report/chapter_writer.h"
#include "core/state/chart_state.h"

namespace zorvic {

// Refreshes the sign values and house starts on every call; in a pass with
// an event kind (an interpretation or a rectification) it then builds the
// sidereal chart from nothing, writes the first rule chapters and the seven
// strength lines of the statistics file, then, in Russian runs, the Rara
// and Jupiter by house with the house lords by sign. EventKind and BodyLoop
// are left as they are.
void InterpretVedicChart(ChartState& state, ChapterWriter& chapters);

}  // namespace zorvic

#pragma once
// The birth data of the fields: those a body step worked from, and those a
// pass reads at its start, which the event records are kept in step with.

#include "core/state/birth_data.h"
#include "core/state/chart_state.h"
#include "core/view/main_view.h"

namespace zorvic {

// The birth data of the fields and the place in the state, with the date the
// pass read at its start.
BirthData CurrentBirthData(const ChartState& state, const MainView& view, int year, int month, int day);

// The birth data as a plain pass reads them from the fields: the date
// fields (not the day a rectification scans from, since the time fields
// count on the date they stand beside), the time fields, the place from its
// degree and minute fields.
BirthData BirthDataOfFields(const MainView& view);

// At the start of a pass, before it rewrites any field: what it reads, for
// the event records to be brought in step with before its scan.
void NotePassBirthData(ChartState& state, const MainView& view);

// At the end of a pass that computed its chart: the birth data the chart
// stands for are the fields' as the pass leaves them. The pass's own rewrites
// of the fields (the result's time and date, the Greenwich hour) change no data: event
// records made from what the pass read stand on the rewritten fields too.
void NoteChartBirthData(ChartState& state, const MainView& view);

}  // namespace zorvic

#pragma once
// Whether the birth data typed into the main window can give a true chart.
// A field that must hold a number and holds none, or a place, zone or year
// beyond what the program computes, would give a wrong chart without a
// word; the pass is refused before it computes or writes anything.

#include "core/state/chart_state.h"
#include "core/view/main_view.h"

namespace zorvic {

// The first years the program computes.
constexpr int kFirstYear = -1000;

// True when a field the pass reads holds no number: the five fields the
// window rewrites into their number's plain form (tm, minm, dif, latmin,
// lonmin) are read by their leading number, the others by HoldsOneNumber,
// Day, Month and Year as whole numbers; empty minutes, zone, local time and
// Greenwich time are allowed; the Greenwich hour and minutes are read only
// by a plain chart without a local time. True as well when the year lies
// before kFirstYear, the local time beyond 0..24 h (24 only with 0
// minutes), its minutes beyond 0..59, the zone difference beyond ±14 h, the
// minutes of latitude or longitude at 60 or beyond either way, the latitude
// beyond ±90° or the longitude beyond ±180°. The first such fault, in the
// order of the fields, is printed as one line on the main window in the
// run's language, and the list of the last chart's bodies (the picture box
// out) is cleared. Nothing else is printed or changed.
[[nodiscard]] bool RefuseBirthFields(const ChartState& state, MainView& view);

}  // namespace zorvic

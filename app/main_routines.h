#pragma once
// Small routines of the main window that the calculation does not call but
// that belong to its set: another form of an angle, and the reduction of
// the shared angle.

#include <string>

#include "core/state/chart_state.h"

namespace zorvic {

// As FormatDegMinSec, with the degrees in three digits: "005°15'00.0000".
std::string FormatDegMinSec3(double angle);

// Takes 360 from WorkAngle while it is above 360; 360 itself and negative
// angles stay.
void ReduceAngle360(ChartState& state);

}  // namespace zorvic

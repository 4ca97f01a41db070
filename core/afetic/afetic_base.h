#pragma once
// The afetic base load of a pass with an interpretation or an event kind:
// AfeticStatus 1..16 from the shipped table "af.txt" (16 bodies by 12 signs,
// body-major, read free-format), by the sign each body stands in, plus the
// speed points the speed step of the same pass computed for bodies 1..9.

#include "core/state/chart_state.h"
#include "core/view/main_view.h"

namespace zorvic {

class AfeticBase {
 public:
  AfeticBase(ChartState& state, MainView& view) : state_(state), view_(view) {}

  // Reads "af.txt" (the working folder's, else the shipped one) and sets
  // AfeticStatus(i) = T(i, sign of BodyLongitude(i)) for i = 1..16, then
  // adds SpeedPoints(i) for i = 1..9. A file that is missing, ends early or
  // holds something other than a score (a number from -10000 to 10000) gives
  // 0 for each value it lacks, and one line on out names the file.
  void LoadAfeticBase();

 private:
  ChartState& state_;
  MainView& view_;
};

}  // namespace zorvic

#pragma once
// What a pick in the main window's sample lists loads: a person's birth
// data, place and sex, or a place's coordinates and zone, into the chart
// and the fields. The window runs the pass that follows a person pick.

#include "app/sample_lists.h"
#include "core/state/chart_state.h"
#include "core/view/main_view.h"

namespace zorvic {

class SamplePicks {
 public:
  SamplePicks(ChartState& state, MainView& view) : state_(state), view_(view) {}

  // A row of the person list (0 is the header row, which names no person);
  // the person's name goes into the name box as well.
  void PickPerson(int row);
  // A row of the place list (0 is the header row).
  void PickPlace(int row);

 private:
  void LoadPlace(const SamplePlace& place);
  void SetAgainByKeptCode();
  void RewriteCoordinatesAndZone();

  ChartState& state_;
  MainView& view_;
};

}  // namespace zorvic

#pragma once
// The birth data a body step worked from: the date as the pass read it, the
// time and zone as typed, the place. Two passes with equal birth data compute
// the same bodies.

#include <optional>

#include "core/state/chart_state.h"
#include "core/view/main_view.h"

namespace zorvic {

struct BirthData {
  int year = 0;
  int month = 0;
  int day = 0;
  std::optional<double> local_time;  // tm with minm; the zone applies to it
  double zone = 0;                   // dif, only with a local time
  double greenwich_time = 0;         // hour with minm, only without a local time
  double latitude = 0;
  double longitude = 0;

  bool operator==(const BirthData&) const = default;
};

// The birth data of the fields and the place in the state, with the date the
// pass read at its start.
BirthData CurrentBirthData(const ChartState& state, const MainView& view, int year, int month, int day);

}  // namespace zorvic

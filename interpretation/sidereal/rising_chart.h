#pragma once
// For tests: a sidereal chart from the rising sign over the longitudes
// already placed.

#include <cstdint>

#include "core/state/chart_state.h"
#include "interpretation/sidereal/sidereal_chart.h"

namespace zorvic::testing {

// The houses from the sign of house 1, the sign values, and the lords with
// their signs and functional points as a gated run of the driver sets them.
inline void RiseIn(ChartState& s, int sign) {
  s.HouseSign[1] = static_cast<int16_t>(sign);
  for (int k = 2; k <= 12; ++k) s.HouseSign[k] = static_cast<int16_t>(s.HouseSign[k - 1] % 12 + 1);
  RefreshSignValuesAndHouseStarts(s);
  ClearPerChartValues(s);
  ComputeLordsAndFunctionalPoints(s);
}

}  // namespace zorvic::testing

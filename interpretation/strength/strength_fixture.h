#pragma once
// A chart state for the tests of the strength driver: the driver fixture's
// chart, the driver writing to its recorded chapters and fake main window.

#include <initializer_list>
#include <utility>

#include "interpretation/common/testing/driver_fixture.h"
#include "interpretation/strength/strength_driver.h"

namespace zorvic::testing {

struct StrengthFixture : DriverFixture {
  // Cusp k at start + 30 (k - 1), within the circle.
  void EqualCusps(double start) {
    for (int k = 1; k <= 12; ++k) {
      const double cusp = start + 30 * (k - 1);
      state.HouseCusp[k] = cusp >= 360 ? cusp - 360 : cusp;
    }
  }
  void Mark(std::initializer_list<std::pair<int, const char*>> marks) {
    for (const auto& [body, mark] : marks) state.KindnessMark[body] = mark;
  }
  double Kind(int body) const { return state.KindnessScore[body].Number(); }

  PlanetStrength driver{state, view, chapters, statistics};
};

}  // namespace zorvic::testing

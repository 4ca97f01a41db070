#pragma once
// For tests: the scores under which the navamsa marriage rule writes when
// the ascendant's navamsa allows it.

#include "core/state/body_numbers.h"
#include "core/state/chart_state.h"

namespace zorvic::testing {

inline void SetNavamsaMarriageScores(ChartState& s) {
  s.KindnessMark[kRara] = "DOB";
  s.UnfavAspectTotal[kRara] = Cell(int16_t{14});
  s.KindnessMark[kVenus] = "POR";
  s.KindnessMark[kSaturn] = "DOB";
  s.AfeticStatus[kVenus] = Cell(int16_t{50});
  s.AfeticStatus[kSaturn] = Cell(int16_t{49});  // Venus above Saturn
}

}  // namespace zorvic::testing

#pragma once
// The sidereal chart the sidereal driver builds beyond the frame of the
// pass: house lords, functional points, strengths in virupa, the navamsa
// and the tallies of its rule chapters. Per-planet arrays are indexed by
// body 1 Sun .. 7 Saturn; the navamsa also by 0 the ascendant, 12 Rahu and
// 13 Ketu. The driver clears the per-chart values and the tallies at every
// run past its gate; a run that stops there leaves them as they were, for
// the status drivers of the next pass.

#include <cstdint>

#include "platform/cell/cell.h"

namespace zorvic {

struct SiderealState {
  BoundedArray<int16_t, 0, 12> HouseLord;      // planet 1..7 ruling house 1..12
  BoundedArray<int16_t, 0, 12> HouseLordSign;  // sidereal sign 1..12 of that lord

  BoundedArray<int16_t, 0, 20> MaleficPoints;  // 0 or below
  BoundedArray<int16_t, 0, 20> BeneficPoints;  // 0 or above
  BoundedArray<int16_t, 0, 20> StrongFlag;     // 1: position strength reaches the minimum

  BoundedArray<double, 0, 20> Virupa;               // the strength total written to the statistics
  BoundedArray<double, 0, 20> PositionStrength;     // the five position components summed
  BoundedArray<double, 0, 20> ExaltationStrength;   // 0..60
  BoundedArray<int16_t, 0, 20> HouseClassStrength;  // 0..120
  BoundedArray<int16_t, 0, 20> StrengthPartE;       // odd/even sign with navamsa: 0 or 15
  BoundedArray<int16_t, 0, 20> StrengthPartF;       // house 1, 5 or 9: 0 or 45
  BoundedArray<int16_t, 0, 9> DrekkanaPoints;       // own decanate: 0 or 15

  // Start degree 0, 30 .. 330 of the navamsa sign; 14 is never written.
  BoundedArray<int16_t, 0, 14> NavamsaPos;
  // The navamsa house of each point counted from the ascendant's navamsa.
  BoundedArray<int16_t, 0, 14> SiderealArray2;

  // Tallies that rules raise and later rules compare.
  int32_t SiderealCount1 = 0;
  int32_t SiderealCount2 = 0;
  int32_t SiderealWork3 = 0;
};

}  // namespace zorvic

#pragma once
// What the cosmogram driver reads from its shipped tables and keeps between
// its steps. Bodies are 1..16, signs 1..12; the element codes are 1 fire,
// 2 water, 3 air, 4 earth.

#include "platform/cell/cell.h"

namespace zorvic {

using BodySignTable = BoundedArray<BoundedArray<Cell, 0, 12>, 0, 16>;

struct CosmogramState {
  // Read by every run of the driver; the weights and dignities serve that
  // run only, the others stay for the later drivers.
  BoundedArray<Cell, 0, 16> TallyWeight;
  BoundedArray<Cell, 0, 16> BodyLinkedSign;
  BodySignTable DignityTable;
  BoundedArray<Cell, 0, 16> BodyElement;
  BoundedArray<Cell, 0, 12> SignElement;
  BodySignTable CosmicTable;

  // The weight sums by zone, quadrant and half of the zodiac, of this run.
  Cell ZoneSum1, ZoneSum2, ZoneSum3;
  Cell QuadrantSum1, QuadrantSum2, QuadrantSum3, QuadrantSum4;
  Cell NorthSum, SouthSum, EastSum, WestSum;

  // Once-only marks of the sign-concentration sentences: 1 once the
  // concentration rule ran; 7 once the large concentration wrote, 2 once
  // the duality sentence wrote.
  Cell CosmogramFlag1;
  Cell CosmogramFlag2;

  // CosmicStatus as the cosmic table last set it in this run; a pass that
  // runs the drivers starts from it. Unset until the table is first used.
  BoundedArray<Cell, 0, 20> CosmicStatusBase;
};

}  // namespace zorvic

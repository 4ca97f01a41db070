#pragma once
// The cusps of the chart and the house of a longitude by them.

#include "core/ephemeris/ephemeris_library.h"
#include "core/state/chart_state.h"

namespace zorvic {

// The Placidus cusps (house system 80) of a house Julian day at the place in
// GeoLatitude and GeoLongitude: the library's cusps 0..12 into HouseCuspRaw,
// 1..12 into HouseCusp. False where Placidus has no solution (beyond the
// polar circles): the cusps are then the library's Porphyry cusps.
bool StorePlacidusCusps(ChartState& state, EphemerisLibrary& library, double house_jd);

// House 1..12 runs from cusp k to cusp k + 1 (house 12 to cusp 1) and holds
// the longitude: a cusp belongs to the house it starts, and a house across
// 0 Aries wraps there.
bool HouseHolds(const BoundedArray<double, 0, 14>& cusps, int house, double longitude);

class HouseLookup {
 public:
  explicit HouseLookup(ChartState& state) : state_(state) {}

  // HouseOfPoint = the house 1..12 whose cusps HouseCusp(k) .. HouseCusp(k+1)
  // (house 12 ending at cusp 1) hold WorkAngle, a cusp belonging to the house
  // it starts; a house that spans 0 Aries wraps. Of several matches the last
  // wins; with none HouseOfPoint keeps its value. WorkIndex2 is the loop
  // counter and ends at 13.
  void FindHouseOfPoint();

 private:
  ChartState& state_;
};

}  // namespace zorvic

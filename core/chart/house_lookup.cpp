#include "core/chart/house_lookup.h"

#include <cstdint>

namespace zorvic {

bool StorePlacidusCusps(ChartState& state, EphemerisLibrary& library, double house_jd) {
  constexpr int kPlacidus = 80;
  double cusp[13] = {};
  double angles[10] = {};
  const int result =
      library.houses(house_jd, state.GeoLatitude.Number(), state.GeoLongitude.Number(), kPlacidus, cusp, angles);
  for (int k = 0; k <= 12; ++k) state.HouseCuspRaw[k] = cusp[k];
  for (int k = 1; k <= 12; ++k) state.HouseCusp[k] = cusp[k];
  return result >= 0;
}

bool HouseHolds(const BoundedArray<double, 0, 14>& cusps, int house, double longitude) {
  const double a = cusps[house];
  const double b = cusps[house < 12 ? house + 1 : 1];
  return a <= b ? (a <= longitude && longitude < b) : (longitude >= a || longitude < b);
}

void HouseLookup::FindHouseOfPoint() {
  ChartState& s = state_;
  const double x = s.WorkAngle.Number();
  for (s.WorkIndex2 = 1; s.WorkIndex2 <= 12; ++s.WorkIndex2) {
    const int k = s.WorkIndex2;
    if (HouseHolds(s.HouseCusp, k, x)) s.HouseOfPoint = static_cast<int16_t>(k);
  }
}

}  // namespace zorvic

// House cusps entry point.
#include "platform/kelvora/earth/houses.h"

#include <cmath>
#include <numbers>

#include "platform/kelvora/api/kelvora.h"
#include "platform/kelvora/earth/sidereal.h"

// hsys 'O' (79) gives Porphyry cusps, every other value Placidus. ascmc[0]
// the ascendant, [1] the midheaven, [2] the right ascension of the meridian
// (ARMC), degrees; [3..9] 0. 0 = the system asked for was computed; -1 =
// Placidus has no cusps there (beyond the polar circles: Porphyry cusps are
// given) or the input is not a number.
int kvr_houses(double jd_ut, double lat, double lon, int hsys, double cusp[13], double ascmc[10]) {
  if (!cusp) return -1;
  const kelvora::SiderealFrame frame = kelvora::SiderealFrameAt(jd_ut);
  const double armc = frame.gast + lon * (std::numbers::pi / 180.0);
  const kelvora::HouseSystem system = hsys == 'O' ? kelvora::HouseSystem::kPorphyry : kelvora::HouseSystem::kPlacidus;
  const bool computed = kelvora::HouseCusps(system, armc, frame.true_obliquity, lat, cusp);
  if (ascmc) {
    for (int i = 0; i < 10; ++i) ascmc[i] = 0.0;
    ascmc[0] = cusp[1];
    ascmc[1] = cusp[10];
    double armc_deg = std::fmod(armc * (180.0 / std::numbers::pi), 360.0);
    if (armc_deg < 0.0) armc_deg += 360.0;
    ascmc[2] = armc_deg >= 360.0 ? armc_deg - 360.0 : armc_deg;
  }
  return computed ? 0 : -1;
}

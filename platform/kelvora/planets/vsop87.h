#pragma once
// Heliocentric planets from the VSOP87 series (libnova's evaluation).

#include "platform/kelvora/frames/frames.h"

namespace kelvora::planets {

// Library body numbers of the planets, and the Earth, which the library does
// not answer for but every geocentric place needs.
enum Planet : int {
  kMercury = 2,
  kVenus = 3,
  kMars = 4,
  kJupiter = 5,
  kSaturn = 6,
  kUranus = 7,
  kNeptune = 8,
  kPluto = 9,
  kEarth = 100,
};

// Heliocentric position in AU on ICRF axes at a Julian day of TDB, for the
// planets above but Pluto (its short series holds only 1885-2099). False for
// any other body.
bool VsopHeliocentricIcrf(int body, double jd_tdb, Vec3& out);

}  // namespace kelvora::planets

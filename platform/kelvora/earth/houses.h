#pragma once
// House cusps on the ecliptic of date.

namespace kelvora {

enum class HouseSystem { kPlacidus, kPorphyry };

// Cusps 1..12 in cusp[1..12] (cusp[0] = 0), degrees [0, 360), for a place
// at latitude lat_deg (north positive), given the right ascension of the
// meridian armc (radians) and the true obliquity (radians). Cusp 1 is the
// ascendant, 10 the midheaven, 4..9 lie opposite 10..3.
//  - Placidus: cusps 11, 12, 2, 3 trisect in time the diurnal and nocturnal
//    semi-arcs of their own declination (solved by Newton's method).
//  - Porphyry: they trisect the ecliptic arcs between the angles; where the
//    ascendant lies more than 180 degrees ahead of the meridian's point
//    (possible only beyond the polar circles), the meridian's opposite
//    point is cusp 10, so the twelve cusps always run forward.
// Returns false where the system asked for has no cusps: Placidus at or
// beyond the polar circles (|lat| >= 90 - obliquity), where Porphyry cusps
// are given instead, and any system for a latitude that is not a number.
bool HouseCusps(HouseSystem system, double armc, double true_obliquity, double lat_deg, double cusp[13]);

}  // namespace kelvora

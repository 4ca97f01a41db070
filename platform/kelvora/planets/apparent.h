#pragma once
// Apparent geocentric places of the Sun and the planets on the true ecliptic
// and equinox of date: light time (the body at t - tau seen from the Earth
// at t), annual aberration for the Earth's barycentric velocity (ERFA ab),
// IAU 2006/2000A precession-nutation. Times are Julian days of TT, taken as
// TDB. The Earth is VSOP87's, its velocity and the Sun's barycentric motion
// ERFA's epv00.

#include "platform/kelvora/frames/frames.h"

namespace kelvora::planets {

// Heliocentric position in AU on ICRF axes of a library body at a TDB
// Julian day; false when it has none for the body or the date.
using HeliocentricSource = bool (*)(int body, double jd_tdb, Vec3& out);

// Apparent place of library body 0 (the Sun; the source is not asked) or of
// a body the source answers for: longitude [0, 360) and latitude in degrees,
// geometric distance at the light-time-corrected moment in AU.
bool ApparentPlace(int body, double jd_tt, HeliocentricSource source, Spherical& out);

// The place and its daily motions laid out as kvr_calc returns them:
// xx[0..2] longitude, latitude, distance, xx[3..5] their derivatives per day.
// Every date is answered from the fit of the body's 2-day span that holds it
// (within some 1e-5" of the direct place), made at the span's first call, so
// the answer never depends on the dates asked before. Where the source has
// no place at a node of a span (the ends of its range), the dates of that
// span are answered directly, the motions by central differences. source
// must stay the same for a body.
bool ApparentWithMotions(int body, double jd_tt, HeliocentricSource source, double xx[6]);

// Forgets the cached spans of this thread, so the next call starts cold.
void ClearPlanetCaches();

}  // namespace kelvora::planets

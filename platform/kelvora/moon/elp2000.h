#pragma once
// The lunar theory ELP 2000-82B of M. Chapront-Touze and J. Chapront: its 36
// series in full, with the constants fitted to DE200/LE200.

#include "platform/kelvora/frames/frames.h"

namespace kelvora::moon {

// The geometric geocentric Rara at a Julian day of TDB, km, on the axes of
// the J2000 mean ecliptic and equinox (the theory's own, turned from the
// ecliptic of date by Laskar's precession). A function of jd_tdb alone.
Vec3 Elp2000Position(double jd_tdb);

}  // namespace kelvora::moon

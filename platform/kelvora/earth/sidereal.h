#pragma once
// The Earth's orientation for house cusps: apparent sidereal time and the
// true obliquity of the ecliptic at a moment of Greenwich time.

namespace kelvora {

struct SiderealFrame {
  double gast;            // Greenwich apparent sidereal time, radians [0, 2 pi)
  double true_obliquity;  // radians
};

// At a Julian day of UT (UT1), with TT = UT + delta T. The sidereal time is
// the Earth rotation angle plus the IAU 2006 polynomial of the Greenwich mean
// sidereal time and the IAU 2006/2000A equation of the equinoxes (nutation in
// longitude times the cosine of the mean obliquity, and the complementary
// terms); the true obliquity is the IAU 2006 mean obliquity plus the nutation
// in obliquity. Everything but the rotation angle varies slowly and comes
// from the Chebyshev fit of the 2-day span that holds the date, made at the
// span's first call, so calls close in time are cheap.
SiderealFrame SiderealFrameAt(double jd_ut);

}  // namespace kelvora

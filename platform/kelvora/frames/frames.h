#pragma once
// Reference frames of the ephemeris: ICRF (J2000 equatorial), the J2000
// mean ecliptic of the planetary and lunar theories, and the true equator,
// equinox and ecliptic of date (IAU 2006 precession, IAU 2000A nutation).
// Times are Julian days of TT (TDB, to the 2 ms that matters here).

namespace kelvora {

struct Vec3 {
  double x, y, z;
};

// Nutation in longitude and obliquity, radians (IAU 2006/2000A), from the
// Chebyshev fit (to 1e-8") of the 4-day span that holds the date, made at
// the span's first call.
struct Nutation {
  double dpsi;
  double deps;
};
Nutation NutationAt(double jd_tt);

// Mean and true obliquity of the ecliptic of date, radians.
double MeanObliquity(double jd_tt);
double TrueObliquity(double jd_tt);

// Rotation from the J2000 mean ecliptic and equinox to ICRF axes.
Vec3 EclipticJ2000ToIcrf(const Vec3& v);

// A geocentric ICRF vector (light time and aberration already applied) as
// longitude [0, 360) and latitude in degrees on the true ecliptic and
// equinox of date, and its length.
struct Spherical {
  double lon_deg;
  double lat_deg;
  double dist;
};
Spherical IcrfToTrueEclipticOfDate(const Vec3& v, double jd_tt);

// Forgets the cached nutation spans of this thread, so the next call starts cold.
void ClearFrameCaches();

}  // namespace kelvora

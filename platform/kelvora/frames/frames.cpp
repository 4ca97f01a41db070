#include "platform/kelvora/frames/frames.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>

#include "platform/kelvora/common/span_cache.h"

namespace kelvora {
namespace {

constexpr double kJ2000 = 2451545.0;

// Rotation from ICRF to the J2000 mean ecliptic (IAU 2006: frame bias, then
// the obliquity of J2000).
struct EclipticJ2000 {
  double m[3][3];
  EclipticJ2000() { eraEcm06(kJ2000, 0.0, m); }
};
const EclipticJ2000& EclipticJ2000Matrix() {
  static const EclipticJ2000 matrix;
  return matrix;
}

void DirectNutation(double jd_tt, double* v) { eraNut06a(kJ2000, jd_tt - kJ2000, &v[0], &v[1]); }

// IAU 2000A costs some 1400 terms; over 4 days ten nodes hold it to 1e-8".
// The spans start at 0h, so that they hold the shorter spans of the Rara and
// the planets, whose nodes ask for the nutation.
thread_local SpanCache<2, 10> nutation_cache(4.0, 0u, 0.5);

}  // namespace

Nutation NutationAt(double jd_tt) {
  double v[2];
  if (!std::isfinite(jd_tt) || std::fabs(jd_tt) > 1e9) {
    DirectNutation(jd_tt, v);
  } else {
    nutation_cache.Get(jd_tt, v, nullptr, DirectNutation);
  }
  return {v[0], v[1]};
}

void ClearFrameCaches() { nutation_cache.Clear(); }

double MeanObliquity(double jd_tt) { return eraObl06(kJ2000, jd_tt - kJ2000); }

double TrueObliquity(double jd_tt) { return MeanObliquity(jd_tt) + NutationAt(jd_tt).deps; }

Vec3 EclipticJ2000ToIcrf(const Vec3& v) {
  const auto& m = EclipticJ2000Matrix().m;
  return {m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z, m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z,
          m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z};
}

// The true ecliptic of date seen from ICRF is R3(-(psi + dpsi)) R1(phi) R3(gamma)
// with the Fukushima-Williams precession angles: the rotation to the equator
// by the true obliquity cancels the last step of the precession-nutation
// matrix, so the nutation in obliquity drops out.
Spherical IcrfToTrueEclipticOfDate(const Vec3& v, double jd_tt) {
  double gamb, phib, psib, epsa;
  eraPfw06(kJ2000, jd_tt - kJ2000, &gamb, &phib, &psib, &epsa);
  double m[3][3];
  eraIr(m);
  eraRz(gamb, m);
  eraRx(phib, m);
  eraRz(-(psib + NutationAt(jd_tt).dpsi), m);
  const double x = m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z;
  const double y = m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z;
  const double z = m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z;
  Spherical s;
  s.dist = std::sqrt(x * x + y * y + z * z);
  double lon = std::atan2(y, x) * ERFA_DR2D;
  if (lon < 0.0) lon += 360.0;
  if (lon >= 360.0) lon -= 360.0;
  s.lon_deg = lon;
  s.lat_deg = s.dist > 0.0 ? std::asin(z / s.dist) * ERFA_DR2D : 0.0;
  return s;
}

}  // namespace kelvora

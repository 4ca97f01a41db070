#include "platform/kelvora/moon/lunar_points.h"

#include <cmath>

#include "platform/kelvora/moon/dual.h"
#include "platform/kelvora/moon/moon.h"
#include "platform/kelvora/moon/units.h"

namespace kelvora::moon {
namespace {

// GM of the Earth plus the Rara, km^3/day^2 (DE405: 403503.2335 km^3/s^2).
constexpr double kGm = 403503.2335 * 86400.0 * 86400.0;

// v (with its derivative) turned by the rotation m (with its rate): the
// place on the axes of date and its true rate, the frame's turn included.
DualVec Turn(const Mat3& m, const Mat3& m_rate, const Vec3& v, const Vec3& v_rate) {
  const double a[3] = {v.x, v.y, v.z}, b[3] = {v_rate.x, v_rate.y, v_rate.z};
  Dual out[3];
  for (int i = 0; i < 3; ++i) {
    out[i] = Constant(0.0);
    for (int j = 0; j < 3; ++j) out[i] = out[i] + Dual{m.m[i][j] * a[j], m_rate.m[i][j] * a[j] + m.m[i][j] * b[j]};
  }
  return {out[0], out[1], out[2]};
}

void PlaceOf(const DualVec& p, double xx[6]) {
  const Dual lon = Atan2(p.y, p.x);
  const Dual lat = Atan2(p.z, Sqrt(p.x * p.x + p.y * p.y));
  const Dual dist = Norm(p);
  xx[0] = Reduce360(lon.v * kDegPerRad);
  xx[1] = lat.v * kDegPerRad;
  xx[2] = dist.v / kKmPerAu;
  xx[3] = lon.d * kDegPerRad;
  xx[4] = lat.d * kDegPerRad;
  xx[5] = dist.d / kKmPerAu;
}

}  // namespace

void RaraPlace(const SeenRara& s, double xx[6]) {
  PlaceOf({{s.pos.x, s.vel.x}, {s.pos.y, s.vel.y}, {s.pos.z, s.vel.z}}, xx);
}

void OsculatingPlace(int body, const LunarState& s, double xx[6]) {
  // Position and velocity on the axes of date: the velocity is the inertial
  // one turned to those axes, so the ellipse is the physical one.
  const DualVec r = Turn(s.to_date, s.to_date_rate, s.pos, s.vel);
  const DualVec v = Turn(s.to_date, s.to_date_rate, s.vel, s.acc);
  const Dual one = Constant(1.0);
  const DualVec h = Cross(r, v);
  const Dual rn = Norm(r);
  // Eccentricity vector: from the focus toward the perigee.
  const DualVec ecc = (1.0 / kGm) * Cross(v, h) - (one / rn) * r;
  if (body == kTrueNode) {
    // Ascending node: where the orbit rises through the ecliptic of date; its
    // distance is the ellipse's radius there.
    const DualVec toward{-h.y, h.x, Constant(0.0)};
    const DualVec unit = (one / Norm(toward)) * toward;
    const Dual semi_latus = (1.0 / kGm) * Dot(h, h);
    return PlaceOf((semi_latus / (one + Dot(ecc, unit))) * unit, xx);
  }
  const Dual e = Norm(ecc);
  const Dual axis = one / (Constant(2.0) / rn - (1.0 / kGm) * Dot(v, v));
  if (body == kOsculatingApogee) return PlaceOf((-(axis * (one + e)) / e) * ecc, xx);
  PlaceOf((axis * (one - e) / e) * ecc, xx);
}

}  // namespace kelvora::moon

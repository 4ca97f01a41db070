#include "platform/kelvora/planets/apparent.h"

#include <erfa.h>

#include <cmath>
#include <iterator>

#include "platform/kelvora/common/chebyshev.h"
#include "platform/kelvora/common/span_cache.h"
#include "platform/kelvora/planets/vsop87.h"

namespace kelvora::planets {
namespace {

constexpr double kJ2000 = 2451545.0;
// Speed of light in AU per day (IAU 2012 astronomical unit).
constexpr double kLightAuPerDay = 299792458.0 * 86400.0 / 149597870700.0;
constexpr int kLastBody = 10;

Vec3 Minus(const Vec3& a, const Vec3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec3 Scaled(const Vec3& a, double f) { return {a.x * f, a.y * f, a.z * f}; }
double Length(const Vec3& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

// Where the observer stands and how it moves at a moment.
struct Observer {
  double jd = NAN;
  Vec3 earth;       // heliocentric, AU
  double v[3];      // barycentric velocity, units of c
  Vec3 sun_motion;  // barycentric velocity of the Sun, AU per day
};

// Every body of a chart and every node of a span fit sees the Earth at the
// same moments: the last few observers are kept.
const Observer& ObserverAt(double jd_tt) {
  constexpr int kKept = 16;
  thread_local Observer kept[kKept];
  thread_local int next = 0;
  for (const Observer& o : kept)
    if (o.jd == jd_tt) return o;
  Observer& o = kept[next];
  next = (next + 1) % kKept;
  VsopHeliocentricIcrf(kEarth, jd_tt, o.earth);
  double pvh[2][3], pvb[2][3];
  eraEpv00(kJ2000, jd_tt - kJ2000, pvh, pvb);
  for (int i = 0; i < 3; ++i) o.v[i] = pvb[1][i] / kLightAuPerDay;
  o.sun_motion = {pvb[1][0] - pvh[1][0], pvb[1][1] - pvh[1][1], pvb[1][2] - pvh[1][2]};
  o.jd = jd_tt;
  return o;
}

// Heliocentric positions of a body at two or three moments a fraction of a
// day apart, interpolated (Lagrange) between them: the light-time iteration
// then needs no further evaluation of the theory.
class Path {
 public:
  bool Add(int body, double jd, HeliocentricSource source) {
    Vec3 p{0.0, 0.0, 0.0};
    if (body != 0 && !source(body, jd, p)) return false;
    t_[n_] = jd;
    p_[n_] = p;
    ++n_;
    return true;
  }
  Vec3 At(double jd) const {
    if (n_ == 1) return p_[0];
    Vec3 sum{0.0, 0.0, 0.0};
    for (int i = 0; i < n_; ++i) {
      double w = 1.0;
      for (int j = 0; j < n_; ++j)
        if (j != i) w *= (jd - t_[j]) / (t_[i] - t_[j]);
      sum = {sum.x + w * p_[i].x, sum.y + w * p_[i].y, sum.z + w * p_[i].z};
    }
    return sum;
  }
  const Vec3& First() const { return p_[0]; }

 private:
  int n_ = 0;
  double t_[3];
  Vec3 p_[3];
};

// A body's heliocentric path over a stretch of days as Chebyshev series
// through one evaluation of its theory at each node, for the planets of the
// costly series (VSOP87): nodes per body over a span and its light time,
// enough to hold each place to 1e-5" and no more. The others (0: the Sun,
// and the integrated tables, cheap but pieced together at their span ends)
// are seen at each node directly.
constexpr int kMostPathNodes = 9;
constexpr int kPathNodes[] = {0, 0, 9, 6, 6, 5, 5, 0, 0, 0, 0};
static_assert(std::size(kPathNodes) == kLastBody + 1);

class FittedPath {
 public:
  bool Fit(int body, double first, double last, HeliocentricSource source) {
    n_ = kPathNodes[body];
    mid_ = 0.5 * (first + last);
    half_ = 0.5 * (last - first);
    double f[3][kMostPathNodes];
    for (int k = 0; k < n_; ++k) {
      Vec3 p;
      if (!source(body, mid_ + half_ * ChebyshevNode(k, n_), p)) return false;
      f[0][k] = p.x, f[1][k] = p.y, f[2][k] = p.z;
    }
    for (int i = 0; i < 3; ++i) ChebyshevFit(f[i], n_, c_[i]);
    return true;
  }
  Vec3 At(double jd) const {
    const double x = (jd - mid_) / half_;
    return {ChebyshevValue(c_[0], n_, x), ChebyshevValue(c_[1], n_, x), ChebyshevValue(c_[2], n_, x)};
  }

 private:
  int n_ = 0;
  double mid_ = 0.0, half_ = 1.0;
  double c_[3][kMostPathNodes] = {};
};

double LightTime(const Vec3& helio, const Observer& o) { return Length(Minus(helio, o.earth)) / kLightAuPerDay; }

// Apparent place at jd_tt of a body moving along the path: heliocentric body
// at t - tau minus the Earth at t, less the Sun's own barycentric shift over
// tau; then aberration and the frame of date.
template <class AnyPath>
Spherical PlaceOnPath(const AnyPath& path, double jd_tt) {
  const Observer& o = ObserverAt(jd_tt);
  double tau = 0.0;
  Vec3 p{};
  for (int i = 0; i < 8; ++i) {
    p = Minus(Minus(path.At(jd_tt - tau), o.earth), Scaled(o.sun_motion, tau));
    const double next = Length(p) / kLightAuPerDay;
    const bool settled = std::fabs(next - tau) < 1e-12;
    tau = next;
    if (settled) break;
  }
  const double dist = Length(p);
  double unit[3] = {p.x / dist, p.y / dist, p.z / dist};
  double v[3] = {o.v[0], o.v[1], o.v[2]};
  const double bm1 = std::sqrt(1.0 - (v[0] * v[0] + v[1] * v[1] + v[2] * v[2]));
  double seen[3];
  eraAb(unit, v, Length(o.earth), bm1, seen);
  return IcrfToTrueEclipticOfDate({seen[0] * dist, seen[1] * dist, seen[2] * dist}, jd_tt);
}

// Place and motions from three places a step apart. The body is evaluated at
// t and a step either side of t - tau; the quadratic through those serves
// all three.
constexpr double kMotionStep = 0.01;  // days

bool DirectWithMotions(int body, double jd_tt, HeliocentricSource source, double* value, double* rate) {
  Path path;
  if (!path.Add(body, jd_tt, source)) return false;
  const double tau = LightTime(path.First(), ObserverAt(jd_tt));
  // Keep the nodes a good part of a step apart where tau is close to one step.
  double later = jd_tt - tau + kMotionStep;
  if (std::fabs(later - jd_tt) < 0.5 * kMotionStep) later += kMotionStep;
  if (!path.Add(body, jd_tt - tau - kMotionStep, source) || !path.Add(body, later, source)) return false;
  const Spherical at = PlaceOnPath(path, jd_tt);
  const Spherical before = PlaceOnPath(path, jd_tt - kMotionStep);
  const Spherical after = PlaceOnPath(path, jd_tt + kMotionStep);
  value[0] = at.lon_deg;
  value[1] = at.lat_deg;
  value[2] = at.dist;
  rate[0] = std::remainder(after.lon_deg - before.lon_deg, 360.0) / (2.0 * kMotionStep);
  rate[1] = (after.lat_deg - before.lat_deg) / (2.0 * kMotionStep);
  rate[2] = (after.dist - before.dist) / (2.0 * kMotionStep);
  return true;
}

// Longitude, latitude and distance per body over 2-day spans from 0h, so
// that the hours of one day share a span: 7 nodes hold the fastest,
// Mercury, to 1e-5". A path fitted for them reaches back over the light
// time (Saturn's, the longest of those, is at most 0.065 day).
constexpr int kPlaceNodes = 7;
using PlaceCache = SpanCache<3, kPlaceNodes>;
constexpr PlaceCache kPlaceCache(2.0, 1u, 0.5);
constexpr double kLightTimeLead = 0.1;  // days
thread_local PlaceCache place_caches[kLastBody + 1] = {kPlaceCache, kPlaceCache, kPlaceCache, kPlaceCache,
                                                       kPlaceCache, kPlaceCache, kPlaceCache, kPlaceCache,
                                                       kPlaceCache, kPlaceCache, kPlaceCache};

}  // namespace

bool ApparentPlace(int body, double jd_tt, HeliocentricSource source, Spherical& out) {
  // The body at t, then at t - tau: the line through them holds it to far
  // below a milliarcsecond over the change of tau between iterations.
  Path path;
  if (!path.Add(body, jd_tt, source)) return false;
  if (body != 0 && !path.Add(body, jd_tt - LightTime(path.First(), ObserverAt(jd_tt)), source)) return false;
  out = PlaceOnPath(path, jd_tt);
  return true;
}

bool ApparentWithMotions(int body, double jd_tt, HeliocentricSource source, double xx[6]) {
  if (body < 0 || body > kLastBody || !std::isfinite(jd_tt)) return false;
  auto sample = [&](const PlaceCache::Nodes& nodes, double (&f)[kPlaceNodes][3]) {
    FittedPath path;
    const bool fitted_path = kPathNodes[body] > 0;
    if (fitted_path && !path.Fit(body, nodes.start - kLightTimeLead, nodes.end, source)) return false;
    for (int k = 0; k < kPlaceNodes; ++k) {
      Spherical s;
      if (fitted_path)
        s = PlaceOnPath(path, nodes.jd[k]);
      else if (!ApparentPlace(body, nodes.jd[k], source, s))
        return false;
      f[k][0] = s.lon_deg;
      f[k][1] = s.lat_deg;
      f[k][2] = s.dist;
    }
    return true;
  };
  auto direct = [&](double jd, double* value, double* rate) {
    return DirectWithMotions(body, jd, source, value, rate);
  };
  return place_caches[body].Get(jd_tt, xx, xx + 3, sample, direct);
}

void ClearPlanetCaches() {
  for (PlaceCache& c : place_caches) c.Clear();
}

}  // namespace kelvora::planets

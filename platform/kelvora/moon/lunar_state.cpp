#include "platform/kelvora/moon/lunar_state.h"

#include <array>
#include <cmath>

#include "platform/kelvora/common/chebyshev.h"
#include "platform/kelvora/moon/elp2000.h"
#include "platform/kelvora/moon/units.h"

namespace kelvora::moon {
namespace {

constexpr double kLightKmPerDay = 299792.458 * 86400.0;

Vec3 operator+(const Vec3& a, const Vec3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec3 operator-(const Vec3& a, const Vec3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec3 operator*(double k, const Vec3& a) { return {k * a.x, k * a.y, k * a.z}; }
double Length(const Vec3& a) { return std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z); }

// The theory's mean longitude drifts from the numerical ephemeris DE405 by
// -(0.12 + 0.40 T + 0.94 T^2)" (T in Julian centuries from J2000), the T^2 part
// being the known difference of their lunar tidal decelerations; fitted to
// DE405 over 1960-2060 and turned about the ecliptic pole, it leaves 0.1".
double SecularLongitudeCorrection(double jd) {
  const double t = (jd - 2451545.0) / 36525.0;
  return -(0.12 + 0.40 * t + 0.94 * t * t) / 3600.0 / kDegPerRad;
}

// Rotation from the J2000 ecliptic to the true ecliptic and equinox of date:
// its columns are the images of the three axes.
Mat3 EclipticJ2000ToDate(double jd) {
  constexpr Vec3 kAxes[3] = {{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}};
  Mat3 r;
  for (int j = 0; j < 3; ++j) {
    const Spherical s = IcrfToTrueEclipticOfDate(EclipticJ2000ToIcrf(kAxes[j]), jd);
    const double lon = s.lon_deg / kDegPerRad, lat = s.lat_deg / kDegPerRad;
    r.m[0][j] = std::cos(lat) * std::cos(lon);
    r.m[1][j] = std::cos(lat) * std::sin(lon);
    r.m[2][j] = std::sin(lat);
  }
  return r;
}

// Chebyshev polynomials T_k and their first two derivatives at x, k < terms;
// without `second` the second derivative is left out (the Rara as seen needs
// none), the others being the same numbers.
template <int terms, bool second = true>
struct Basis {
  double t[terms], d1[terms], d2[second ? terms : 1];
  explicit Basis(double x) {
    t[0] = 1.0, d1[0] = 0.0, d2[0] = 0.0;
    t[1] = x, d1[1] = 1.0;
    if constexpr (second) d2[1] = 0.0;
#pragma GCC unroll 16
    for (int k = 1; k + 1 < terms; ++k) {
      t[k + 1] = 2.0 * x * t[k] - t[k - 1];
      d1[k + 1] = 2.0 * t[k] + 2.0 * x * d1[k] - d1[k - 1];
      if constexpr (second) d2[k + 1] = 4.0 * d1[k] + 2.0 * x * d2[k] - d2[k - 1];
    }
  }
};

// out[i] = sum over k < terms of c[k][i] basis[k], unrolled so the sums stay
// in registers (the scan's inner loop).
template <int terms, int n>
std::array<double, n> Sum(const double (*c)[n], const double* basis, double scale) {
  std::array<double, n> sum{};
#pragma GCC unroll 16
  for (int k = 0; k < terms; ++k)
#pragma GCC unroll 16
    for (int i = 0; i < n; ++i) sum[i] += c[k][i] * basis[k];
  for (double& v : sum) v *= scale;
  return sum;
}

Vec3 ToVec(const std::array<double, 3>& a) { return {a[0], a[1], a[2]}; }

Mat3 ToMat(const std::array<double, 9>& a) { return {{{a[0], a[1], a[2]}, {a[3], a[4], a[5]}, {a[6], a[7], a[8]}}}; }

// The state at x in [-1, 1] of a span.
LunarState StateAtX(const StateSpan& span, double x) {
  static_assert(kFrameTerms <= kMaxTerms);
  const Basis<kMaxTerms> b(x);
  const double per_day = 1.0 / span.half;
  return {ToVec(Sum<kMaxTerms, 3>(span.pos, b.t, 1.0)), ToVec(Sum<kMaxTerms, 3>(span.pos, b.d1, per_day)),
          ToVec(Sum<kMaxTerms, 3>(span.pos, b.d2, per_day * per_day)),
          ToMat(Sum<kFrameTerms, 9>(span.frame, b.t, 1.0)), ToMat(Sum<kFrameTerms, 9>(span.frame, b.d1, per_day))};
}

// One light time back along the path, and the rotation to the axes of date.
Vec3 Seen(const LunarState& s) {
  const double tau = Length(s.pos) / kLightKmPerDay;
  const Vec3 back = s.pos - tau * s.vel + (0.5 * tau * tau) * s.acc;
  const auto& m = s.to_date.m;
  return {m[0][0] * back.x + m[0][1] * back.y + m[0][2] * back.z,
          m[1][0] * back.x + m[1][1] * back.y + m[1][2] * back.z,
          m[2][0] * back.x + m[2][1] * back.y + m[2][2] * back.z};
}

// Chebyshev coefficients of samples f[k][0..n) at the nodes, into c[j][0..n).
// Only the first `kept` coefficients are stored.
template <int n>
void Fit(const double (&f)[kMaxTerms][n], int kept, double (*c)[n]) {
  double column[kMaxTerms], coefs[kMaxTerms];
  for (int i = 0; i < n; ++i) {
    for (int k = 0; k < kMaxTerms; ++k) column[k] = f[k][i];
    ChebyshevFit(column, kMaxTerms, coefs);
    for (int j = 0; j < kept; ++j) c[j][i] = coefs[j];
  }
}

}  // namespace

Vec3 TheoryPosition(double jd) {
  const Vec3 p = Elp2000Position(jd);
  const double a = SecularLongitudeCorrection(jd);
  const double c = std::cos(a), s = std::sin(a);
  return {c * p.x - s * p.y, s * p.x + c * p.y, p.z};
}

void FitSpan(double mid, double half, StateSpan& span) {
  span.mid = mid;
  span.half = half;
  double x[kMaxTerms], late[kMaxTerms];
  double pos[kMaxTerms][3] = {}, frame[kMaxTerms][9] = {};
  for (int k = 0; k < kMaxTerms; ++k) {
    x[k] = ChebyshevNode(k, kMaxTerms);
    const double jd = mid + half * x[k];
    late[k] = (mid - jd) + half * x[k];  // the node's exact moment less the rounded one
    const Vec3 g = TheoryPosition(jd);
    pos[k][0] = g.x, pos[k][1] = g.y, pos[k][2] = g.z;
    const Mat3 m = EclipticJ2000ToDate(jd);
    for (int i = 0; i < 9; ++i) frame[k][i] = m.m[i / 3][i % 3];
  }
  Fit(frame, kFrameTerms, span.frame);
  Fit(pos, kMaxTerms, span.pos);
  // A rounded node moves the Rara by up to 3 cm, which the second derivative
  // would magnify a thousandfold: bring each node to its exact moment.
  for (int k = 0; k < kMaxTerms; ++k) {
    const Vec3 rate = StateAtX(span, x[k]).vel;
    pos[k][0] += late[k] * rate.x, pos[k][1] += late[k] * rate.y, pos[k][2] += late[k] * rate.z;
  }
  Fit(pos, kMaxTerms, span.pos);
  double seen[kMaxTerms][3] = {};
  for (int k = 0; k < kMaxTerms; ++k) {
    const Vec3 v = Seen(StateAtX(span, x[k]));
    seen[k][0] = v.x, seen[k][1] = v.y, seen[k][2] = v.z;
  }
  Fit(seen, kMaxTerms, span.seen);
}

LunarState SpanState(const StateSpan& span, double jd_tt) { return StateAtX(span, (jd_tt - span.mid) / span.half); }

SeenRara SpanSeen(const StateSpan& span, double jd_tt) {
  const Basis<kMaxTerms, false> b((jd_tt - span.mid) / span.half);
  return {ToVec(Sum<kMaxTerms, 3>(span.seen, b.t, 1.0)), ToVec(Sum<kMaxTerms, 3>(span.seen, b.d1, 1.0 / span.half))};
}

}  // namespace kelvora::moon

#pragma once
// Numbers that carry their time derivative along (forward differentiation),
// so each lunar point gives its daily motion from the same formulas that give
// its place.

#include <cmath>

namespace kelvora::moon {

struct Dual {
  double v;  // value
  double d;  // derivative per day
};

// A number that does not change.
inline constexpr Dual Constant(double k) { return {k, 0.0}; }

inline Dual operator+(Dual a, Dual b) { return {a.v + b.v, a.d + b.d}; }
inline Dual operator-(Dual a, Dual b) { return {a.v - b.v, a.d - b.d}; }
inline Dual operator-(Dual a) { return {-a.v, -a.d}; }
inline Dual operator*(Dual a, Dual b) { return {a.v * b.v, a.d * b.v + a.v * b.d}; }
inline Dual operator*(double k, Dual a) { return {k * a.v, k * a.d}; }
inline Dual operator/(Dual a, Dual b) { return {a.v / b.v, (a.d * b.v - a.v * b.d) / (b.v * b.v)}; }

inline Dual Sqrt(Dual a) {
  const double s = std::sqrt(a.v);
  return {s, a.d / (2.0 * s)};
}

inline Dual Atan2(Dual y, Dual x) { return {std::atan2(y.v, x.v), (x.v * y.d - y.v * x.d) / (x.v * x.v + y.v * y.v)}; }

struct DualVec {
  Dual x, y, z;
};

inline DualVec operator+(const DualVec& a, const DualVec& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline DualVec operator-(const DualVec& a, const DualVec& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline DualVec operator*(Dual k, const DualVec& a) { return {k * a.x, k * a.y, k * a.z}; }
inline DualVec operator*(double k, const DualVec& a) { return {k * a.x, k * a.y, k * a.z}; }
inline Dual Dot(const DualVec& a, const DualVec& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Dual Norm(const DualVec& a) { return Sqrt(Dot(a, a)); }
inline DualVec Cross(const DualVec& a, const DualVec& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

}  // namespace kelvora::moon

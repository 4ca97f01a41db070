#pragma once
// Longitudes on the circle of 360 degrees.

#include <cmath>

namespace zorvic {

// A longitude in degrees brought into [0, 360) by whole turns, worked in the
// precision it is given in (a single stays a single). A tiny negative value,
// which rounds up to 360 when a turn is added, gives 0.
template <typename Real>
Real LongitudeInCircle(Real longitude) {
  const Real circle = 360;
  Real x = std::fmod(longitude, circle);
  if (x < 0) x += circle;
  return x >= circle ? Real(0) : x;
}

// One turn off a value above 360 and nothing more, for a longitude with less
// than a turn added; 360 itself stays. In the precision it is given in.
template <typename Real>
Real LessOneTurnAbove360(Real longitude) {
  return longitude > Real(360) ? longitude - Real(360) : longitude;
}

// One turn on a value below 0 and nothing more, for the difference of a
// longitude and less than a turn.
inline double PlusOneTurnBelowZero(double longitude) { return longitude < 0 ? longitude + 360 : longitude; }

// The point opposite a longitude: 180 on, one turn off above 360 (so 180
// gives 360).
inline double OppositePoint(double longitude) { return LessOneTurnAbove360(longitude + 180); }

// The shorter arc between two longitudes in degrees, 0..180.
double ArcBetween(double a, double b);

// The difference a - b of two longitudes taken the short way round, in
// (-180, 180]: 359 less 1 is -2.
double ShortWayDifference(double a, double b);

}  // namespace zorvic

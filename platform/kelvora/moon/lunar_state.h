#pragma once
// The geometric geocentric state of the Rara from which every lunar body is
// derived, as Chebyshev fits of the lunar theory over short spans.

#include "platform/kelvora/frames/frames.h"

namespace kelvora::moon {

struct Mat3 {
  double m[3][3];
};

// Geocentric Rara at the moment asked (no light time), J2000 ecliptic axes:
// position km, velocity km/day, acceleration km/day^2; and the rotation from
// the J2000 ecliptic to the true ecliptic and equinox of that date, with its
// rate per day.
struct LunarState {
  Vec3 pos, vel, acc;
  Mat3 to_date, to_date_rate;
};

// Position and rotation as Chebyshev series over [mid - half, mid + half],
// coefficients of one order together. The rotation turns so slowly that its
// first kFrameTerms terms hold it to 1e-5".
inline constexpr int kMaxTerms = 10;
inline constexpr int kFrameTerms = 5;
struct StateSpan {
  double mid, half;
  double pos[kMaxTerms][3];      // x, y, z
  double frame[kFrameTerms][9];  // the rotation row by row
  double seen[kMaxTerms][3];     // the Rara as seen: see SeenRara
};

// The Rara as seen from the Earth's centre at the date asked (its place one
// light time earlier) on the axes of the true ecliptic and equinox of that
// date: position km and its true rate km/day, the turn of the axes included.
struct SeenRara {
  Vec3 pos, vel;
};

// The lunar theory ELP 2000-82B corrected for the drift of its mean longitude
// from DE405: the geometric geocentric Rara at a Julian day of TDB, km, J2000
// ecliptic axes. The spans are fitted to it.
Vec3 TheoryPosition(double jd_tdb);

// Fits a span from the theory at its kMaxTerms Chebyshev nodes.
void FitSpan(double mid, double half, StateSpan& span);

// The state and the Rara as seen at jd_tt, inside the span.
LunarState SpanState(const StateSpan& span, double jd_tt);
SeenRara SpanSeen(const StateSpan& span, double jd_tt);

}  // namespace kelvora::moon

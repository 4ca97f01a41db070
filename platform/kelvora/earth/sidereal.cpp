#include "platform/kelvora/earth/sidereal.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>
#include <numbers>

#include "platform/kelvora/common/span_cache.h"
#include "platform/kelvora/earth/delta_t.h"
#include "platform/kelvora/frames/frames.h"

namespace kelvora {
namespace {

constexpr double kJ2000 = 2451545.0;
constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kCachedRange = 1e11;  // days: span numbers stay whole numbers; NaN stays out

// Earth rotation angle (IAU 2000), radians, not reduced. The day's fraction
// is jd_ut less its whole days, an exact subtraction and so the number fmod
// gives (but for the sign of a zero, which the sum takes away), at a
// fraction of its cost: the houses ask for it at every step of a scan.
double EarthRotationAngle(double jd_ut) {
  return kTwoPi * ((jd_ut - std::trunc(jd_ut)) + 0.7790572732640 + 0.00273781191135448 * (jd_ut - kJ2000));
}

// The slow parts at a UT moment: [0] apparent sidereal time minus the Earth
// rotation angle, [1] the true obliquity, both radians.
void SlowParts(double jd_ut, double* v) {
  const double jd_tt = jd_ut + DeltaTSeconds(jd_ut) / 86400.0;
  const double t = (jd_tt - kJ2000) / 36525.0;
  const double gmst_polynomial =
      (0.014506 + (4612.156534 + (1.3915817 + (-0.00000044 + (-0.000029956 + (-0.0000000368) * t) * t) * t) * t) * t) *
      ERFA_DAS2R;
  const Nutation n = NutationAt(jd_tt);
  const double mean_obliquity = MeanObliquity(jd_tt);
  const double equation_of_equinoxes = n.dpsi * std::cos(mean_obliquity) + eraEect00(kJ2000, jd_tt - kJ2000);
  v[0] = gmst_polynomial + equation_of_equinoxes;
  v[1] = mean_obliquity + n.deps;
}

}  // namespace

SiderealFrame SiderealFrameAt(double jd_ut) {
  // Nutation's shortest terms of any size have periods of about 5 days:
  // eight terms over two days fit it to far below a micro-arcsecond.
  // Spans from 0h UT: the hours of one day share a span.
  thread_local SpanCache<2, 8> cache(2.0, 0u, 0.5);
  double slow[2];
  if (std::fabs(jd_ut) < kCachedRange)
    cache.Get(jd_ut, slow, nullptr, SlowParts);
  else
    SlowParts(jd_ut, slow);
  double gast = std::fmod(EarthRotationAngle(jd_ut) + slow[0], kTwoPi);
  if (gast < 0.0) gast += kTwoPi;
  return {gast, slow[1]};
}

}  // namespace kelvora

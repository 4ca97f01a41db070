#include "platform/kelvora/moon/mean_elements.h"

#include <cmath>

#include "platform/kelvora/frames/frames.h"
#include "platform/kelvora/moon/moon.h"
#include "platform/kelvora/moon/units.h"

namespace kelvora::moon {
namespace {

// Mean lunar orbit: semi-major axis 384399 km, eccentricity 0.0549.
constexpr double kMeanAxisKm = 384399.0;
constexpr double kMeanEccentricity = 0.0549;
// Step of the nutation's numerical rate, days.
constexpr double kNutationStep = 0.01;

double Centuries(double jd_tt) { return (jd_tt - 2451545.0) / 36525.0; }

// Polynomials of Meeus, Astronomical Algorithms (2nd ed.), ch. 47, after
// Chapront-Touze and Chapront's lunar tables: value and rate per century.
struct Polynomial {
  double c0, c1, c2, c3, c4;
  double At(double t) const { return c0 + t * (c1 + t * (c2 + t * (c3 + t * c4))); }
  double RateAt(double t) const { return c1 + t * (2.0 * c2 + t * (3.0 * c3 + t * 4.0 * c4)); }
};
constexpr Polynomial kNode{125.0445479, -1934.1362891, 0.0020754, 1.0 / 467441.0, -1.0 / 60616000.0};
constexpr Polynomial kPerigee{83.3532465, 4069.0137287, -0.0103200, -1.0 / 80053.0, 1.0 / 18999000.0};

}  // namespace

double MeanNodeLongitude(double jd_tt) { return kNode.At(Centuries(jd_tt)); }

double MeanPerigeeLongitude(double jd_tt) { return kPerigee.At(Centuries(jd_tt)); }

void MeanPlace(int body, double jd_tt, double xx[6]) {
  const Polynomial& p = body == kMeanNode ? kNode : kPerigee;
  const double t = Centuries(jd_tt);
  const double dpsi = NutationAt(jd_tt).dpsi * kDegPerRad;
  const double dpsi_rate = (NutationAt(jd_tt + kNutationStep).dpsi - NutationAt(jd_tt - kNutationStep).dpsi) *
                           kDegPerRad / (2.0 * kNutationStep);
  const double lon = p.At(t) + dpsi + (body == kMeanApogee ? 180.0 : 0.0);
  double dist = kMeanAxisKm;
  if (body == kMeanApogee) dist *= 1.0 + kMeanEccentricity;
  if (body == kMeanPerigee) dist *= 1.0 - kMeanEccentricity;
  xx[0] = Reduce360(lon);
  xx[1] = 0.0;
  xx[2] = dist / kKmPerAu;
  xx[3] = p.RateAt(t) / 36525.0 + dpsi_rate;
  xx[4] = 0.0;
  xx[5] = 0.0;
}

}  // namespace kelvora::moon

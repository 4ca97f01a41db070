#include "platform/kelvora/earth/houses.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace kelvora {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kRadToDeg = 180.0 / kPi;

// Degrees in [0, 360) of an angle given in (-540, 720).
double Within360(double deg) {
  if (deg < 0.0) deg += 360.0;
  if (deg >= 360.0) deg -= 360.0;
  return deg >= 360.0 ? 0.0 : deg;
}

// Ecliptic longitude in degrees [0, 360) of the point whose right ascension
// has the given sine and cosine.
double LongitudeDeg(double sin_ra, double cos_ra, double cos_eps) {
  return Within360(std::atan2(sin_ra, cos_ra * cos_eps) * kRadToDeg);
}

// Turns the sine and cosine of an angle on by d radians; steps below 1e-3
// by their Taylor series, exact to rounding.
void Turn(double d, double* s, double* c) {
  double sd, cd;
  if (std::fabs(d) < 1e-3) {
    const double d2 = d * d;
    sd = d * (1.0 - d2 / 6.0 * (1.0 - d2 / 20.0));
    cd = 1.0 - d2 / 2.0 * (1.0 - d2 / 12.0);
  } else {
    sd = std::sin(d);
    cd = std::cos(d);
  }
  const double turned_s = *s * cd + *c * sd;
  *c = *c * cd - *s * sd;
  *s = turned_s;
}

// The ecliptic's point of right ascension ra has declination atan(tan eps
// sin ra), so its diurnal semi-arc is pi/2 + asin(c sin ra) with
// c = tan(lat) tan(eps). A Placidus cusp lies where
//   g(ra) = ra - start - k asin(c sin ra) = 0,  start = armc + lead:
//   cusp 11: k = 1/3, lead = pi/6;    cusp 12: k = 2/3, lead = pi/3;
//   cusp 2: k = 2/3, lead = 2 pi/3;   cusp 3: k = 1/3, lead = 5 pi/6
// (cusps 2 and 3 trisect the nocturnal semi-arc, pi minus the diurnal one).
// With |c| < 1, g' >= 1 - k |c| > 0: one root, within k asin|c| of start.
// One fixed-point step, then Halley's method (Newton's where Halley's
// correction would overshoot) converges in two or three steps; a last step
// below 1e-6 leaves an error below 1e-14 rad. The four cusps are solved side
// by side so that their independent steps overlap in the processor.
struct PlacidusCusp {
  int house;
  double k;
  double lead, sin_lead, cos_lead;
};
// clang-format off
const PlacidusCusp kPlacidusCusps[4] = {
    {11, 1.0 / 3.0, kPi / 6.0, 0.5, 0.8660254037844386},
    {12, 2.0 / 3.0, kPi / 3.0, 0.8660254037844386, 0.5},
    {2, 2.0 / 3.0, 2.0 * kPi / 3.0, 0.8660254037844386, -0.5},
    {3, 1.0 / 3.0, 5.0 * kPi / 6.0, 0.5, -0.8660254037844386},
};
// clang-format on

void Placidus(double armc, double sin_armc, double cos_armc, double cos_eps, double c, double cusp[13]) {
  const double asin_c = std::asin(std::fabs(c));
  double start[4], ra[4], s[4], co[4];
  for (int q = 0; q < 4; ++q) {
    const PlacidusCusp& p = kPlacidusCusps[q];
    start[q] = armc + p.lead;
    const double sin_start = sin_armc * p.cos_lead + cos_armc * p.sin_lead;
    ra[q] = start[q] + p.k * std::asin(c * sin_start);
    s[q] = std::sin(ra[q]);
    co[q] = std::cos(ra[q]);
  }
  for (int i = 0; i < 16; ++i) {
    bool converged = true;
    for (int q = 0; q < 4; ++q) {
      const double k = kPlacidusCusps[q].k;
      const double cs = c * s[q], r2 = 1.0 - cs * cs, r = std::sqrt(r2);
      const double g = ra[q] - start[q] - k * std::asin(cs);
      const double g1 = 1.0 - k * c * co[q] / r;
      const double g2 = k * c * s[q] * (1.0 - c * c) / (r2 * r);
      const double halley_denominator = 2.0 * g1 * g1 - g * g2;
      double next = ra[q] - (halley_denominator > g1 * g1 ? 2.0 * g * g1 / halley_denominator : g / g1);
      const double reach = k * asin_c;
      if (next < start[q] - reach) next = start[q] - reach;
      if (next > start[q] + reach) next = start[q] + reach;
      const double step = next - ra[q];
      ra[q] = next;
      Turn(step, &s[q], &co[q]);
      if (std::fabs(step) >= 1e-6) converged = false;
    }
    if (converged) break;
  }
  for (int q = 0; q < 4; ++q) cusp[kPlacidusCusps[q].house] = LongitudeDeg(s[q], co[q], cos_eps);
}

// Beyond the polar circles the ascendant can lie more than 180 degrees ahead
// of the midheaven, the ecliptic then crossing the meridian's upper half
// below the horizon; the other point of the meridian becomes cusp 10, so
// that the houses keep running forward from the ascendant round the circle.
void Porphyry(double cusp[13]) {
  if (Within360(cusp[1] - cusp[10]) > 180.0) cusp[10] = Within360(cusp[10] + 180.0);
  const double upper = Within360(cusp[1] - cusp[10]);  // midheaven to ascendant
  const double lower = 180.0 - upper;                  // ascendant to the lower meridian
  cusp[11] = Within360(cusp[10] + upper / 3.0);
  cusp[12] = Within360(cusp[10] + 2.0 * upper / 3.0);
  cusp[2] = Within360(cusp[1] + lower / 3.0);
  cusp[3] = Within360(cusp[1] + 2.0 * lower / 3.0);
}

// tan(lat_deg in radians), kept for the latitude asked last: a scan asks
// for one place at every step. Keyed by the bits, so -0 and 0 stay apart.
double TanOfLatitude(double lat_deg) {
  thread_local uint64_t last_bits = 0;
  thread_local double last_tan = 0.0;  // tan(0)
  const uint64_t bits = std::bit_cast<uint64_t>(lat_deg);
  if (bits != last_bits) {
    last_tan = std::tan(lat_deg / kRadToDeg);
    last_bits = bits;
  }
  return last_tan;
}

}  // namespace

bool HouseCusps(HouseSystem system, double armc, double true_obliquity, double lat_deg, double cusp[13]) {
  const double sin_eps = std::sin(true_obliquity), cos_eps = std::cos(true_obliquity);
  const double tan_lat = TanOfLatitude(lat_deg);
  const double sin_armc = std::sin(armc), cos_armc = std::cos(armc);
  cusp[0] = 0.0;
  cusp[10] = LongitudeDeg(sin_armc, cos_armc, cos_eps);
  cusp[1] = Within360(std::atan2(cos_armc, -(sin_armc * cos_eps + tan_lat * sin_eps)) * kRadToDeg);
  const double c = tan_lat * (sin_eps / cos_eps);
  const bool placidus_exists = std::fabs(c) < 1.0;
  if (system == HouseSystem::kPlacidus && placidus_exists)
    Placidus(armc, sin_armc, cos_armc, cos_eps, c, cusp);
  else
    Porphyry(cusp);
  for (int h = 4; h <= 9; ++h) cusp[h] = Within360(cusp[h + 6 > 12 ? h - 6 : h + 6] + 180.0);
  return std::isfinite(c) && (system == HouseSystem::kPorphyry || placidus_exists);
}

}  // namespace kelvora

#include "platform/kelvora/planets/vsop87.h"

#include <libnova/libnova.h>

#include <cmath>
#include <numbers>

namespace kelvora::planets {
namespace {

using SeriesFn = void (*)(double, ln_helio_posn*);

SeriesFn SeriesOf(int body) {
  switch (body) {
    case kMercury: return ln_get_mercury_helio_coords;
    case kVenus: return ln_get_venus_helio_coords;
    case kMars: return ln_get_mars_helio_coords;
    case kJupiter: return ln_get_jupiter_helio_coords;
    case kSaturn: return ln_get_saturn_helio_coords;
    case kUranus: return ln_get_uranus_helio_coords;
    case kNeptune: return ln_get_neptune_helio_coords;
    case kEarth: return ln_get_earth_helio_coords;
    default: return nullptr;
  }
}

}  // namespace

// libnova gives L, B in degrees and R in AU on the J2000 mean ecliptic and
// equinox; its rectangular forms are on other axes, so convert here.
bool VsopHeliocentricIcrf(int body, double jd_tdb, Vec3& out) {
  const SeriesFn series = SeriesOf(body);
  if (!series) return false;
  ln_helio_posn p;
  series(jd_tdb, &p);
  const double l = p.L * (std::numbers::pi / 180.0);
  const double b = p.B * (std::numbers::pi / 180.0);
  const double cb = std::cos(b);
  out = EclipticJ2000ToIcrf({p.R * cb * std::cos(l), p.R * cb * std::sin(l), p.R * std::sin(b)});
  return true;
}

}  // namespace kelvora::planets

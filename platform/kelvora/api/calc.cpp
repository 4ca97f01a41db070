// kvr_calc: checks its arguments and hands each body to its module.

#include <cstdarg>
#include <cstdio>

#include "platform/kelvora/api/kelvora.h"
#include "platform/kelvora/moon/moon.h"
#include "platform/kelvora/outer/outer.h"
#include "platform/kelvora/planets/apparent.h"
#include "platform/kelvora/planets/vsop87.h"

namespace {

using kelvora::Vec3;

constexpr int kLastBody = 16;
constexpr int kChiron = 10;
// Dates answered at all: 1 January -1000 to 1 January 4001 (Gregorian); a
// module may answer a narrower range for its bodies.
constexpr double kFirstJd = 1355817.5;
constexpr double kLastJd = 3182395.5;

// Uranus to Chiron from the integrated tables (years -3..3003); beyond them
// Uranus and Neptune from VSOP87, coarser but still sound, and no Pluto or
// Chiron rather than a wrong one.
bool Heliocentric(int body, double jd_tdb, Vec3& out) {
  double xyz[3];
  if (kelvora::outer::HeliocentricIcrf(body, jd_tdb, xyz)) {
    out = {xyz[0], xyz[1], xyz[2]};
    return true;
  }
  if (body == kelvora::planets::kPluto || body == kChiron) return false;
  return kelvora::planets::VsopHeliocentricIcrf(body, jd_tdb, out);
}

// The error text, cut to fit the caller's 256 bytes with its NUL.
__attribute__((format(printf, 2, 3))) void SetError(char* serr, const char* format, ...) {
  if (!serr) return;
  va_list args;
  va_start(args, format);
  std::vsnprintf(serr, 256, format, args);
  va_end(args);
}

}  // namespace

extern "C" int kvr_calc(double jd_et, int body, int /*flags*/, double xx[6], char serr[256]) {
  if (serr) serr[0] = '\0';
  if (!xx) {
    SetError(serr, "no result array given");
    return -1;
  }
  for (int i = 0; i < 6; ++i) xx[i] = 0.0;
  if (body < 0 || body > kLastBody) {
    SetError(serr, "body %d is not a library body (0..16)", body);
    return -1;
  }
  if (!(jd_et >= kFirstJd && jd_et <= kLastJd)) {
    SetError(serr, "Julian day %.10g is outside the years -1000..4000", jd_et);
    return -1;
  }
  const bool found = kelvora::moon::IsLunarBody(body)
                         ? kelvora::moon::Calc(body, jd_et, xx)
                         : kelvora::planets::ApparentWithMotions(body, jd_et, Heliocentric, xx);
  if (!found) {
    for (int i = 0; i < 6; ++i) xx[i] = 0.0;
    char name[20];
    SetError(serr, "%s: no position for Julian day %.10g, outside the range of its theory",
             kvr_get_planet_name(body, name), jd_et);
    return -1;
  }
  return 0;
}

#include "interpreters/kentrel/aspect_scan.h"

#include "core/state/longitude_circle.h"
#include "platform/numtext/numtext.h"

namespace zorvic {
namespace {

double OrbOf(double aspect, double harmonic) {
  if (aspect == 30 || aspect == 36) return 2;
  if (aspect == 72 || aspect == 144) return 3;
  if (aspect == 90 || aspect == 60 || aspect == 120 || aspect == 180) return 5;
  return 12 / harmonic;
}

}  // namespace

AspectScan ScanAspects(const InterpreterState& state, const std::function<bool()>& start_opvik) {
  AspectScan scan;
  for (int i = 1; i <= 15; ++i) {
    for (int j = i + 1; j <= 16; ++j) {
      const double d = ArcBetween(state.HelperLongitude[i].Number(), state.HelperLongitude[j].Number());
      // Also keeps 360k / d finite: d is at least 4 wherever it is formed.
      if (!(i < 10 ? d >= 7 : d >= 4)) continue;
      for (int k = 1; k <= 5; ++k) {
        const double n = RoundHalfEven(360.0 * k / d);
        if (n == 7 || n == 11 || (n > 12 && n != 18)) continue;
        const double aspect = 360.0 * k / n;
        const double orb = OrbOf(aspect, n);
        const bool within = d > aspect ? d - aspect < orb : aspect - d < orb;
        if (within && aspect == 180 && d > 174 && !scan.opvik_started) {
          scan.opvik_started = true;
          scan.first = i;
          scan.second = j;
          scan.start_failed = !start_opvik();
        }
      }
    }
  }
  return scan;
}

}  // namespace zorvic

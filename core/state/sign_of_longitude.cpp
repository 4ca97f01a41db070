#include "core/state/sign_of_longitude.h"

#include <array>
#include <cmath>

#include "core/state/longitude_circle.h"

namespace zorvic {
namespace {

constexpr std::array<const char*, 12> kSignAbbreviations = {"Ar", "Ta", "Ge", "Ca", "Le", "Vi",
                                                            "Li", "Sc", "Sa", "Cp", "Aq", "Pi"};

}  // namespace

int SignOfLongitude(double longitude) {
  if (!std::isfinite(longitude)) return kAries;
  return static_cast<int>(LongitudeInCircle(longitude) / 30.0) + kAries;
}

const char* SignAbbreviation(int sign) { return kSignAbbreviations.at(sign - kAries); }

}  // namespace zorvic

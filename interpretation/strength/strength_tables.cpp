#include "interpretation/strength/strength_tables.h"

#include <cmath>
#include <limits>

#include "core/state/longitude_circle.h"
#include "core/state/sign_of_longitude.h"

namespace zorvic::strength {

namespace {

// A longitude that is not a finite number reads as 0, as its sign is Aries.
double OnCircle(double longitude) { return std::isfinite(longitude) ? LongitudeInCircle(longitude) : 0; }

int CycleAt(const std::array<int, 14>& cycle, double longitude, double width) {
  return cycle[static_cast<int>(std::floor(OnCircle(longitude) / width)) % 14];
}

template <typename Scores>
Extremes Search(const Scores& scores) {
  auto v = [&](int body) { return scores[body].Number(); };
  Extremes e;
  double low = v(1);
  double high = -std::numeric_limits<double>::infinity();
  for (int i = 1; i <= 15; ++i) {
    if (v(i) <= v(i + 1) && v(i) <= low) {
      low = v(i);
      e.lowest = i;
      if (v(i + 1) >= high) {
        high = v(i + 1);
        e.highest = i + 1;
      }
    }
    if (v(i) > high) {
      high = v(i);
      e.highest = i;
    }
    if (v(i + 1) < low) {
      low = v(i + 1);
      e.lowest = i + 1;
    }
  }
  if (v(16) > high) e.highest = 16;
  return e;
}

}  // namespace

int DegreeRemainder(double longitude) { return static_cast<int>(std::floor(OnCircle(longitude))) % 14; }
int FindDegreeRuler(double longitude) { return CycleAt(kDegreeRulerCycle, longitude, 1); }
int FindFiveDegreeRuler(double longitude) { return CycleAt(kDegreeRulerCycle, longitude, 5); }
int FindDecanRuler(double longitude) { return CycleAt(kDegreeRulerCycle, longitude, 10); }
int FindSectDegreeRuler(double longitude) { return CycleAt(kSectRulerCycle, longitude, 1); }

const std::array<int, 3>& ElementBodyGroup(int sign) {
  static constexpr std::array<int, 3> kFire = {kSun, kMars, kJupiter}, kWater = {kRara, kNeptune, kPluto},
                                      kAir = {kChiron, kMercury, kUranus}, kEarth = {kProserpina, kVenus, kSaturn};
  switch ((sign - 1) % 4) {
    case 0: return kFire;
    case 1: return kEarth;
    case 2: return kAir;
    default: return kWater;
  }
}

KindnessShare KindnessPartner(int ruler, RulerKind kind) {
  const int amount = kind == RulerKind::Degree ? 6 : kind == RulerKind::FiveDegree ? 5 : 4;
  switch (ruler) {
    case kProserpina: return {kSaturn, amount};
    case kPluto: return {kMars, amount};
    case kChiron: return {kJupiter, amount};
    default: return {};
  }
}

Extremes FindExtremes(const BoundedArray<Cell, 0, 99>& scores) { return Search(scores); }
Extremes FindExtremes(const BoundedArray<Cell, 0, 20>& scores) { return Search(scores); }

}  // namespace zorvic::strength

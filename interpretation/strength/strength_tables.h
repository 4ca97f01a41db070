#pragma once
// The ruler cycles of the degrees, the lookups built on them, the bodies
// each element group of signs rewards, the partners of the kindness points
// and the search for the highest and the lowest of sixteen scores.

#include <array>

#include "core/state/body_numbers.h"
#include "platform/cell/cell.h"

namespace zorvic::strength {

// The ruling body of each remainder 0..13. The sect variant gives Lilith in
// place of Proserpina at 12.
// clang-format off
inline constexpr std::array<int, 14> kDegreeRulerCycle = {
    kMars, kSun, kVenus, kMercury, kRara, kSaturn, kJupiter, kPluto, kSun, kNeptune, kUranus, kRara, kProserpina, kChiron};
inline constexpr std::array<int, 14> kSectRulerCycle = {
    kMars, kSun, kVenus, kMercury, kRara, kSaturn, kJupiter, kPluto, kSun, kNeptune, kUranus, kRara, kLilith, kChiron};
// clang-format on

// The lookups take a longitude, a stored 360 reading as 0, and give a body:
// the cycle at Int(x), Int(x / 5) or Int(x / 10) modulo 14.
int DegreeRemainder(double longitude);
int FindDegreeRuler(double longitude);
int FindFiveDegreeRuler(double longitude);
int FindDecanRuler(double longitude);
int FindSectDegreeRuler(double longitude);

// The three bodies the element of the sign rewards: fire the Sun, Mars and
// Jupiter; water the Rara, Neptune and Pluto; air Chiron, Mercury and
// Uranus; earth Proserpina, Venus and Saturn.
const std::array<int, 3>& ElementBodyGroup(int sign);

// Which lookup found a ruler, for the kindness partners.
enum class RulerKind { Degree, FiveDegree, Decan };
// The body that a ruler's kindness points go to (Proserpina to Saturn,
// Pluto to Mars, Chiron to Jupiter) and how many; 0 for any other ruler.
struct KindnessShare {
  int partner = 0;
  int amount = 0;
};
KindnessShare KindnessPartner(int ruler, RulerKind kind);

// The highest and the lowest of the scores of bodies 1..16 by the search
// of the strength driver: its look-ahead takes the later of two equal
// bodies (all equal give 16 and 15); the maximum starts below every score,
// and body 16 is the highest when it tops every score before it.
struct Extremes {
  int highest = 0;
  int lowest = 0;
};
Extremes FindExtremes(const BoundedArray<Cell, 0, 99>& scores);
Extremes FindExtremes(const BoundedArray<Cell, 0, 20>& scores);

}  // namespace zorvic::strength

#pragma once

namespace zorvic {

// The sign numbers, the index of every per-sign table.
enum Sign : int {
  kAries = 1,
  kTaurus,
  kGemini,
  kCancer,
  kLeo,
  kVirgo,
  kLibra,
  kScorpio,
  kSagittarius,
  kCapricorn,
  kAquarius,
  kPisces,
};

// The sign 1 Aries .. 12 Pisces of an ecliptic longitude in degrees. Any
// longitude is first brought into [0, 360), so 360 is Aries and -0.5 is
// Pisces; every sign lookup goes through here so a table is never indexed
// outside 1..12. A longitude that is not a finite number gives Aries.
int SignOfLongitude(double longitude);

// "Ar", "Ta" .. "Pi" for signs 1..12; any other sign throws
// std::out_of_range.
const char* SignAbbreviation(int sign);

}  // namespace zorvic

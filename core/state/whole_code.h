#pragma once
// A code the chart state holds as a number (a sign number, an element code,
// a body number) as a whole number for comparing and indexing.

#include <cmath>

namespace zorvic {

// The whole number `value` is, 0 (no code) for anything else: a fraction,
// a value beyond any code, not finite. Never a conversion out of range.
inline int WholeCode(double value) {
  constexpr double kBeyond = 1 << 20;
  if (!(std::abs(value) < kBeyond) || std::trunc(value) != value) return 0;
  return static_cast<int>(value);
}

}  // namespace zorvic

#pragma once
// Rulers and dignities, filled with the same constants by every pass. Sign
// tables are indexed by sign 1 Aries .. 12 Pisces and give a body (0: none);
// body tables are indexed by body 1..16 and give a sign, or for
// BodyPolarity a group (1 yang, 2 yin, 3 neutral, 0 none). Every element
// reads 0 until the first pass has filled them. The exaltation rulers live
// in ModeFlags 1..12.

#include <cstdint>

#include "platform/cell/cell.h"

namespace zorvic {

struct ChartState;

struct ConstantTables {
  BoundedArray<int16_t, 0, 20> SignRuler;
  BoundedArray<int16_t, 0, 12> NightSignRuler;  // for a birth with the Sun below the horizon
  BoundedArray<int16_t, 0, 20> ClassicalSignRuler;
  BoundedArray<int16_t, 0, 12> SignDetriment;
  BoundedArray<int16_t, 0, 12> SignFall;
  BoundedArray<int16_t, 0, 20> SignBodyList;  // a second detriment table

  BoundedArray<int16_t, 0, 20> BodyRuledSign;
  BoundedArray<int16_t, 0, 20> BodyExaltationSign;
  BoundedArray<int16_t, 0, 20> BodyDetrimentSign;
  BoundedArray<int16_t, 0, 20> BodyFallSign;
  BoundedArray<int16_t, 0, 20> BodyPolarity;
};

// Writes elements 1..12 of the sign tables and of ModeFlags and elements
// 1..16 of the body tables; every other element keeps what it holds.
void FillConstantTables(ChartState& state);

// Writes the names of bodies 11..17: the Russian ones, the English ones when
// Language is 1.
void SetFixedBodyNames(ChartState& state);

}  // namespace zorvic

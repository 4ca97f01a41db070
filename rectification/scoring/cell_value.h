#pragma once
// A cell's number on the scoring's hot path: the kinds the scan stores are
// read directly, every other kind as Cell::Number reads it.

#include <variant>

#include "platform/cell/cell.h"

namespace zorvic {

inline double ValueOf(const Cell& cell) {
  const auto& raw = cell.raw();
  if (const double* d = std::get_if<double>(&raw)) return *d;
  if (const int16_t* i = std::get_if<int16_t>(&raw)) return *i;
  return cell.Number();
}

}  // namespace zorvic

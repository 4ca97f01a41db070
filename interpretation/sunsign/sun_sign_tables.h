#pragma once
// The rows of the Sun-sign blocks, one table per sign: heading, lucky list,
// opening sentence, rules and the steps between them, in the order the
// block runs them.

#include <span>

#include "interpretation/common/rule_row.h"

namespace zorvic {

// The table of sign 1 Aries .. 6 Virgo; empty for a sign without one.
std::span<const RuleRow> SunSignRows(int sign);

}  // namespace zorvic

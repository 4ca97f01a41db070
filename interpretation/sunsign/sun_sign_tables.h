#pragma once
// The rows of the Sun-sign blocks, one table per sign: heading, lucky list,
// opening sentence, rules and the steps between them, in the order the
// block runs them.

#include <span>

#include "interpretation/common/rule_row.h"

namespace zorvic {

// The table of sign 1 Aries .. 12 Pisces; empty for any other number.
std::span<const RuleRow> SunSignRows(int sign);

}  // namespace zorvic

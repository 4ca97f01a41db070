#pragma once
// For tests and benchmarks: a chart state in which a rule's terms hold.

#include <span>
#include <vector>

#include "core/state/chart_state.h"
#include "interpretation/common/rule_row.h"

namespace zorvic::testing {

// Moves, for each term that fails, the one value it can set (a score, tally,
// mark, body or longitude) until the row's terms and those of the rules it
// follows hold; gives those terms. Values the terms do not name stay.
std::vector<Term> SatisfyRule(std::span<const RuleRow> rows, const RuleRow& row, ChartState& state);

}  // namespace zorvic::testing

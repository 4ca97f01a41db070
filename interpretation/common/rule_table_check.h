#pragma once
// The check every rule table passes: each row's text can be written to a
// chapter file as it stands, and the rows keep their order.

#include <span>
#include <string>
#include <vector>

#include "interpretation/common/rule_row.h"

namespace zorvic {

// One line per fault, naming the row: a text with a character that cp1251
// has no code for, or with CR, LF or tab (it would split or blur its line),
// and the faults of RowOrderProblem.
std::vector<std::string> RuleTableProblems(std::span<const RuleRow> rows);

}  // namespace zorvic

#pragma once
// Every rule table of the interpretation, so that one test checks them all.

#include <span>
#include <string_view>
#include <vector>

#include "interpretation/common/rule_row.h"

namespace zorvic {

struct RegisteredRuleTable {
  std::string_view name;
  std::span<const RuleRow> rows;
};

const std::vector<RegisteredRuleTable>& RuleTables();

}  // namespace zorvic

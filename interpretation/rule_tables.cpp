#include "interpretation/rule_tables.h"

#include "interpretation/sidereal/sidereal_rules.h"

namespace zorvic {

// A new table joins with one line here, its routine's name and its rows.
const std::vector<RegisteredRuleTable>& RuleTables() {
  static const std::vector<RegisteredRuleTable> tables = {
      {"InterpretNavamsaMarriage", NavamsaMarriageRules()},
      {"InterpretAscendantSignRules", AscendantSignRules()},
      {"InterpretChildrenAndMarriage", ChildrenAndMarriageRules()},
      {"InterpretMarriageCount", MarriageCountRules()},
  };
  return tables;
}

}  // namespace zorvic

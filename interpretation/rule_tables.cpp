#include "interpretation/rule_tables.h"

namespace zorvic {

// A new table joins with one line here, its routine's name and its rows.
const std::vector<RegisteredRuleTable>& RuleTables() {
  static const std::vector<RegisteredRuleTable> tables = {
  };
  return tables;
}

}  // namespace zorvic

#include "interpretation/rule_tables.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "interpretation/common/rule_table_check.h"

namespace zorvic {
namespace {

TEST(RuleTablesTest, EveryTableCanBeWrittenAsItStandsAndKeepsItsOrder) {
  std::set<std::string_view> names;
  for (const RegisteredRuleTable& table : RuleTables()) {
    SCOPED_TRACE(std::string(table.name));
    EXPECT_TRUE(names.insert(table.name).second) << "registered twice";
    EXPECT_FALSE(table.rows.empty());
    for (const std::string& problem : RuleTableProblems(table.rows)) ADD_FAILURE() << problem;
  }
}

}  // namespace
}  // namespace zorvic

#pragma once
// For tests: rule tables against a listing of their texts made apart from
// the code, one line per row: table name, tab, row label, tab, text.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "interpretation/common/rule_row.h"

namespace zorvic::testing {

using NamedRuleTables = std::vector<std::pair<std::string, std::span<const RuleRow>>>;

// Every row holds its listed text byte for byte, and every listed text has its row.
inline void ExpectRowsAsListed(const std::string& listing, const NamedRuleTables& tables) {
  std::map<std::pair<std::string, std::string>, std::string> listed;
  std::ifstream in(listing, std::ios::binary);
  ASSERT_TRUE(in) << listing;
  for (std::string line; std::getline(in, line);) {
    const size_t a = line.find('\t'), b = line.find('\t', a + 1);
    ASSERT_NE(b, std::string::npos) << line;
    listed[{line.substr(0, a), line.substr(a + 1, b - a - 1)}] = line.substr(b + 1);
  }
  size_t rows = 0;
  for (const auto& [name, table] : tables) {
    for (const RuleRow& row : table) {
      ++rows;
      const auto found = listed.find({name, RuleLabel(row.number)});
      if (found == listed.end()) {
        ADD_FAILURE() << name << " rule " << RuleLabel(row.number) << " is not listed";
        continue;
      }
      EXPECT_EQ(std::string(row.text), found->second) << name << " rule " << RuleLabel(row.number);
    }
  }
  EXPECT_EQ(rows, listed.size()) << "a listed text has no row";
}

}  // namespace zorvic::testing

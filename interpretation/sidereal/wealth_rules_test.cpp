#include "interpretation/sidereal/wealth_rules.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/state/body_numbers.h"
#include "interpretation/common/recorded_chapters.h"
#include "interpretation/sidereal/placement_rules.h"
#include "interpretation/sidereal/sidereal_chart.h"

namespace zorvic {
namespace {

using Line = RecordedChapters::Line;

// The second extraction of these chapters' texts: routine, table, rule, text.
TEST(SiderealLateRuleTextsTest, EveryRowHoldsTheListedTextByteForByte) {
  std::map<std::tuple<std::string, std::string, std::string>, std::string> listed;
  std::ifstream in(std::string(SIDEREAL_TESTDATA) + "/placement_and_lord_texts.txt", std::ios::binary);
  ASSERT_TRUE(in);
  for (std::string line; std::getline(in, line);) {
    const size_t a = line.find('\t'), b = line.find('\t', a + 1), c = line.find('\t', b + 1);
    ASSERT_NE(c, std::string::npos) << line;
    listed[{line.substr(0, a), line.substr(a + 1, b - a - 1), line.substr(b + 1, c - b - 1)}] = line.substr(c + 1);
  }
  std::vector<std::tuple<std::string, std::string, std::span<const RuleRow>>> tables = {
      {"InterpretFifthLordInFourth", "rules", FifthLordInFourthRules()},
      {"InterpretRaraSignRules", "rules", RaraSignRules()},
      {"InterpretMercuryVenusPlacements", "rules", MercuryVenusPlacementRules()},
      {"InterpretMarsNodePlacements", "rules", MarsNodePlacementRules()},
      {"InterpretSiblingRules", "rules", SiblingRules()},
      {"InterpretWomanMarriageRules", "rules", WomanMarriageRules()},
      {"InterpretHusbandRules", "rules", HusbandRules()},
      {"InterpretChildrenRules", "rules", ChildrenRules()},
      {"InterpretWealthRules", "rules", WealthRules()},
  };
  for (int house : kExaminedLords)
    tables.emplace_back("InterpretHouseLords", "lord " + std::to_string(house), HouseLordRules(house));
  tables.emplace_back("InterpretHouseLords", "planets", PlanetsInHousesAndSignsRules());
  size_t rows = 0;
  for (const auto& [name, table, rules] : tables) {
    for (const RuleRow& row : rules) {
      ++rows;
      const auto found = listed.find({name, table, RuleLabel(row.number)});
      if (found == listed.end()) {
        ADD_FAILURE() << name << " " << table << " rule " << RuleLabel(row.number) << " is not listed";
        continue;
      }
      EXPECT_EQ(std::string(row.text), found->second) << name << " " << table << " rule " << RuleLabel(row.number);
    }
  }
  EXPECT_EQ(rows, listed.size()) << "a listed text has no row";
}

}  // namespace
}  // namespace zorvic

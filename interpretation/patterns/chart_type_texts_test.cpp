#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "interpretation/patterns/chart_type.h"

namespace zorvic::patterns {
namespace {

std::vector<std::string> WrittenTexts() {
  std::vector<std::string> texts;
  for (std::string_view heading : {kCentredHeading, kSolarHeading, kPlanetaryHeading, kLunarHeading,
                                   kSolarPlanetaryHeading, kLunarPlanetaryHeading, kSolarLunarHeading})
    texts.emplace_back(heading);
  for (auto table : {CentredTypeRules(), SolarTypeRules(), PlanetaryTypeRules(), LunarTypeRules(),
                     SolarLunarTypeRules(), DispersedTypeRules(), ChartOutcomeRules()})
    for (const RuleRow& row : table)
      if (!row.text.empty()) texts.emplace_back(row.text);
  return texts;
}

// The list holds each heading and sentence byte for byte, or the opening of
// a longer sentence; each must open exactly one written text.
TEST(ChartTypeTextsTest, EveryListedTextOpensOneWrittenText) {
  std::ifstream list(std::string(PATTERNS_TESTDATA) + "/chart_type_quoted_texts.txt");
  ASSERT_TRUE(list.good());
  const std::vector<std::string> written = WrittenTexts();
  std::vector<int> opened(written.size());
  int listed = 0;
  for (std::string text; std::getline(list, text);) {
    ++listed;
    int found = -1;
    for (size_t i = 0; i < written.size(); ++i)
      if (written[i].starts_with(text) && !opened[i] && found < 0) found = static_cast<int>(i);
    EXPECT_GE(found, 0) << "missing or altered: \"" << text << "\"";
    if (found >= 0) opened[found] = 1;
  }
  EXPECT_EQ(listed, static_cast<int>(written.size()));
  for (size_t i = 0; i < written.size(); ++i) EXPECT_TRUE(opened[i]) << "not in the list: " << written[i];
}

TEST(ChartTypeTextsTest, NoTwoTextsAreAlike) {
  std::set<std::string> seen;
  for (const std::string& text : WrittenTexts()) EXPECT_TRUE(seen.insert(text).second) << text;
}

}  // namespace
}  // namespace zorvic::patterns

#include "interpretation/patterns/status_texts.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "interpretation/patterns/pattern_rules.h"
#include "interpretation/patterns/status_driver.h"
#include "interpretation/patterns/status_rule_tables.h"

namespace zorvic {
namespace {

namespace texts = status_texts;
using Table = std::span<const RuleRow>;

std::vector<Table> StatusTables() {
  using namespace patterns;
  return {AfflictedDominantRuleTable(),
          PerimeterRuleTable(),
          QuintileSideRuleTable(),
          GrandTrineRules(),
          TSquareRules(),
          TriangleWithConjunctionRules(),
          LessonTriangleRules(),
          SemisextileTriangleRules(),
          SmallTrineRules(),
          UpheavalPatternRules(),
          ScatteredPatternRules(),
          HoldingPatternRules(),
          PolarityPatternRules(),
          PioneerPatternRules(),
          SingleDirectionPatternRules(),
          ScatteredChartRules(),
          ConcentratedChartRules()};
}

constexpr std::string_view kHeadings[] = {texts::kAspectHeadingRu, texts::kAspectHeadingEn, texts::kAspectSignsLine,
                                          texts::kStatusHeadingRu, texts::kStatusHeadingEn, texts::kColumnHeadingRu,
                                          texts::kColumnHeadingEn};

std::vector<std::string> Sentences() {
  std::vector<std::string> written;
  for (Table table : StatusTables())
    for (const RuleRow& row : table) written.emplace_back(row.text);
  return written;
}

// The list holds each text the driver must write byte for byte: a whole
// heading or sentence, the opening of a longer sentence, or a word that
// stands inside a heading.
TEST(StatusTextsTest, EveryListedTextStandsInAWrittenText) {
  std::ifstream list(std::string(PATTERNS_TESTDATA) + "/quoted_texts.txt");
  ASSERT_TRUE(list.good());
  const std::vector<std::string> sentences = Sentences();
  int listed = 0;
  for (std::string text; std::getline(list, text);) {
    ++listed;
    bool found = false;
    for (const std::string& w : sentences) found = found || w.starts_with(text);
    for (std::string_view heading : kHeadings) found = found || heading.find(text) != std::string_view::npos;
    EXPECT_TRUE(found) << "missing or altered: \"" << text << "\"";
  }
  EXPECT_EQ(listed, 102);
}

TEST(StatusTextsTest, NoTwoSentencesAreAlike) {
  std::set<std::string_view> seen;
  for (Table table : StatusTables())
    for (const RuleRow& row : table) EXPECT_TRUE(seen.insert(row.text).second) << row.text;
}

}  // namespace
}  // namespace zorvic

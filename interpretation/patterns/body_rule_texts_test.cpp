#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "interpretation/patterns/dominant_rules.h"
#include "interpretation/patterns/few_aspect_rules.h"

namespace zorvic::patterns {
namespace {

// The tables in the order their sentences are listed.
std::vector<std::span<const RuleRow>> TablesInListOrder() {
  return {LuminariesAboveRules(),  FewAspectsSunRules(),     FewAspectsRaraRules(),    FewAspectsMercuryRules(),
          FewAspectsVenusRules(),  FewAspectsMarsRules(),    FewAspectsJupiterRules(), FewAspectsSaturnRules(),
          FewAspectsUranusRules(), FewAspectsNeptuneRules(), FewAspectsPlutoRules(),   DominantMarsRules(),
          DominantSunRules(),      DominantRaraRules(),      DominantMercuryRules(),   DominantVenusRules(),
          DominantJupiterRules(),  DominantSaturnRules(),    DominantUranusRules(),    DominantNeptuneRules(),
          DominantPlutoRules(),    DominantChironRules()};
}

std::vector<std::string> WrittenTexts() {
  std::vector<std::string> texts;
  for (std::span<const RuleRow> table : TablesInListOrder())
    for (const RuleRow& row : table)
      if (!row.text.empty()) texts.emplace_back(row.text);
  return texts;
}

// The list holds, line by line and in table order, each sentence the rules
// must write byte for byte: the whole sentence, or the opening of a longer
// one, which the written sentence continues after a blank or a mark.
TEST(BodyRuleTextsTest, EachRowWritesItsListedTextOrContinuesItsListedOpening) {
  std::ifstream list(std::string(PATTERNS_TESTDATA) + "/body_rule_texts.txt");
  ASSERT_TRUE(list.good());
  std::vector<std::string> listed;
  for (std::string line; std::getline(list, line);) listed.push_back(line);
  const std::vector<std::string> written = WrittenTexts();
  ASSERT_EQ(written.size(), listed.size()) << "a sentence is missing or one too many";
  for (size_t i = 0; i < listed.size(); ++i) {
    SCOPED_TRACE(listed[i]);
    ASSERT_TRUE(written[i].starts_with(listed[i])) << "written instead: " << written[i];
    if (written[i].size() == listed[i].size()) continue;
    const char next = written[i][listed[i].size()];
    EXPECT_TRUE(next == ' ' || next == ',' || next == ':') << "the opening runs on inside a word: " << written[i];
  }
}

TEST(BodyRuleTextsTest, NoTwoSentencesAreAlike) {
  std::set<std::string> seen;
  for (const std::string& text : WrittenTexts()) EXPECT_TRUE(seen.insert(text).second) << text;
}

}  // namespace
}  // namespace zorvic::patterns

#include "interpretation/structure/structure_texts.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "interpretation/structure/cosmogram_sentences.h"
#include "interpretation/structure/structure_rules.h"

namespace zorvic {
namespace {

using Table = std::span<const RuleRow>;
std::vector<Table> StructureTables() {
  using namespace structure;
  return {
      CosmogramDriverRules(),    FireDominantRules(),       WaterDominantRules(),     AirDominantRules(),
      EarthDominantRules(),      FixedCrossRules(),         MutableCrossRules(),      EasternHemisphereRules(),
      SouthernHemisphereRules(), NorthernHemisphereRules(), QuadrantChildhoodRules(), QuadrantYouthRules(),
      QuadrantMaturityRules(),   QuadrantOldAgeRules(),     SignConcentrationRules(), SignConcentrationLargeRules()};
}

// Every text the cosmogram driver and the structure rules write.
std::vector<std::string> WrittenTexts() {
  std::vector<std::string> texts;
  for (std::string_view heading : structure_texts::kHeadings) texts.emplace_back(heading);
  for (Table table : StructureTables())
    for (const RuleRow& row : table) texts.emplace_back(row.text);
  return texts;
}

// The list holds each text the program must write byte for byte: a whole
// heading or sentence, or the opening of a longer sentence.
TEST(StructureTextsTest, EveryListedTextStandsAtTheStartOfAWrittenText) {
  std::ifstream list(std::string(STRUCTURE_TESTDATA) + "/quoted_texts.txt");
  ASSERT_TRUE(list.good());
  const std::vector<std::string> written = WrittenTexts();
  // The yin heading of the elements is never written: the neutral case
  // writes the neutral one.
  const std::string not_written = " ВЫДЕЛЕННОЕ НАЧАЛО в СТИХИЯХ - ИНЬ";
  int listed = 0;
  for (std::string text; std::getline(list, text);) {
    ++listed;
    if (text == not_written) continue;
    bool found = false;
    for (const std::string& w : written) found = found || w.starts_with(text);
    // A name the labels quote stands inside its label (" Возничий ").
    for (std::string_view label : structure_texts::kHeadings)
      found = found || label.find(text) != std::string_view::npos;
    EXPECT_TRUE(found) << "missing or altered: \"" << text << "\"";
  }
  EXPECT_GT(listed, 0);
}

TEST(StructureTextsTest, NoTwoSentencesAreAlike) {
  std::set<std::string_view> seen;
  for (Table table : StructureTables())
    for (const RuleRow& row : table) EXPECT_TRUE(seen.insert(row.text).second) << row.text;
}

}  // namespace
}  // namespace zorvic

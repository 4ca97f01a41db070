#include "interpreters/opvik/opvik.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "interpreters/common/run_interpreter.h"
#include "interpreters/common/testing/written_files.h"

namespace zorvic {
namespace {

namespace fs = std::filesystem;

using testing::Files;
using testing::Written;

std::string Worded(std::string_view row) { return testing::WordedOf(OpvikWordedLines(), row); }

// What opvik wrote over a sparse chart: the lines of each file it wrote to,
// the joined report aside.
Written RunOver(std::initializer_list<testing::SparseValue> chart) {
  return testing::RunOver({"opvik", InterpretOppositions, kJoinsReport}, chart);
}

TEST(Opvik, TheRaraBlockOpensAtAFoldedSeparationOf172) {
  const std::string mars = "        ЛУНА В ОППОЗИЦИИ С МАРСОМ";
  const struct {
    const char* name;
    std::initializer_list<testing::SparseValue> chart;
    Files expected;
    // clang-format off
  } cases[] = {
      {"Mars 172 degrees off, row 6 holding",
       {{"L(2)", 0}, {"L(5)", 172}, {"HP(2)", 6}, {"HP(3)", 6}, {"HP(5)", 6}},
       {{"statist.doc", {mars}}, {"4.doc", {Worded("Rara 6")}}}},
      {"Mars 171.9 degrees off", {{"L(2)", 0}, {"L(5)", 171.9}, {"HP(2)", 6}, {"HP(3)", 6}, {"HP(5)", 6}}, {}},
      {"Jupiter 187 degrees on, which folds to 173",
       {{"L(2)", 10}, {"L(6)", 197}},
       {{"statist.doc", {"        ЛУНА В ОППОЗИЦИИ С ЮПИТЕРОМ"}}}},
      {"Rahu opposite: the Rara's, Mercury's and Venus's headings in that order",
       {{"L(12)", 180}},
       {{"statist.doc",
         {"       ЛУНА OPP 12", "        МЕРКУРИЙ В ОППОЗИЦИИ с РАХУ", "        ВЕНЕРА В ОППОЗИЦИИ с Раху"}}}},
      {"a Rara outside the circle chooses no block", {{"L(2)", 540}, {"L(5)", 0}, {"L(3)", 10}}, {}},
      {"Saturn with every test of row 14",
       {{"L(2)", 30}, {"L(7)", 210}, {"KO(2)", -1}, {"AF(7)", 76}, {"HP(7)", 14}, {"HP(3)", 6}, {"KA(7)", -1}},
       {{"statist.doc", {"        ЛУНА В ОППОЗИЦИИ С САТУРНОМ"}}, {"6.doc", {"Депрессии, застои."}}}},
      {"Saturn with all of row 14 but KA(7) < 0",
       {{"L(2)", 30}, {"L(7)", 210}, {"KO(2)", -1}, {"AF(7)", 76}, {"HP(7)", 14}, {"HP(3)", 6}, {"KA(7)", 0}},
       {{"statist.doc", {"        ЛУНА В ОППОЗИЦИИ С САТУРНОМ"}}}},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Written written = RunOver(c.chart);
    EXPECT_EQ(written.status, kInterpreterDone);
    EXPECT_EQ(written.files, c.expected);
  }
}

TEST(Opvik, MercuryAndVenusTakeThePlainDifferenceFrom174To185) {
  const struct {
    const char* name;
    std::initializer_list<testing::SparseValue> chart;
    std::vector<std::string> statist;
    // clang-format off
  } cases[] = {
      {"Mercury 10, Jupiter 196: 186, folded 174", {{"L(3)", 10}, {"L(6)", 196}}, {}},
      {"Mercury 200, Jupiter 20: 180", {{"L(3)", 200}, {"L(6)", 20}}, {"         МЕРКУРИЙ В ОППОЗИЦИИ С ЮПИТЕРОМ"}},
      {"Mercury 100, Mars 274", {{"L(3)", 100}, {"L(5)", 274}}, {"         МЕРКУРИЙ В ОППОЗИЦИИ С МАРСОМ"}},
      {"Mercury 100, Mars 285", {{"L(3)", 100}, {"L(5)", 285}}, {"         МЕРКУРИЙ В ОППОЗИЦИИ С МАРСОМ"}},
      {"Mercury 100, Mars 273.9", {{"L(3)", 100}, {"L(5)", 273.9}}, {}},
      {"Mercury 100, Mars 285.1", {{"L(3)", 100}, {"L(5)", 285.1}}, {}},
      {"Mercury opposite Venus: no heading", {{"L(3)", 100}, {"L(4)", 280}}, {}},
      {"Venus opposite Uranus: no heading", {{"L(4)", 10}, {"L(8)", 190}}, {}},
      {"Venus opposite Lilith", {{"L(4)", 190}, {"L(15)", 10}}, {"        ВЕНЕРА В ОППОЗИЦИИ С ЧЕРНОЙ ЛУНОЙ"}},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Written written = RunOver(c.chart);
    Files expected;
    if (!c.statist.empty()) expected["statist.doc"] = c.statist;
    EXPECT_EQ(written.files, expected);
  }
}

TEST(Opvik, AnExpressHoroscopeKeepsTheHeadingsAndTheRowsWithoutTheExpressTest) {
  // Rara and Mars 180 apart; rows 6 (tests EX = 0) and 8 (does not) hold.
  const std::string mars = "        ЛУНА В ОППОЗИЦИИ С МАРСОМ";
  const Written full = RunOver({{"L(2)", 100},
                                {"L(5)", 280},
                                {"W(5)", "POR"},
                                {"KO(5)", 1},
                                {"KO(2)", -1},
                                {"HP(5)", 7},
                                {"HP(2)", 14},
                                {"AF(5)", 51},
                                {"HP(7)", 5},
                                {"HP(3)", 6},
                                {"EX", 0}});
  EXPECT_EQ(full.files, (Files{{"statist.doc", {mars}}, {"4.doc", {Worded("Rara 6")}}, {"7.doc", {Worded("Rara 8")}}}));
  const Written express = RunOver({{"L(2)", 100},
                                   {"L(5)", 280},
                                   {"W(5)", "POR"},
                                   {"KO(5)", 1},
                                   {"KO(2)", -1},
                                   {"HP(5)", 7},
                                   {"HP(2)", 14},
                                   {"AF(5)", 51},
                                   {"HP(7)", 5},
                                   {"HP(3)", 6},
                                   {"EX", 1}});
  EXPECT_EQ(express.files, (Files{{"statist.doc", {mars}}, {"7.doc", {Worded("Rara 8")}}}));
}

TEST(Opvik, WithoutAnyOppositionItWritesNothingButStillJoins) {
  TestFolder folder;
  ASSERT_TRUE(testing::WriteSparseExchangeSet(folder.path(), {{"L(2)", 135}, {"W(2)", "POR"}}));
  EXPECT_EQ(RunInterpreter({"opvik", InterpretOppositions, kJoinsReport}, folder.path()), kInterpreterDone);
  EXPECT_FALSE(fs::exists(folder / "statist.doc"));
  EXPECT_TRUE(fs::exists(folder / "0text.doc"));
  EXPECT_EQ(fs::file_size(folder / "0text.doc"), 0u);
}

}  // namespace
}  // namespace zorvic

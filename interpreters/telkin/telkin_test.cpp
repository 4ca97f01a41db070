#include "interpreters/telkin/telkin.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "interpreters/common/testing/written_files.h"

namespace zorvic {
namespace {

using testing::Files;
using testing::Written;

std::string Worded(std::string_view row) { return testing::WordedOf(TelkinWordedLines(), row); }

Written RunOver(std::initializer_list<testing::SparseValue> chart) {
  return testing::RunOver({"telkin", InterpretMercuryAndVenus, kJoinsReport}, chart);
}

const std::string kMercuryInAries = "       МЕРКУРИЙ В ОВНЕ";
const std::string kVenusInAries = "       ВЕНЕРА В ОBНЕ";

TEST(Telkin, EachBodysSignChoosesItsBlockAndASignBeyondPiscesNone) {
  const struct {
    const char* name;
    std::initializer_list<testing::SparseValue> chart;
    std::vector<std::string> statist;
    // clang-format off
  } cases[] = {
      {"both empty: Aries", {}, {kMercuryInAries, kVenusInAries}},
      {"both at 0", {{"L(3)", 0}, {"L(4)", 0}}, {kMercuryInAries, kVenusInAries}},
      {"29.99 is still Aries", {{"L(3)", 29.99}, {"L(4)", 29.99}}, {kMercuryInAries, kVenusInAries}},
      {"30 is Taurus", {{"L(3)", 30}, {"L(4)", 30}}, {"   МЕРКУРИЙ В ТЕЛЬЦЕ", "       ВЕНЕРА В ТЕЛЬЦЕ"}},
      {"359.99 is Pisces", {{"L(3)", 359.99}, {"L(4)", 359.99}}, {"       МЕРКУРИЙ В РЫБАХ", "       ВЕНЕРА В РЫБАХ"}},
      {"Mercury at 360: Venus alone", {{"L(3)", 360}, {"L(4)", 130}}, {"       ВЕНЕРА Во ЛЬВЕ"}},
      {"Venus at 360: Mercury alone", {{"L(3)", 130}, {"L(4)", 360}}, {"       МЕРКУРИЙ ВO ЛЬВЕ"}},
      {"both at 360", {{"L(3)", 360}, {"L(4)", 360}}, {}},
      {"Libra and Aquarius keep their thirteen blanks",
       {{"L(3)", 190}, {"L(4)", 310}},
       {"             МЕРКУРИЙ В ВЕСАХ", "       ВЕНЕРА В ВОДОЛЕЕ"}},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestFolder folder;
    ASSERT_TRUE(testing::WriteSparseExchangeSet(folder.path(), c.chart));
    EXPECT_EQ(RunInterpreter({"telkin", InterpretMercuryAndVenus, kJoinsReport}, folder.path()), kInterpreterDone);
    EXPECT_TRUE(std::filesystem::exists(folder / "0text.doc"));
    const Written written = RunOver(c.chart);
    Files expected;
    if (!c.statist.empty()) expected["statist.doc"] = c.statist;
    EXPECT_EQ(written.files, expected);
  }
}

TEST(Telkin, VenusInLibraAlwaysEndsWithTheFidelityLine) {
  EXPECT_EQ(RunOver({{"L(4)", 200}}).files,
            (Files{{"statist.doc", {kMercuryInAries, "       ВЕНЕРА В ВЕСАХ"}}, {"5.doc", {Worded("Venus 35")}}}));
  // With the sweet tooth of row 7 and the attachment of row 9 before it.
  EXPECT_EQ(RunOver({{"L(4)", 200}, {"W(4)", "POR"}, {"AF(4)", 71}}).files,
            (Files{{"statist.doc", {kMercuryInAries, "       ВЕНЕРА В ВЕСАХ"}},
                   {"5.doc", {Worded("Venus 34"), Worded("Venus 35")}},
                   {"6.doc", {Worded("Venus 32")}}}));
}

TEST(Telkin, MercuryInAquariusWritesItsSharedSentenceOnce) {
  const std::string aquarius = "             МЕРКУРИЙ В ВОДОЛЕЕ";
  const std::string shared = Worded("Mercury 34");
  // Rule 1's values, which satisfy rule 4 too.
  EXPECT_EQ(RunOver({{"L(3)", 310},
                     {"AF(11)", 16},
                     {"KO(11)", 10},
                     {"AF(3)", 66},
                     {"KO(3)", 10},
                     {"AF(9)", 51},
                     {"AF(7)", 51},
                     {"AF(8)", 66}})
                .files,
            (Files{{"statist.doc", {aquarius, kVenusInAries}}, {"9.doc", {shared}}}));
  // Rule 4 alone.
  EXPECT_EQ(RunOver({{"L(3)", 310},
                     {"AF(11)", 16},
                     {"KO(11)", 10},
                     {"AF(3)", 66},
                     {"KO(3)", 10},
                     {"AF(9)", 51},
                     {"AF(7)", 51},
                     {"AF(8)", 50}})
                .files,
            (Files{{"statist.doc", {aquarius, kVenusInAries}}, {"9.doc", {shared}}}));
  // Rule 1 with rule 3 after it: the shared sentence stays at rule 1's place.
  EXPECT_EQ(RunOver({{"L(3)", 310},
                     {"AF(11)", 16},
                     {"KO(11)", 10},
                     {"AF(3)", 66},
                     {"KO(3)", 10},
                     {"AF(9)", 51},
                     {"AF(7)", 51},
                     {"AF(8)", 66},
                     {"KA(8)", 4},
                     {"AF(10)", 66}})
                .files,
            (Files{{"statist.doc", {aquarius, kVenusInAries}}, {"9.doc", {shared, Worded("Mercury 36")}}}));
}

TEST(Telkin, AnExpressReportChangesNothingInMercuryAndSilencesVenussExpressRows) {
  // Mercury in Gemini with rules 1 and 4; Venus in Gemini with rules 2 and 4.
  const auto chart = [](int express) {
    return RunOver({{"L(3)", 70},    {"L(4)", 80},  {"KO(3)", 10},   {"AF(3)", 91},   {"AIR", 3},
                    {"AF(5)", 2},    {"KO(5)", 1},  {"W(8)", "POR"}, {"KA(7)", -6},   {"HP(3)", 14},
                    {"W(7)", "POR"}, {"AF(1)", 51}, {"AF(4)", 71},   {"KA(4)", -1},   {"KA(6)", -1},
                    {"HP(6)", 10},   {"HP(2)", 10}, {"W(4)", "POR"}, {"W(1)", "POR"}, {"EX", express}});
  };
  const std::vector<std::string> statist = {"       МЕРКУРИЙ В БЛИЗНЕЦАХ", "       ВЕНЕРА В БЛИЗНЕЦАХ"};
  EXPECT_EQ(chart(0).files, (Files{{"statist.doc", statist},
                                   {"3.doc", {Worded("Mercury 7"), Worded("Venus 8")}},
                                   {"6.doc", {Worded("Mercury 10"), "Нарушение жирового обмена."}}}));
  EXPECT_EQ(chart(1).files, (Files{{"statist.doc", statist},
                                   {"3.doc", {Worded("Mercury 7")}},
                                   {"6.doc", {Worded("Mercury 10"), "Нарушение жирового обмена."}}}));
}

TEST(Telkin, MercurysLinesComeBeforeVenussInAChapterBothWrite) {
  // Mercury in Libra, rule 1; Venus in Libra, the fidelity line.
  EXPECT_EQ(RunOver({{"L(3)", 185},
                     {"L(4)", 195},
                     {"AF(3)", 76},
                     {"KA(3)", 2},
                     {"KO(2)", 10},
                     {"HH(4)", 6},
                     {"KO(3)", 7},
                     {"KA(4)", 5},
                     {"AF(9)", 46},
                     {"KO(9)", 10},
                     {"HH(9)", 4}})
                .files["5.doc"],
            (std::vector<std::string>{Worded("Mercury 29"), Worded("Venus 35")}));
}

TEST(Telkin, MercuryInTaurusHoldsByEitherAlternativeAndBothWantAF4Above99) {
  // The second alternative; Venus, empty, stands in Aries and its row 2
  // holds with the same AF(4).
  const auto chart = [](int af4) {
    return RunOver({{"L(3)", 40},
                    {"KA(4)", 4},
                    {"W(9)", "DOB"},
                    {"W(4)", "DOB"},
                    {"AF(4)", af4},
                    {"AF(9)", 66},
                    {"AF(3)", 100},
                    {"FIRE", 3}});
  };
  EXPECT_EQ(chart(100).files, (Files{{"statist.doc", {"   МЕРКУРИЙ В ТЕЛЬЦЕ", kVenusInAries}},
                                     {"5.doc", {"Успех в искусстве", Worded("Venus 3")}}}));
  EXPECT_EQ(chart(99).files,
            (Files{{"statist.doc", {"   МЕРКУРИЙ В ТЕЛЬЦЕ", kVenusInAries}}, {"5.doc", {Worded("Venus 3")}}}));
}

TEST(Telkin, TheProximitiesOfVenusInLeoAndAquariusAreStrictAndFolded) {
  const std::string leo = "       ВЕНЕРА Во ЛЬВЕ";
  const std::string self_admiration = "Есть склонность к самолюбованию.";
  EXPECT_EQ(RunOver({{"L(1)", 121}, {"L(4)", 124}, {"KA(4)", -1}}).files,
            (Files{{"statist.doc", {kMercuryInAries, leo}}}));
  EXPECT_EQ(RunOver({{"L(1)", 126.5}, {"L(4)", 124}, {"KA(4)", -1}}).files,
            (Files{{"statist.doc", {kMercuryInAries, leo}}, {"5.doc", {self_admiration}}}));
  EXPECT_EQ(RunOver({{"L(4)", 301}, {"L(8)", 299}}).files,
            (Files{{"statist.doc", {kMercuryInAries, "       ВЕНЕРА В ВОДОЛЕЕ"}}, {"5.doc", {Worded("Venus 41")}}}));
}

}  // namespace
}  // namespace zorvic

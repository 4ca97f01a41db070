// The sidereal interpretation of a sample person on the real windows: the
// seven strength lines of the statistics file in a Russian run, the
// marriage-count sentences in chapter 7 and the report of an English run,
// and the lines of the Russian-only section.

#include <algorithm>
#include <string>
#include <vector>

#include "app/sample_lists.h"
#include "core/chart/testing/chart_fixture.h"
#include "core/state/body_numbers.h"
#include "core/state/sign_of_longitude.h"
#include "interpretation/sidereal/placement_rules.h"
#include "interpretation/sidereal/wealth_rules.h"
#include "platform/numtext/numtext.h"
#include "tests/scenarios/scenario_fixture.h"

namespace zorvic::testing {
namespace {

class SiderealEndToEndTest : public ScenarioTest {
 protected:
  void SetUp() override { Show(); }

  // Picks the person of the code (by default "24", 14 March 1879, Ulm),
  // types the hour 12, interprets and calculates.
  void InterpretSamplePerson(const std::string& code = "24") {
    PickSamplePerson(code, "12");
    Click(Form().Cmd120);
    Click(Form().Compute);
  }

  // 60 less a third of the tropical Sun-Rara angle folded into 0..180.
  double LunarPhaseGain() {
    double d = State().BodyLongitude[2].Number() - State().BodyLongitude[1].Number();
    if (d < 0) d += 360;
    if (d > 180) d = 360 - d;
    return 60 - d / 3;
  }
};

TEST_F(SiderealEndToEndTest, ARussianRunWritesTheSevenStrengthLinesOneAfterAnother) {
  PinnedReportSeparator separator;
  InterpretSamplePerson();
  // Cancer rising: the Sun, Mercury, Venus and Saturn in Pisces (house 9),
  // Mars 5 Capricorn (house 7, its first decanate), Jupiter 5 Aquarius.
  EXPECT_EQ(State().HouseSign[1], 4);
  const std::vector<std::string> expected = {"Sunvirupa=  60 ",
                                             "Moonvirupa=  75 ",
                                             "Mercuryvirupa=  60 ",
                                             "Venusvirupa=  120 ",
                                             "Marsvirupa= " + ReportNumber(15 + LunarPhaseGain()),
                                             "Jupitervirupa=  75 ",
                                             "Saturnvirupa= " + ReportNumber(60 + LunarPhaseGain())};
  const std::vector<std::string> lines = LinesOf(FileText("statist.doc"));
  auto at = std::search(lines.begin(), lines.end(), expected.begin(), expected.end());
  EXPECT_NE(at, lines.end()) << FileText("statist.doc");
}

TEST_F(SiderealEndToEndTest, AnEnglishRunWritesTheMarriageCountIntoChapterSevenAndTheReport) {
  State().Language = Cell(int16_t{1});
  InterpretSamplePerson();
  const std::string count = "Two marriages.\r\nMore then one marriage.\r\nYou will have many wives.\r\n";
  EXPECT_EQ(Count(FileText("7.doc"), count), 1) << FileText("7.doc");
  EXPECT_EQ(Count(FileText("0text.doc"), count), 1);
}

// The person of code "37" (3 March 1895, Paris), a man: Jupiter, lord of
// house 7, in Gemini, the sign of house 1, with benefic points 13 and
// malefic 0. The person of code "33" (22 April 1870, Ulyanovsk), a man: the
// Rara at 8 Capricorn, the nakshatra from 266 40 to 280. Both follow from
// the positions and the sidereal driver alone, whatever the other drivers
// leave in the scores.
TEST_F(SiderealEndToEndTest, TheRussianSectionWritesTheLordOfTheSeventhInTheFirstForAMan) {
  const std::string wife =
      "Жена не будет повиноваться Вам.\r\nЕсли у Вашей жены будет младшая сестра, у Вас с ней будут хорошие "
      "отношения.\r\n";
  InterpretSamplePerson("37");
  EXPECT_EQ(State().HouseSign[1], kGemini);
  EXPECT_EQ(State().HouseLord[7], kJupiter);
  EXPECT_EQ(State().BeneficPoints[kJupiter], 13);
  EXPECT_EQ(State().MaleficPoints[kJupiter], 0);
  EXPECT_EQ(Count(FileText("7.doc"), wife), 1) << FileText("7.doc");
  EXPECT_EQ(Count(FileText("0text.doc"), wife), 1);
}

TEST_F(SiderealEndToEndTest, TheRussianSectionWritesTheNakshatraOfTheRara) {
  const std::string change = "В 28-32 лет – важные изменения в семейной жизни.\r\n";
  InterpretSamplePerson("33");
  EXPECT_NEAR(State().SiderealLongitude[kRara], 278, 1);
  EXPECT_EQ(Count(FileText("0.doc"), change), 1) << FileText("0.doc");
  EXPECT_EQ(Count(FileText("0text.doc"), change), 1);
}

TEST_F(SiderealEndToEndTest, AnEnglishRunWritesNothingOfTheRussianSection) {
  State().Language = Cell(int16_t{1});
  InterpretSamplePerson("37");
  ASSERT_FALSE(FileText("0text.doc").empty());
  EXPECT_EQ(Count(FileText("7.doc"), "Жена не будет повиноваться Вам."), 0);
  EXPECT_EQ(Count(FileText("0text.doc"), "Жена не будет повиноваться Вам."), 0);
  EXPECT_EQ(Count(FileText("0text.doc"), "Если у Вашей жены будет младшая сестра"), 0);
}

TEST_F(SiderealEndToEndTest, AnEnglishRunOfThePersonOf33WritesNoNakshatraLine) {
  State().Language = Cell(int16_t{1});
  InterpretSamplePerson("33");
  ASSERT_FALSE(FileText("0text.doc").empty());
  EXPECT_EQ(Count(FileText("0.doc"), "В 28-32 лет"), 0);
  EXPECT_EQ(Count(FileText("0text.doc"), "В 28-32 лет"), 0);
}

// The sentence of a rule as its table holds it, with the line end a chapter
// file gives it.
std::string LineOf(std::span<const RuleRow> table, int number) {
  for (const RuleRow& row : table)
    if (row.number.number == number && !row.number.twin) return std::string(row.text) + "\r\n";
  ADD_FAILURE() << "no rule " << number;
  return {};
}
std::string TwinLineOf(std::span<const RuleRow> table, int number) {
  for (const RuleRow& row : table)
    if (row.number.number == number && row.number.twin) return std::string(row.text) + "\r\n";
  ADD_FAILURE() << "no twin of rule " << number;
  return {};
}

// These lines follow from the positions and the sidereal driver alone: the
// sibling pairing and the lords' houses read no score of another driver.
TEST_F(SiderealEndToEndTest, PersonTwentyEightInRussianHasAYoungerBrother) {
  InterpretSamplePerson("28");
  // Leo rising: Venus, lord of house 3, and Mars in Aries (house 9).
  ASSERT_EQ(State().HouseSign[1], 5);
  const std::string brother = LineOf(SiblingRules(), 1);
  EXPECT_EQ(Count(FileText("0.doc"), brother), 1) << FileText("0.doc");
  EXPECT_EQ(Count(FileText("0text.doc"), brother), 1);
}

TEST_F(SiderealEndToEndTest, PersonTwentyEightInEnglishHasCoBornAndHisSecondLordInTheNinth) {
  State().Language = Cell(int16_t{1});
  InterpretSamplePerson("28");
  // Mercury, lord of house 2, at 3 Aries in house 9.
  const std::string co_born = TwinLineOf(SiblingRules(), 1);
  const std::string wealthy = LineOf(HouseLordRules(2), 17);
  EXPECT_EQ(Count(FileText("0.doc"), co_born), 1) << FileText("0.doc");
  EXPECT_EQ(Count(FileText("9.doc"), wealthy), 1) << FileText("9.doc");
  EXPECT_EQ(Count(FileText("0text.doc"), co_born), 1);
  EXPECT_EQ(Count(FileText("0text.doc"), wealthy), 1);
}

TEST_F(SiderealEndToEndTest, PersonThirtySevenHasTheTenthLordRising) {
  InterpretSamplePerson("37");
  // Gemini rising: Jupiter, lord of house 10, at 4 Gemini in house 1.
  ASSERT_EQ(State().HouseSign[1], 3);
  const std::string own_business = LineOf(HouseLordRules(10), 1);
  EXPECT_EQ(Count(FileText("10.doc"), own_business), 1) << FileText("10.doc");
  EXPECT_EQ(Count(FileText("0text.doc"), own_business), 1);
}

}  // namespace
}  // namespace zorvic::testing

// The Sun-sign chapter in the calculation pass of a sample person, on the
// real windows: the Leo block after the interpretation, its list and opening
// in the joined report before the programs' lines, and the express report.

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "app/sample_lists.h"
#include "tests/scenarios/scenario_fixture.h"

namespace zorvic::testing {
namespace {

const char* const kLeoHeading = "       СОЛНЦЕ во ЛЬВЕ";
const char* const kLeoOpening = "Солнце в Вашем гороскопе  находится в знаке Льва.";
const char* const kLeoListFirst = "Удачный день - воскресенье";
const char* const kLeoListLast = "Минерал хризолит.";
const char* const kLeoRule17 = "Глубоко наслаждается романами с противоположным полом. Горячий любовник.";
const char* const kLeoRule19 = "Cчастье в любви.";

// Every score, mark and tally as a fixture sets them after the drivers. Cusp
// 5 in Scorpio makes rule 17 weigh Pluto, cusp 7 in Capricorn rule 19 Saturn:
// the fixture meets rule 17's terms (the Sun kind at 81, Pluto 76 with cosmic
// 7 and no unfavourable aspect, Venus 96 with cosmic 10, Mars 86) and, for a
// man, rule 19's (Saturn 51 with 9 favourable and no unfavourable aspects,
// Venus, the Rara kind with cosmic 10, Jupiter 61). Each other rule of the
// Leo block has a term that fails on it: rules 1, 5 and 15 want Mercury
// kind, 2 and 3 rule 1, 4 Jupiter's favourable aspects, 6 and 8 afflicted
// marks, 7, 9, 10, 22, 24 and 25 karmic scores, 11, 23 Jupiter above 65,
// 12 and 13 the Sun above 85, 14 Uranus, 16 Venus's aspects, 18 a woman, 20
// afflicted marks, 21 Venus in Libra, 26 rule 25, 27 Selena above Lilith.
void SetFixtureScores(ChartState& s) {
  static_cast<ScoresState&>(s) = ScoresState{};  // unset: 0 and no mark
  s.KindnessMark[1] = "DOB";
  s.KindnessMark[2] = "DOB";
  s.KindnessMark[4] = "DOB";
  s.AfeticStatus[1] = Cell(81.0);
  s.AfeticStatus[4] = Cell(96.0);
  s.AfeticStatus[5] = Cell(86.0);
  s.AfeticStatus[6] = Cell(61.0);
  s.AfeticStatus[7] = Cell(51.0);
  s.AfeticStatus[10] = Cell(76.0);
  s.CosmicStatus[2] = Cell(10.0);
  s.CosmicStatus[4] = Cell(10.0);
  s.CosmicStatus[10] = Cell(7.0);
  s.FavAspectTotal[7] = Cell(9.0);
}

const char* const kLibraHeading = "      СОЛНЦЕ в ВЕСАХ";
const char* const kLibraOpening = " Солнце в Bашем гороскопе находится в знаке Весы.";
const char* const kLibraNamesHeading = " ЗНАМЕНИТОСТИ:";
const char* const kLibraNames =
    "Михаил Лермонтов, Камиль Сен-Санс, Оскар Уайльд, Махатма Ганди, Марина Цветаева, Сергей Есенин.";
const char* const kLibraRule5 = "Брак и сотрудничество, а также общественные контакты очень важны.";
const char* const kLibraRule6 = "Вы любите выбирать юридические профессии.";

// Cusp 7 in Scorpio makes rules 5 and 6 weigh Pluto: the fixture meets rule
// 5's terms (Pluto 78 with cosmic 8, Venus kind, Mars 61, the Rara and
// Mercury 71) and rule 6's (Venus 70, Jupiter 76 with cosmic 10 and 7
// favourable aspects, air above water, Pluto above 65). Each other rule has a
// term that fails: 1, 10, 17 want Mercury kind, 2 Chiron, 3 Pluto afflicted,
// 4 and 12 Neptune's aspects or karma, 7 Venus's aspects, 8 Mars kind, 9
// Neptune above 50, 11 Saturn's aspects, 13 and 16 the rule above, 14
// Neptune kind, 15 Venus above 99.
void SetLibraFixtureScores(ChartState& s) {
  static_cast<ScoresState&>(s) = ScoresState{};
  s.KindnessMark[4] = "DOB";
  s.AfeticStatus[2] = Cell(71.0);
  s.AfeticStatus[3] = Cell(71.0);
  s.AfeticStatus[4] = Cell(70.0);
  s.AfeticStatus[5] = Cell(61.0);
  s.AfeticStatus[6] = Cell(76.0);
  s.AfeticStatus[10] = Cell(78.0);
  s.CosmicStatus[6] = Cell(10.0);
  s.CosmicStatus[10] = Cell(8.0);
  s.FavAspectTotal[6] = Cell(7.0);
  s.ElementTallyAir = Cell(3.0);
}

class SunSignFlowTest : public ScenarioTest {
 protected:
  void SetUp() override { Show(); }

  static void Pick(forms::ListBox& list, int row) {
    list.scrollToItem(list.item(row));
    const QPoint centre = list.visualItemRect(list.item(row)).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, centre);
  }

  // A sample person at a local time typed in, calculated, then "Интерпретация ".
  void InterpretSample(const std::string& code, const char* hour, const char* minute) {
    int row = 1;
    while (SamplePersonOfRow(row) && std::string(SamplePersonOfRow(row)->code) != code) ++row;
    ASSERT_NE(SamplePersonOfRow(row), nullptr);
    Pick(*Form().List1, row);
    Type(MainField::tm, hour);
    Type(MainField::minm, minute);
    Click(Form().Compute);
    Click(Form().Cmd120);
  }
  void InterpretSample23() { InterpretSample("23", "2", "0"); }

  // Right before the Sun-sign chapter: the chapters as the drivers left
  // them, then the fixture's scores in place of the drivers'.
  void UseFixtureScores(void (*fixture)(ChartState&) = SetFixtureScores) {
    Hooks().SetBeforeSunSign([this, fixture](ChartState& s) {
      for (int chapter = 1; chapter <= 12; ++chapter)
        drivers_lines_[chapter] = LinesOf(FileText(std::to_string(chapter) + ".doc"));
      fixture(s);
    });
  }

  // Each chapter 1..12 holds the drivers' lines, then the Sun-sign lines
  // given for it, then only lines of the programs.
  void ExpectSunSignLines(const std::map<int, std::vector<std::string>>& sun_sign) {
    for (int chapter = 1; chapter <= 12; ++chapter) {
      SCOPED_TRACE(chapter);
      std::vector<std::string> expected = drivers_lines_[chapter];
      if (sun_sign.count(chapter))
        expected.insert(expected.end(), sun_sign.at(chapter).begin(), sun_sign.at(chapter).end());
      const std::vector<std::string> lines = LinesOf(FileText(std::to_string(chapter) + ".doc"));
      ASSERT_GE(lines.size(), expected.size());
      EXPECT_TRUE(std::equal(expected.begin(), expected.end(), lines.begin()));
      for (auto line = lines.begin() + expected.size(); line != lines.end(); ++line)
        EXPECT_NE(std::find(kStandInLines.begin(), kStandInLines.end(), *line), kStandInLines.end()) << *line;
    }
  }

  static long IndexOf(const std::vector<std::string>& lines, const std::string& line) {
    const auto at = std::find(lines.begin(), lines.end(), line);
    return at == lines.end() ? -1 : at - lines.begin();
  }

  std::map<int, std::vector<std::string>> drivers_lines_;
};

TEST_F(SunSignFlowTest, TheFullReportHoldsTheLeoListAndOpeningBeforeTheProgramsLines) {
  InterpretSample23();
  Click(Form().Compute);

  EXPECT_EQ(LinesOf(FileText("statist.doc")).back(), kLeoHeading);
  EXPECT_EQ(Count(FileText("statist.doc"), kLeoHeading), 1);
  EXPECT_NEAR(State().HouseCusp[5], 219.5, 0.05);
  EXPECT_NEAR(State().HouseCusp[7], 292.1, 0.05);
  EXPECT_NEAR(State().BodyLongitude[4].Number(), 96.7, 0.05);
  EXPECT_EQ(State().WorkIndex, 5);
  EXPECT_EQ(State().WorkRuler2, 10);  // cusp 5 in Scorpio: Pluto
  EXPECT_EQ(State().WorkIndex2, 4);   // Venus in Cancer

  const std::vector<std::string> report = LinesOf(FileText("0text.doc"));
  const long first = IndexOf(report, kLeoListFirst), last = IndexOf(report, kLeoListLast);
  ASSERT_GE(first, 0);
  EXPECT_EQ(last - first, 31);  // the 32 list lines, together
  const std::vector<std::string> list = LinesOf(FileText("14.doc"));
  ASSERT_EQ(list.size(), 32u);
  EXPECT_TRUE(std::equal(list.begin(), list.end(), report.begin() + first));
  EXPECT_EQ(Count(FileText("0text.doc"), std::string(kLeoOpening) + "\r\n"), 1);
}

TEST_F(SunSignFlowTest, ScoresAfterTheDriversChooseTheRulesOnTheCuspRulers) {
  UseFixtureScores();
  InterpretSample23();
  Click(Form().Compute);

  EXPECT_EQ(State().WorkRuler2, 10);
  ExpectSunSignLines({{1, {kLeoOpening}}, {5, {kLeoRule17, kLeoRule19}}});
  // In the report the two stand together.
  const std::vector<std::string> report = LinesOf(FileText("0text.doc"));
  const long at = IndexOf(report, kLeoRule17);
  ASSERT_GE(at, 0);
  EXPECT_EQ(IndexOf(report, kLeoRule19), at + 1);
}

// Rules 17 and 19 are no full-report rules: the express report has them too,
// without the list and the opening.
TEST_F(SunSignFlowTest, AnExpressReportOverTheFixtureHoldsTheSameRuleLines) {
  UseFixtureScores();
  InterpretSample23();
  Click(Form().expres);

  ExpectSunSignLines({{5, {kLeoRule17, kLeoRule19}}});
  EXPECT_EQ(FileText("14.doc"), "");
  EXPECT_EQ(Count(FileText("0text.doc"), kLeoOpening), 0);
}

TEST_F(SunSignFlowTest, TheExpressReportHoldsTheHeadingAlone) {
  InterpretSample23();
  Click(Form().expres);

  EXPECT_EQ(LinesOf(FileText("statist.doc")).back(), kLeoHeading);
  const std::string report = FileText("0text.doc");
  EXPECT_EQ(Count(report, kLeoListFirst), 0);
  EXPECT_EQ(Count(report, kLeoOpening), 0);
  EXPECT_EQ(FileText("14.doc"), "");
}

TEST_F(SunSignFlowTest, ALibraChartWeighsTheRulerOfItsSeventhCuspInTheFullReport) {
  UseFixtureScores(SetLibraFixtureScores);
  InterpretSample("34", "15", "30");
  Click(Form().Compute);

  EXPECT_NEAR(State().HouseCusp[7], 220.7, 0.05);
  EXPECT_NEAR(State().BodyLongitude[1].Number(), 196.2, 0.05);
  EXPECT_EQ(State().Ruler7, 10);  // Scorpio: Pluto
  EXPECT_EQ(LinesOf(FileText("statist.doc")).back(), kLibraHeading);
  const std::vector<std::string> list = LinesOf(FileText("14.doc"));
  ASSERT_EQ(list.size(), 21u);
  EXPECT_EQ(list[19], kLibraNamesHeading);
  EXPECT_EQ(list[20], kLibraNames);
  const std::vector<std::string> report = LinesOf(FileText("0text.doc"));
  const long first = IndexOf(report, list[0]);
  ASSERT_GE(first, 0);
  EXPECT_TRUE(std::equal(list.begin(), list.end(), report.begin() + first));
  ExpectSunSignLines({{1, {kLibraOpening}}, {7, {kLibraRule5}}, {10, {kLibraRule6}}});
}

}  // namespace
}  // namespace zorvic::testing

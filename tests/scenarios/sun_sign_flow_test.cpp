// The Sun-sign chapter in the calculation pass of a sample person, on the
// real windows: the Leo block after the interpretation, its list and opening
// in the joined report before the programs' lines, and the express report.

#include <algorithm>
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

class SunSignFlowTest : public ScenarioTest {
 protected:
  void SetUp() override { Show(); }

  static void Pick(forms::ListBox& list, int row) {
    list.scrollToItem(list.item(row));
    const QPoint centre = list.visualItemRect(list.item(row)).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, centre);
  }

  // Sample person "23" at 2:00 local time, calculated, then "Интерпретация ".
  void InterpretSample23() {
    int row = 1;
    while (SamplePersonOfRow(row) && std::string(SamplePersonOfRow(row)->code) != "23") ++row;
    ASSERT_NE(SamplePersonOfRow(row), nullptr);
    Pick(*Form().List1, row);
    Type(MainField::tm, "2");
    Type(MainField::minm, "0");
    Click(Form().Compute);
    Click(Form().Cmd120);
  }

  static long IndexOf(const std::vector<std::string>& lines, const std::string& line) {
    const auto at = std::find(lines.begin(), lines.end(), line);
    return at == lines.end() ? -1 : at - lines.begin();
  }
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
  // No driver has set a karmic or cosmic score, a mark or a tally: every
  // rule of the block has a term that fails on them, so chapter 1 holds the
  // opening alone and no other chapter a Sun-sign line; the programs' lines
  // follow in their chapters.
  for (int chapter = 1; chapter <= 12; ++chapter) {
    SCOPED_TRACE(chapter);
    std::vector<std::string> lines = LinesOf(FileText(std::to_string(chapter) + ".doc"));
    if (chapter == 1) {
      ASSERT_FALSE(lines.empty());
      EXPECT_EQ(lines.front(), kLeoOpening);
      lines.erase(lines.begin());
    }
    for (const std::string& line : lines)
      EXPECT_NE(std::find(kStandInLines.begin(), kStandInLines.end(), line), kStandInLines.end()) << line;
  }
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

}  // namespace
}  // namespace zorvic::testing

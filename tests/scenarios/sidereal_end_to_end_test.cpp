// The sidereal interpretation of a sample person on the real windows: the
// seven strength lines of the statistics file in a Russian run, and the
// marriage-count sentences in chapter 7 and the report of an English run.

#include <algorithm>
#include <string>
#include <vector>

#include "app/sample_lists.h"
#include "core/chart/testing/chart_fixture.h"
#include "platform/numtext/numtext.h"
#include "tests/scenarios/scenario_fixture.h"

namespace zorvic::testing {
namespace {

class SiderealEndToEndTest : public ScenarioTest {
 protected:
  void SetUp() override { Show(); }

  // Picks the person of code "24" (14 March 1879, Ulm), types the hour 12,
  // interprets and calculates.
  void InterpretSamplePerson() {
    PickSamplePerson("24", "12");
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

}  // namespace
}  // namespace zorvic::testing

// The body-state pass in the calculation pass of a sample person, on the
// real windows: the sentences of rules that read only the chart's positions
// in the joined report, and the afetic statuses of the retrograde planets
// lowered by one in "afet.txt".
//
// The expectations follow from the positions alone and from this pass: the
// rules chosen test the motion of a planet and Venus's place from the Sun
// and nothing the strength or status drivers compute, and the afetic
// statuses are compared with an English run of the same chart, which does
// not run the body-state pass; so they hold whatever those drivers score.

#include <algorithm>
#include <string>
#include <vector>

#include "core/chart/testing/chart_fixture.h"
#include "core/state/body_numbers.h"
#include "interpretation/patterns/body_states.h"
#include "tests/scenarios/scenario_fixture.h"

namespace zorvic::testing {
namespace {

std::string RuleText(int rule) {
  for (const RuleRow& row : patterns::BodyStateRules())
    if (row.number.number == rule && !row.text.empty()) return std::string(row.text);
  return {};
}

class BodyStatesFlowTest : public ScenarioTest {
 protected:
  void SetUp() override { Show(); }

  // Picks the sample person, types the local hour 12 (a pick leaves it
  // empty), then "Интерпретация " and "Рассчитать".
  void InterpretSample(const std::string& code) {
    PickSamplePerson(code, "12");
    Click(Form().Cmd120);
    Click(Form().Compute);
  }

  // "afet.txt" of an English run of the same chart in a new run of the
  // program, with each named body's value lowered by one.
  std::vector<double> EnglishAfetLowered(const std::string& code, std::initializer_list<int> lowered) {
    Restart();
    State().Language = Cell(int16_t{1});
    InterpretSample(code);
    std::vector<double> values = AfetFile();
    for (int body : lowered) values.at(body - 1) -= 1;
    return values;
  }

  PinnedReportSeparator separator_;
};

// 31 March 1685, Eisenach: Jupiter and Saturn retrograde, Mercury and Venus
// direct at 349.6 and 348.0 with the Sun at 11.4 (all at the typed hour).
// Venus stands 23 degrees before the Sun across 0 Aries: rule 3 holds, rule
// 6 (Venus after the Sun) cannot; Mercury runs 22 behind the Sun, so rule 2
// (Mercury ahead by more than 25) cannot either. Saturn retrograde writes
// rule 61, which has no test of its own.
TEST_F(BodyStatesFlowTest, AChartWithJupiterAndSaturnRetrograde) {
  InterpretSample("21");
  ASSERT_EQ(State().RetrogradeFlag[kJupiter], -1);
  ASSERT_EQ(State().RetrogradeFlag[kSaturn], -1);
  ASSERT_EQ(State().RetrogradeFlag[kMercury], 0);
  ASSERT_EQ(State().RetrogradeFlag[kVenus], 0);
  const std::string report = FileText("0text.doc");
  EXPECT_EQ(Count(report, RuleText(3)), 1);
  EXPECT_EQ(Count(report, RuleText(61)), 1);
  EXPECT_EQ(Count(report, RuleText(2)), 0);
  EXPECT_EQ(Count(report, RuleText(6)), 0);
  EXPECT_EQ(Count(LinesOf(FileText("4.doc")), RuleText(3)), 1);
  EXPECT_EQ(Count(LinesOf(FileText("12.doc")), RuleText(61)), 1);

  const std::vector<double> russian = AfetFile();
  EXPECT_EQ(russian, EnglishAfetLowered("21", {kJupiter, kSaturn}));
}

// 1 February 1931, Butka: Mars, Jupiter and Neptune retrograde. The Mars
// block writes rules 36 (chapter 6) and 38 (chapter 4), which have no test
// of their own.
TEST_F(BodyStatesFlowTest, AChartWithMarsRetrograde) {
  InterpretSample("31");
  ASSERT_EQ(State().RetrogradeFlag[kMars], -1);
  ASSERT_EQ(State().RetrogradeFlag[kJupiter], -1);
  ASSERT_EQ(State().RetrogradeFlag[kSaturn], 0);
  const std::string report = FileText("0text.doc");
  EXPECT_EQ(Count(LinesOf(FileText("6.doc")), RuleText(36)), 1);
  EXPECT_EQ(Count(LinesOf(FileText("4.doc")), RuleText(38)), 1);
  EXPECT_EQ(Count(report, RuleText(36)), 1);
  EXPECT_EQ(Count(report, RuleText(38)), 1);
  EXPECT_EQ(Count(report, RuleText(61)), 0);

  const std::vector<double> russian = AfetFile();
  EXPECT_EQ(russian, EnglishAfetLowered("31", {kMars, kJupiter}));
}

}  // namespace
}  // namespace zorvic::testing

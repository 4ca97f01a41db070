// The chart-type driver on the real windows: a sample person with a typed
// local time, "Интерпретация ", then "Рассчитать". Worked out by hand from
// the chart's longitudes alone (3 April 1960, 10:30, Moscow): the Sun at
// 13.55 in Aries and the Rara at 92.84 in Cancer, neither with another
// body; Pisces holds Mercury 346.27, Venus 352.46, Mars 330.81, Chiron
// 330.44, Ketu 354.47 and Selena 358.01 (occupancy 4.5), every other sign
// less than 3 (Capricorn 2: Jupiter 273.17, Saturn 287.95). One crowded
// sign away from both lone luminaries: the planetary type, whose sentence
// has no test of its own. No body shares the Sun's sign, so no solar type
// or sum; the Rara alone makes no lunar type. The dispersed block and the
// outcome rules read the marks, totals and statuses of the strength,
// status and body-state drivers, so only the heading and the planetary
// sentence are asserted here.

#include "interpretation/patterns/chart_type.h"
#include "tests/scenarios/scenario_fixture.h"

namespace zorvic::testing {
namespace {

class ChartTypeFlowTest : public ScenarioTest {
 protected:
  // How often the heading stands on the main window's surface.
  int OnSurface(std::string_view heading) {
    int n = 0;
    for (const std::string& line : Form().Surface().Lines()) n += Count(line, std::string(heading));
    return n;
  }
};

TEST_F(ChartTypeFlowTest, ASamplePersonsInterpretationPrintsThePlanetaryTypeInEveryDriverPass) {
  using namespace patterns;
  const std::string planetary(PlanetaryTypeRules()[0].text);
  CopyShippedTables(ZORVIC_DATA);
  Show();
  TypeBirthInMoscow("N", "3", "4", "1960", "10", "30");
  Form().Box(MainField::text44).setFocus();
  SetFlag(State(), kTimeKnown, 1);
  State().SampleCode = "36";
  Click(Form().Compute);
  Click(Form().Cmd120);
  Click(Form().Compute);

  EXPECT_EQ(Count(Trace(), "InterpretChartType"), 1);
  EXPECT_EQ(OnSurface(kPlanetaryHeading), 1);
  for (std::string_view other : {kCentredHeading, kSolarHeading, kLunarHeading, kSolarPlanetaryHeading,
                                 kLunarPlanetaryHeading, kSolarLunarHeading})
    EXPECT_EQ(OnSurface(other), 0) << other;
  EXPECT_EQ(Count(FileText("1.doc"), planetary), 1);

  // No sex was chosen, so no report was joined. With one chosen the next
  // pass, which deletes the chapters first, runs the drivers again: the
  // chart is classified again and its sentence reaches the report.
  State().Sex = Cell(int16_t{2});
  Click(Form().Compute);
  EXPECT_EQ(Count(Trace(), "InterpretChartType"), 1);
  EXPECT_EQ(OnSurface(kPlanetaryHeading), 2);
  EXPECT_EQ(Count(FileText("1.doc"), planetary), 1);
  EXPECT_EQ(Count(FileText("0text.doc"), planetary), 1);
}

}  // namespace
}  // namespace zorvic::testing

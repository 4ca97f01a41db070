#include "interpretation/sidereal/vedic_driver.h"

#include "core/sidereal_frame/sidereal_frame.h"
#include "core/state/run_flags.h"
#include "interpretation/sidereal/placement_rules.h"
#include "interpretation/sidereal/russian_section.h"
#include "interpretation/sidereal/sidereal_chart.h"
#include "interpretation/sidereal/sidereal_rules.h"
#include "interpretation/sidereal/wealth_rules.h"

namespace zorvic {

void InterpretVedicChart(ChartState& state, ChapterWriter& chapters) {
  RefreshSignValuesAndHouseStarts(state);
  if (!EventKindSet(state)) return;

  ClearPerChartValues(state);
  SiderealFrame(state).ComputeHouseSigns();
  ComputeLordsAndFunctionalPoints(state);
  ComputeHouseStrengths(state);
  ComputeDrekkanaStrength(state);
  ComputeNavamsaChart(state);
  AddOddEvenStrength(state);  // reads this run's navamsa
  InterpretNavamsaMarriage(state, chapters);
  TotalPositionStrength(state);
  AddLunarPhaseStrength(state);
  SetStrongFlags(state);

  InterpretChildrenAndMarriage(state, chapters);
  InterpretAscendantSignRules(state, chapters);
  WriteVirupaLines(state, chapters);
  InterpretPlacementChapters(state, chapters);
  RussianRaraAndJupiterSection(state, chapters);
  InterpretWealthRules(state, chapters);  // ends with the house-lords chapter
}

}  // namespace zorvic

#pragma once
// The strength driver, the second interpretation driver of a pass: it adds
// points to the per-body scores from the rulers of the degree, decan,
// sign, house and exaltation, from the angles, cusps, elements and sect,
// picks the dominant body, the Alcocoden and the Anareta, evaluates every
// aspect into the tallies and writes its two blocks of sentences and the
// body status lines.

#include "core/report/chapter_writer.h"
#include "core/report/statistics_lines.h"
#include "core/state/chart_state.h"
#include "core/view/main_view.h"

namespace zorvic {

class PlanetStrength {
 public:
  PlanetStrength(ChartState& state, MainView& view, ChapterWriter& chapters, StatisticsLines& statistics);

  // The eighteen steps in their order.
  void EvaluatePlanetStrength();

  // The steps, for tests that start from a prepared state.
  void ScoreDegreeRulers();            // 1
  void FindDominantBody();             // 2
  void ScoreElementGroups();           // 3
  void ScoreHouseRulers();             // 4
  void ScoreSignRulers();              // 5
  void ScoreClosenessToAngles();       // 6
  void ScoreCuspSignRulers();          // 7
  void ScoreBodiesOnCusps();           // 8
  void ScoreDecanRulers();             // 9
  void ScoreFiveDegreeRulers();        // 10
  void ScoreKindnessOfMarsSaturn();    // 11
  void FindAlcocodenAndAnareta();      // 12
  void WriteFirstBlock();              // 13
  void ScoreElementAgreement();        // 14
  void ScoreSect();                    // 15
  void ScoreFixedStarAndReceptions();  // 16
  void EvaluateAspects();              // 17
  void WriteSecondBlock();             // 18, with the status lines
  void WriteStatusLines();

 private:
  ChartState& s_;
  MainView& view_;
  ChapterWriter& chapters_;
  StatisticsLines& statistics_;
};

}  // namespace zorvic

#pragma once
// The cosmogram driver, the first interpretation driver of a pass: it weighs
// the chart by elements, crosses, zones, quadrants and halves of the
// zodiac, scores the bodies by the shipped dignity and cosmic tables, counts
// the bodies per sign, names the planets on either side of the Sun, and
// writes its headings, lines and sentences.

#include <string_view>
#include <vector>

#include "core/report/chapter_writer.h"
#include "core/report/statistics_lines.h"
#include "core/state/chart_state.h"
#include "core/view/main_view.h"
#include "platform/textfile/freeformat.h"

namespace zorvic {

class CosmogramStructure {
 public:
  CosmogramStructure(ChartState& state, MainView& view, ChapterWriter& chapters, StatisticsLines& statistics);

  // The thirteen steps in their order. The shipped tables are read from the
  // working folder, else from the data folder; a table that is missing, ends
  // early or holds something other than a value of its kind (see
  // table_domains.h) gives 0 for each value it lacks and one line on out
  // naming the file.
  void AnalyzeCosmogramStructure();

  // The steps, for tests that start from a prepared state.
  void CorrectBesiegedBodies();
  void CorrectExactDegrees();
  void ReadTables();  // the four tables of step 3
  void TallyBodies();
  void ReadSignElements();
  void FormComplements();
  void ScoreDignityBySign();
  void AnalyzeGroups();
  void ScoreNodesAndLunarPoints();
  void SetCosmicValuesBySign();
  void CorrectByLuminarySigns();
  void CountBodiesPerSign();
  void FindSolarLeaders();

 private:
  void AnalyzeElements();
  void AnalyzeCrosses();
  void AnalyzeZones();
  void AnalyzeQuadrants();
  void AnalyzeSouthNorth();
  void AnalyzeEastWest();
  void AnalyzeCore();
  void RussianHeading(std::string_view text);  // a line to the statistics file, in Russian only
  void DriverRules(int first, int last);       // the driver's own sentences, rules first..last
  // A shipped table of `count` values, each within `domain`.
  std::vector<double> ReadTable(const char* name, int count, const ValueDomain& domain);

  ChartState& s_;
  MainView& view_;
  ChapterWriter& chapters_;
  StatisticsLines& statistics_;
};

}  // namespace zorvic

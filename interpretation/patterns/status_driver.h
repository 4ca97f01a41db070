#pragma once
// The status driver, the third interpretation driver of a pass: it turns
// the aspect tallies into totals, cosmic points and kindness marks, scores
// close pairs by their marks, searches the harmonic triangles and the
// spread of the bodies over the signs for their pattern rules, runs the
// rules on single bodies, corrects the cosmic status by exact degrees,
// stores the fortune point and Ketu, and writes its three statistics tables.

#include <string_view>
#include <vector>

#include "core/report/chapter_writer.h"
#include "core/report/statistics_lines.h"
#include "core/state/chart_state.h"

namespace zorvic {

// One call of a pattern routine from the triangle search, with the cells
// it reads the triangle from.
struct PatternCall {
  std::string_view routine;
  int loop_i, loop_j, loop_k;
  double harmonic;  // HourOrHarmonic
  friend bool operator==(const PatternCall&, const PatternCall&) = default;
};

// The harmonic of a side of d degrees, 2..12 but 7 and 11, or 0 where the
// side fails: under 19 degrees, or off 360/n by more than the orb 12/n (n
// rounded from 360/d with halves to even). A side of 99..101 degrees counts
// as 9 where nine_at_100.
int SideHarmonic(double d, bool nine_at_100);

// A perimeter that closes the circle: 360 within the last digits a sum of
// three separations can miss it by.
bool IsFullCircle(double perimeter);

class StatusPatterns {
 public:
  StatusPatterns(ChartState& state, ChapterWriter& chapters, StatisticsLines& statistics);

  // The eleven stages in their order.
  void InterpretStatusAndPatterns();

  // The stages, for tests that start from a prepared state.
  void FormAspectTotals();
  void ScoreCosmicByCounts();
  void AssignKindnessMarks();
  void ScoreConjunctions();
  void SearchTriangles();
  void AfflictedDominantRules();
  void CorrectByDegrees();
  void WriteStatisticsTables();

  // Records every pattern routine the search calls, in order (nullptr: none).
  void RecordCalls(std::vector<PatternCall>* calls) { calls_ = calls; }

 private:
  // What one call of the driver writes only once, where it first fires.
  struct CallMarks {
    bool ten_ten_five = false;
    bool creative_field = false;
    bool go_with_the_flow = false;
    bool single_direction = false;
  };

  void ShapeRules(double d1, int n1, int n2, int n3, double perimeter);
  void PerimeterRules(int n1, int n2, int n3);
  void SignOccupancyRules();
  void CheckTriangleConjunction();
  void Call(std::string_view name, void (*routine)(ChartState&, ChapterWriter&));
  void Record(std::string_view name);

  ChartState& s_;
  ChapterWriter& chapters_;
  StatisticsLines& statistics_;
  CallMarks marks_;
  std::vector<PatternCall>* calls_ = nullptr;
};

}  // namespace zorvic

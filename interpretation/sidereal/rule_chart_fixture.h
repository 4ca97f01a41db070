#pragma once
// For tests of the sidereal rule chapters: a chart over the rule tests'
// values alone, its longitudes, rising sign, scores and marks set directly.

#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/state/body_numbers.h"
#include "core/state/chart_state.h"
#include "core/state/constant_tables.h"
#include "interpretation/common/recorded_chapters.h"
#include "interpretation/common/rule_row.h"
#include "interpretation/sidereal/sidereal_chart.h"

namespace zorvic::testing {

// The line rule `label` of the table writes.
inline RecordedChapters::Line Written(std::span<const RuleRow> table, RuleNumber label) {
  for (const RuleRow& row : table)
    if (row.number == label) return {row.chapter, std::string(row.text)};
  ADD_FAILURE() << "no rule " << RuleLabel(label);
  return {};
}
// The lines the plainly numbered rules of the table write, in that order.
inline std::vector<RecordedChapters::Line> WrittenRows(std::span<const RuleRow> table, std::vector<int> numbers) {
  std::vector<RecordedChapters::Line> lines;
  for (int n : numbers) {
    RuleNumber label;
    label.number = static_cast<int16_t>(n);
    lines.push_back(Written(table, label));
  }
  return lines;
}

class SiderealRuleChart : public ::testing::Test {
 protected:
  using Line = RecordedChapters::Line;
  using Routine = void (*)(ChartState&, ChapterWriter&);

  SiderealRuleChart() {
    FillConstantTables(s);
    s.Language = Cell(int16_t{0});
  }

  // Every point not placed stays at 0 Aries, on a sign start and so in no
  // house. The houses follow the rising sign; the lords, their signs and
  // the functional points follow the longitudes; the "PAG" marks that the
  // points would give are taken off again, so each test sets its own.
  void Chart(int rising, std::vector<std::pair<int, double>> placed = {}) {
    for (auto [body, longitude] : placed) s.SiderealLongitude[body] = longitude;
    s.HouseSign[1] = static_cast<int16_t>(rising);
    for (int k = 2; k <= 12; ++k) s.HouseSign[k] = static_cast<int16_t>(s.HouseSign[k - 1] % 12 + 1);
    RefreshSignValuesAndHouseStarts(s);
    ClearPerChartValues(s);
    ComputeLordsAndFunctionalPoints(s);
    for (int body = 0; body <= 20; ++body) s.PagMarker[body].Clear();
  }
  template <class Scores>
  void Set(Scores& scores, int body, double value) {
    scores[body] = Cell(value);
  }
  void Mark(int body, const char* mark) { s.KindnessMark[body] = mark; }
  void Pag(int body) { s.PagMarker[body] = "PAG"; }
  void Language(int language) { s.Language = Cell(static_cast<int16_t>(language)); }
  void Sex(int sex) { s.Sex = Cell(static_cast<int16_t>(sex)); }

  std::vector<Line> Run(Routine routine) {
    RecordedChapters out;
    routine(s, out);
    return out.lines;
  }

  std::unique_ptr<ChartState> owner = std::make_unique<ChartState>();
  ChartState& s = *owner;
};

}  // namespace zorvic::testing

#pragma once
// A chart state for the tests of the strength driver: the constant tables
// filled, a Russian full report, the body names, and the driver writing to
// recorded chapters and a fake main window.

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/chart/testing/chart_fixture.h"
#include "core/report/statistics_lines.h"
#include "core/state/body_numbers.h"
#include "interpretation/common/recorded_chapters.h"
#include "interpretation/strength/strength_driver.h"

namespace zorvic::testing {

struct StrengthFixture : ChartFixture {
  StrengthFixture() {
    FillConstantTables(state);
    state.Language = Cell(int16_t{0});
    state.ExpressMode = Cell(int16_t{0});
    const char* names[] = {"Солнце", "Рара",   "Меркурий", "Венера", "Марс", "Юпитер", "Сатурн", "Уран",
                           "Нептун", "Плутон", "Хирон",    "Раху",   "Кету", "Селена", "Лилит",  "Прозерпина"};
    for (int body = 1; body <= 16; ++body) state.BodyName[body] = names[body - 1];
  }

  void English() { state.Language = Cell(int16_t{1}); }
  void Express() { state.ExpressMode = Cell(int16_t{1}); }
  void PlaceAll(double longitude) {
    for (int body = 1; body <= 16; ++body) state.BodyLongitude[body] = Cell(longitude);
  }
  void Place(std::initializer_list<std::pair<int, double>> bodies) {
    for (const auto& [body, longitude] : bodies) state.BodyLongitude[body] = Cell(longitude);
  }
  // Cusp k at start + 30 (k - 1).
  void EqualCusps(double start) {
    for (int k = 1; k <= 12; ++k) state.HouseCusp[k] = start + 30 * (k - 1) - (start + 30 * (k - 1) >= 360 ? 360 : 0);
  }
  void Mark(std::initializer_list<std::pair<int, const char*>> marks) {
    for (const auto& [body, mark] : marks) state.KindnessMark[body] = mark;
  }
  double A(int body) const { return state.AfeticStatus[body].Number(); }
  double K(int body) const { return state.KarmicStatus[body].Number(); }
  double C(int body) const { return state.CosmicStatus[body].Number(); }
  double Kind(int body) const { return state.KindnessScore[body].Number(); }

  std::vector<std::string> Lines(Chapter chapter) const {
    std::vector<std::string> lines;
    for (const auto& line : chapters.lines)
      if (line.chapter == chapter) lines.push_back(line.text);
    return lines;
  }
  std::vector<std::string> Sentences() const {
    std::vector<std::string> lines;
    for (const auto& line : chapters.lines)
      if (line.chapter != Chapter::Statist) lines.push_back(line.text);
    return lines;
  }

  RecordedChapters chapters;
  StatisticsLines statistics{chapters};
  PlanetStrength driver{state, view, chapters, statistics};
};

}  // namespace zorvic::testing

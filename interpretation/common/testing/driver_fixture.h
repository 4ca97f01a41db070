#pragma once
// A chart state for the tests of an interpretation driver: the constant
// tables filled, a Russian full report, the body names, every body at a
// longitude the test gives, and the lines the driver writes recorded.

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/chart/testing/chart_fixture.h"
#include "core/report/statistics_lines.h"
#include "core/state/body_numbers.h"
#include "interpretation/common/recorded_chapters.h"

namespace zorvic::testing {

struct DriverFixture : ChartFixture {
  DriverFixture() {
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
  double K(int body) const { return state.KarmicStatus[body].Number(); }
  double C(int body) const { return state.CosmicStatus[body].Number(); }
  double A(int body) const { return state.AfeticStatus[body].Number(); }

  // The lines of one chapter, in order.
  std::vector<std::string> Lines(Chapter chapter) const {
    std::vector<std::string> lines;
    for (const auto& line : chapters.lines)
      if (line.chapter == chapter) lines.push_back(line.text);
    return lines;
  }
  // Every line but those of the statistics file, in order.
  std::vector<std::string> Sentences() const {
    std::vector<std::string> lines;
    for (const auto& line : chapters.lines)
      if (line.chapter != Chapter::Statist) lines.push_back(line.text);
    return lines;
  }

  RecordedChapters chapters;
  StatisticsLines statistics{chapters};
};

}  // namespace zorvic::testing

#pragma once
// A chart state for the tests of the status driver: a Russian full report,
// the body names, every body parked where the test says, the driver writing
// to recorded chapters and recording the pattern routines it calls.

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/chart/testing/chart_fixture.h"
#include "core/report/statistics_lines.h"
#include "interpretation/common/recorded_chapters.h"
#include "interpretation/patterns/status_driver.h"

namespace zorvic::testing {

struct StatusFixture : ChartFixture {
  StatusFixture() {
    state.Language = Cell(int16_t{0});
    state.ExpressMode = Cell(int16_t{0});
    const char* names[] = {"Солнце", "Рара",  "Меркурий", "Венера", "Марс",   "Юпитер", "Сатурн",     "Уран", "Нептун",
                           "Плутон", "Хирон", "Раху",     "Кету",   "Селена", "Лилит",  "Прозерпина", "Друдж"};
    for (int body = 1; body <= 17; ++body) state.BodyName[body] = names[body - 1];
    driver.RecordCalls(&calls);
  }

  void English() { state.Language = Cell(int16_t{1}); }
  void Express() { state.ExpressMode = Cell(int16_t{1}); }
  // Every body 1..16 at the parking longitude, then the ones given.
  void Place(double parking, std::initializer_list<std::pair<int, double>> bodies) {
    for (int body = 1; body <= 16; ++body) state.BodyLongitude[body] = Cell(parking);
    for (const auto& [body, longitude] : bodies) state.BodyLongitude[body] = Cell(longitude);
  }
  void Signs(std::initializer_list<double> weights) {
    int sign = 1;
    for (double w : weights) state.SignOccupancy[sign++] = Cell(w);
  }
  void SetA(std::initializer_list<std::pair<int, double>> values) {
    for (const auto& [body, v] : values) state.AfeticStatus[body] = Cell(v);
  }
  void Mark(std::initializer_list<int> bodies, const char* mark) {
    for (int body : bodies) state.KindnessMark[body] = mark;
  }
  std::vector<std::string> Routines() const {
    std::vector<std::string> names;
    for (const PatternCall& c : calls) names.emplace_back(c.routine);
    return names;
  }
  std::vector<std::string> Lines(Chapter chapter) const { return chapters.Of(chapter); }
  std::vector<std::string> Sentences() const { return chapters.Sentences(); }
  size_t Count(std::string_view text) const {
    size_t n = 0;
    for (const auto& line : chapters.lines) n += line.text == text;
    return n;
  }

  RecordedChapters chapters;
  StatisticsLines statistics{chapters};
  StatusPatterns driver{state, chapters, statistics};
  std::vector<PatternCall> calls;
};

}  // namespace zorvic::testing

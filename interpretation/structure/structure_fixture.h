#pragma once
// A chart state for the tests of the cosmogram structure: the constant
// tables filled, a Russian full report, every body at a longitude the test
// gives, the driver writing to recorded chapters, and (when asked) the
// working folder a fresh one holding the shipped tables.

#include <unistd.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/chart/testing/chart_fixture.h"
#include "core/report/statistics_lines.h"
#include "interpretation/common/recorded_chapters.h"
#include "interpretation/structure/cosmogram_driver.h"
#include "platform/textfile/test_folder.h"

namespace zorvic::testing {

inline const char* const kShippedTables[] = {"datks.txt",   "datvvl.txt", "ekz.txt",
                                             "datstih.txt", "datzns.txt", "datkos.txt"};

// Runs the test in a fresh working folder, back in the old one afterwards.
class InWorkingFolder {
 public:
  InWorkingFolder() : old_(std::filesystem::current_path()) { std::filesystem::current_path(folder_.path()); }
  ~InWorkingFolder() { std::filesystem::current_path(old_); }
  const std::filesystem::path& path() const { return folder_.path(); }
  void CopyShippedTables() {
    for (const char* name : kShippedTables)
      std::filesystem::copy_file(std::filesystem::path(STRUCTURE_DATA) / name, folder_ / name);
  }

 private:
  TestFolder folder_;
  std::filesystem::path old_;
};

struct StructureFixture : ChartFixture {
  StructureFixture() {
    FillConstantTables(state);
    state.Language = Cell(int16_t{0});
    state.ExpressMode = Cell(int16_t{0});
    const double weights[] = {2, 2, 1.5, 1.5, 1.5, 1.3, 1.3, 1, 1, 1, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5};
    for (int body = 1; body <= 16; ++body) state.TallyWeight[body] = Cell(weights[body - 1]);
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
  std::vector<std::string> Sentences() const {
    std::vector<std::string> lines;
    for (const auto& line : chapters.lines)
      if (line.chapter != Chapter::Statist) lines.push_back(line.text);
    return lines;
  }

  RecordedChapters chapters;
  StatisticsLines statistics{chapters};
  CosmogramStructure driver{state, view, chapters, statistics};
};

}  // namespace zorvic::testing

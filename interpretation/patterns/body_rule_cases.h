#pragma once
// For the tests of the body rules: a chart written as a line of settings, and
// the lines a routine is expected to write, named by rule and chapter.
//
// Settings, blank-separated: A:Sun=85.5 (AfeticStatus), K, C (KarmicStatus,
// CosmicStatus), F, U (FavAspectTotal, UnfavAspectTotal), UC, UP
// (UnfavCommonAspects, UnfavPhenomenalAspects), Ma, Mi (AspectCountMa, Mi),
// M:Sun=DOB (KindnessMark), P:Jup=PAG (PagMarker), L:Sun=120 (BodyLongitude),
// H4=360 (a cusp), Houses=40 (cusp k at 40 + 30(k - 1), less 360 past it);
// and Fire, Earth, Air, Water, Card, Fixed, Mut, Z1, Z2, Dom, Ana, Alc, Harm,
// Tense, Sex. Bodies: Sun Rara Mer Ven Mars Jup Sat Ura Nep Plu Chi Rahu Ketu
// Sel Lil.
//
// Expected lines: "3@1 40@4,9" is rule 3 to chapter 1, then rule 40's two
// sentences to chapters 4 and 9, each text as the rule's rows hold it.

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <span>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/state/chart_state.h"
#include "interpretation/common/recorded_chapters.h"
#include "interpretation/common/rule_row.h"

namespace zorvic::patterns::testing {

inline int BodyNamed(const std::string& name) {
  static const std::map<std::string, int> bodies = {
      {"Sun", 1}, {"Rara", 2}, {"Mer", 3},  {"Ven", 4},   {"Mars", 5},  {"Jup", 6},  {"Sat", 7},  {"Ura", 8},
      {"Nep", 9}, {"Plu", 10}, {"Chi", 11}, {"Rahu", 12}, {"Ketu", 13}, {"Sel", 14}, {"Lil", 15},
  };
  const auto it = bodies.find(name);
  if (it == bodies.end()) throw std::invalid_argument("no body " + name);
  return it->second;
}

inline void Apply(ChartState& s, const std::string& settings) {
  std::istringstream in(settings);
  for (std::string item; in >> item;) {
    const size_t eq = item.find('=');
    if (eq == std::string::npos) throw std::invalid_argument("no value in " + item);
    const std::string key = item.substr(0, eq), value = item.substr(eq + 1);
    const size_t colon = key.find(':');
    if (colon != std::string::npos) {
      const std::string array = key.substr(0, colon);
      const int b = BodyNamed(key.substr(colon + 1));
      if (array == "M") {
        s.KindnessMark[b] = value;
        continue;
      }
      if (array == "P") {
        s.PagMarker[b] = Cell(value);
        continue;
      }
      const Cell v(std::stod(value));
      if (array == "A")
        s.AfeticStatus[b] = v;
      else if (array == "K")
        s.KarmicStatus[b] = v;
      else if (array == "C")
        s.CosmicStatus[b] = v;
      else if (array == "F")
        s.FavAspectTotal[b] = v;
      else if (array == "U")
        s.UnfavAspectTotal[b] = v;
      else if (array == "UC")
        s.UnfavCommonAspects[b] = v;
      else if (array == "UP")
        s.UnfavPhenomenalAspects[b] = v;
      else if (array == "Ma")
        s.AspectCountMa[b] = v;
      else if (array == "Mi")
        s.AspectCountMi[b] = v;
      else if (array == "L")
        s.BodyLongitude[b] = v;
      else
        throw std::invalid_argument("no array " + array);
      continue;
    }
    const double v = std::stod(value);
    if (key == "Houses") {
      for (int k = 1; k <= 12; ++k) {
        const double cusp = v + 30 * (k - 1);
        s.HouseCusp[k] = cusp >= 360 ? cusp - 360 : cusp;
      }
    } else if (key.size() > 1 && key[0] == 'H' && std::isdigit(static_cast<unsigned char>(key[1]))) {
      s.HouseCusp[std::stoi(key.substr(1))] = v;
    } else {
      static const std::map<std::string, Cell ChartState::*> cells = {
          {"Fire", &ChartState::ElementTallyFire},
          {"Earth", &ChartState::ElementTallyEarth},
          {"Air", &ChartState::ElementTallyAir},
          {"Water", &ChartState::ElementTallyWater},
          {"Card", &ChartState::CrossTallyCardinal},
          {"Fixed", &ChartState::CrossTallyFixed},
          {"Mut", &ChartState::CrossTallyMutable},
          {"Z1", &ChartState::ZoneTally1},
          {"Z2", &ChartState::ZoneTally2},
          {"Dom", &ChartState::DominantBody},
          {"Ana", &ChartState::AnaretaBody},
          {"Alc", &ChartState::AlcocodenBody},
          {"Harm", &ChartState::ChartHarmoniousTotal},
          {"Tense", &ChartState::ChartTenseTotal},
          {"Sex", &ChartState::Sex},
      };
      const auto it = cells.find(key);
      if (it == cells.end()) throw std::invalid_argument("no cell " + key);
      s.*(it->second) = Cell(v);
    }
  }
}

// The lines that rules "3@1 40@4,9" write, their texts from the rows.
inline std::vector<RecordedChapters::Line> ExpectedLines(std::span<const RuleRow> rows, const std::string& rules) {
  std::vector<RecordedChapters::Line> lines;
  std::istringstream in(rules);
  for (std::string item; in >> item;) {
    const size_t at = item.find('@');
    const int number = std::stoi(item.substr(0, at));
    std::vector<int> chapters;
    std::istringstream list(item.substr(at + 1));
    for (std::string c; std::getline(list, c, ',');) chapters.push_back(std::stoi(c));
    size_t next = 0;
    for (const RuleRow& row : rows) {
      if (row.number.number != number || row.number.twin || row.text.empty()) continue;
      const int chapter = next < chapters.size() ? chapters[next] : -2;
      ++next;
      lines.push_back({static_cast<Chapter>(chapter), std::string(row.text)});
    }
    if (next != chapters.size()) ADD_FAILURE() << "rule " << number << " has " << next << " lines";
  }
  return lines;
}

// A routine's expectations: the chart, and the lines it writes in a Russian
// full report and in a Russian express report ("=": the same as in full).
// An English run writes nothing.
struct Case {
  const char* chart;
  const char* full;
  const char* express;
};

using Routine = void (*)(ChartState&, ChapterWriter&);

inline ChartState ChartOf(const std::string& settings, int language, int express) {
  ChartState s;
  FillConstantTables(s);
  s.Language = Cell(int16_t(language));
  s.ExpressMode = Cell(int16_t(express));
  Apply(s, settings);
  return s;
}

inline void ExpectCases(Routine routine, std::span<const RuleRow> rows, std::span<const Case> cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("chart: ") + c.chart);
    const std::string express = std::string(c.express) == "=" ? c.full : c.express;
    const struct {
      const char* run;
      int language, express;
      std::string lines;
    } runs[] = {{"Russian full", 0, 0, c.full}, {"Russian express", 0, 1, express}, {"English", 1, 0, ""}};
    for (const auto& run : runs) {
      SCOPED_TRACE(run.run);
      ChartState s = ChartOf(c.chart, run.language, run.express);
      RecordedChapters chapters;
      routine(s, chapters);
      EXPECT_EQ(chapters.lines, ExpectedLines(rows, run.lines));
    }
  }
}

}  // namespace zorvic::patterns::testing

#include "interpretation/patterns/body_rules.h"

#include <gtest/gtest.h>

#include <vector>

#include "interpretation/patterns/body_rule_cases.h"
#include "interpretation/patterns/dominant_rules.h"
#include "interpretation/patterns/few_aspect_rules.h"

namespace zorvic::patterns {
namespace {

using testing::ChartOf;
using testing::ExpectedLines;
using Lines = std::vector<RecordedChapters::Line>;

Lines Joined(std::initializer_list<Lines> parts) {
  Lines all;
  for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// With nothing set every planet has fewer than 2.5 major and 3 minor
// aspects, so every routine runs; of those the Sun's rule 6, Mercury's
// rule 23, Jupiter's rule 37 and Neptune's rule 56 hold on an empty chart.
TEST(FewAspectsStageTest, EachPlanetBelowBothBoundsRunsItsRoutineInBodyOrder) {
  const Lines sun = ExpectedLines(FewAspectsSunRules(), "6@9");
  const Lines mercury = ExpectedLines(FewAspectsMercuryRules(), "23@3");
  const Lines jupiter = ExpectedLines(FewAspectsJupiterRules(), "37@9");
  const Lines neptune = ExpectedLines(FewAspectsNeptuneRules(), "56@12");
  const struct {
    const char* chart;
    int express;
    Lines lines;
  } cases[] = {
      {"", 0, Joined({sun, mercury, jupiter, neptune})},
      {"Ma:Sun=2.49 Mi:Sun=2.99", 0, Joined({sun, mercury, jupiter, neptune})},
      {"Ma:Sun=2.5", 0, Joined({mercury, jupiter, neptune})},
      {"Mi:Sun=3", 0, Joined({mercury, jupiter, neptune})},
      {"Ma:Mer=2.5 Mi:Jup=3", 0, Joined({sun, neptune})},
      // Neptune's routine runs with two major aspects; its rule 56 needs none.
      {"Ma:Nep=2", 0, Joined({sun, mercury, jupiter})},
      {"Ma:Nep=2.5", 0, Joined({sun, mercury, jupiter})},
      // Mercury's routine writes only in the full report.
      {"", 1, Joined({sun, jupiter, neptune})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.chart);
    ChartState s = ChartOf(c.chart, 0, c.express);
    RecordedChapters chapters;
    FewAspectsStage(s, chapters);
    EXPECT_EQ(chapters.lines, c.lines);
    EXPECT_EQ(s.LoopI, 11);
  }
  ChartState s = ChartOf("", 1, 0);
  RecordedChapters chapters;
  FewAspectsStage(s, chapters);
  EXPECT_TRUE(chapters.lines.empty());
}

TEST(LuminariesStageTest, BothLuminariesInHousesSevenToTwelveRunTheRule) {
  const Lines above = ExpectedLines(LuminariesAboveRules(), "1@1");
  const struct {
    const char* chart;
    int sun_house, rara_house;
    bool runs;
  } cases[] = {
      // Houses=0: house k from 30(k - 1) up to 30k.
      {"Houses=0 L:Sun=250 L:Rara=70", 9, 3, false},
      {"Houses=0 L:Sun=250 L:Rara=190", 9, 7, true},
      {"Houses=0 L:Sun=210 L:Rara=70", 8, 3, false},
      {"Houses=0 L:Sun=210 L:Rara=340", 8, 12, true},
      {"Houses=0 L:Sun=180 L:Rara=179.99", 7, 6, false},
      {"Houses=0 L:Sun=359.99 L:Rara=180", 12, 7, true},
      {"Houses=0 L:Sun=0 L:Rara=200", 1, 7, false},
      {"Houses=0 L:Sun=150 L:Rara=200", 6, 7, false},
      // House 11 from 340 across 0 Aries to 10.
      {"Houses=40 L:Sun=355 L:Rara=5", 11, 11, true},
      {"Houses=40 L:Sun=10 L:Rara=5", 12, 11, true},
      {"Houses=40 L:Sun=355 L:Rara=40", 11, 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.chart);
    for (const auto [language, express] : {std::pair{0, 0}, std::pair{0, 1}, std::pair{1, 0}}) {
      ChartState s = ChartOf(c.chart, language, express);
      RecordedChapters chapters;
      LuminariesStage(s, chapters);
      EXPECT_EQ(s.WorkIndex, c.sun_house);
      EXPECT_EQ(s.WorkRuler, c.rara_house);
      EXPECT_EQ(chapters.lines, c.runs && language == 0 && express == 0 ? above : Lines{});
    }
  }
}

// For each dominant body a chart on which its routine writes a line without
// reading DominantBody itself.
TEST(DominantBodyStageTest, OnlyTheRoutineOfTheDominantBodyRuns) {
  const struct {
    int body;
    std::span<const RuleRow> rows;
    const char* chart;
    const char* lines;
  } cases[] = {
      {1, DominantSunRules(), "A:Sun=90.5 C:Jup=9.5", "1@1"},
      {2, DominantRaraRules(), "M:Rara=POR M:Plu=POR M:Mars=POR M:Sat=POR", "4@8"},
      {3, DominantMercuryRules(), "K:Mer=7.5 K:Jup=6.5 F:Mer=9.5 M:Sun=DOB M:Rara=DOB", "1@10"},
      {4, DominantVenusRules(), "U:Rara=18.5 M:Mer=POR U:Sat=16.5 U:Plu=13.5", "3@1"},
      {5, DominantMarsRules(), "Z1=2 Z2=1 K:Plu=1 K:Sat=0.5", "1@1"},
      {6, DominantJupiterRules(), "M:Jup=POR U:Jup=8.5 C:Sat=45.5", "5@10"},
      {7, DominantSaturnRules(), "M:Sat=POR", "4@1"},
      {8, DominantUranusRules(), "M:Ura=POR M:Ven=POR", "1@11"},
      {9, DominantNeptuneRules(), "A:Nep=60.5 U:Nep=13.5 U:Rara=13.5", "3@1"},
      {10, DominantPlutoRules(), "UP:Plu=6.5 A:Rahu=20.5", "1@1"},
      {11, DominantChironRules(), "A:Ven=90.5 M:Chi=POR M:Ven=POR", "5@1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.chart);
    ChartState s = ChartOf(c.chart, 0, 0);
    s.DominantBody = Cell(int16_t(c.body));
    RecordedChapters chapters;
    DominantBodyStage(s, chapters);
    EXPECT_EQ(chapters.lines, ExpectedLines(c.rows, c.lines));
    // No body of the family, or none at all: nothing runs.
    for (const Cell other : {Cell(), Cell(int16_t{0}), Cell(int16_t{12}), Cell(int16_t{16}), Cell(5.5)}) {
      ChartState t = ChartOf(c.chart, 0, 0);
      t.DominantBody = other;
      RecordedChapters none;
      DominantBodyStage(t, none);
      EXPECT_TRUE(none.lines.empty()) << other.Text();
    }
  }
}

}  // namespace
}  // namespace zorvic::patterns

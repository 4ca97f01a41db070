#include "interpretation/patterns/pattern_rules.h"

#include <gtest/gtest.h>

#include "core/state/body_numbers.h"
#include "interpretation/patterns/status_fixture.h"
#include "interpretation/patterns/status_texts.h"

namespace zorvic {
namespace {

using testing::StatusFixture;
namespace texts = status_texts;
using namespace patterns;
using Lines = std::vector<std::string>;

void Triangle(ChartState& s, int i, int j, int k) {
  s.LoopI = i;
  s.LoopJ = j;
  s.LoopK = k;
}

// House 2 runs from 350 to 20 across 0 Aries; house 6 from 110 to 150,
// house 10 from 230 to 260.
void CuspsAcrossAries(ChartState& s) {
  const double cusps[] = {340, 350, 20, 50, 80, 110, 150, 170, 200, 230, 260, 290};
  for (int k = 1; k <= 12; ++k) s.HouseCusp[k] = cusps[k - 1];
}

TEST(GrandTrineTest, MoneyRuleByHousesAcrossAries) {
  struct Case {
    double jupiter_fav;
    double sun;  // in house 2 from 350 to 20
    bool written;
  };
  for (const Case& c : {Case{8.5, 5, true}, Case{8.5, 355, true}, Case{8, 5, false}, Case{8.5, 25, false}}) {
    StatusFixture f;
    ChartState& s = f.state;
    CuspsAcrossAries(s);
    f.Place(300, {{kSun, c.sun}, {kMars, 125}, {kJupiter, 245}});  // houses 2, 6, 10
    s.FavAspectTotal[kJupiter] = Cell(c.jupiter_fav);
    f.Mark({kSaturn}, "DOB");
    Triangle(s, kSun, kMars, kJupiter);
    InterpretGrandTrine(s, f.chapters);
    EXPECT_EQ(f.Lines(Chapter::Doc2), c.written ? Lines{std::string(texts::kGtMoneyText)} : Lines{}) << c.sun;
    EXPECT_EQ(s.GrandTrineDone.Number(), 1);
  }
}

TEST(GrandTrineTest, MarsOrSaturnLeaveOnlyTheMoneyRuleAndEnglishWritesNothing) {
  for (int third : {kMars, kSaturn, kNeptune}) {
    for (bool english : {false, true}) {
      StatusFixture f;
      if (english) f.English();
      f.state.UnfavAspectTotal[kSun] = Cell(9.5);  // rule 14
      Triangle(f.state, kSun, kJupiter, third);
      InterpretGrandTrine(f.state, f.chapters);
      const bool written = third == kNeptune && !english;
      EXPECT_EQ(f.Sentences(), written ? Lines{std::string(texts::kGtWorstCaseText)} : Lines{}) << third;
      EXPECT_EQ(f.state.GrandTrineDone.Number(), 1);
    }
  }
}

TEST(TSquareTest, CosmicChangeInEveryLanguageAndTheMercuryTriangle) {
  struct Case {
    double karmic_i, karmic_j;
    double cosmic_i, cosmic_j;  // changes
  };
  for (const Case& c : {Case{2, 2, 0, -4}, Case{3, 2, 0, -4}, Case{1, 2, 4, 0}}) {
    StatusFixture f;
    f.English();
    f.state.KarmicStatus[kSun] = Cell(c.karmic_i);
    f.state.KarmicStatus[kVenus] = Cell(c.karmic_j);
    Triangle(f.state, kSun, kVenus, kPluto);
    InterpretTSquare(f.state, f.chapters);
    EXPECT_EQ(f.state.CosmicStatus[kSun].Number(), c.cosmic_i);
    EXPECT_EQ(f.state.CosmicStatus[kVenus].Number(), c.cosmic_j);
    EXPECT_TRUE(f.chapters.lines.empty());
    EXPECT_EQ(f.state.TSquareDone.Number(), 1);
  }
  // Rule 1 above 70 in a full report; rule 5 (Saturn above 85, Saturn and
  // Ketu its first sides) only outside the Rara-Mercury-Uranus triangle.
  struct Rules {
    double mars;
    bool express;
    int i, j, k;
    Lines expected;
  };
  const Rules cases[] = {
      {70, false, kSaturn, kKetu, kLilith, {std::string(texts::kTsFatalText)}},
      {70.5, false, kSaturn, kKetu, kLilith, {std::string(texts::kTsExplosiveText), std::string(texts::kTsFatalText)}},
      {70.5, true, kSaturn, kKetu, kLilith, {}},
      {70.5, false, kRara, kMercury, kUranus, {std::string(texts::kTsExplosiveText)}},
  };
  for (const Rules& c : cases) {
    StatusFixture f;
    if (c.express) f.Express();
    f.SetA({{kMars, c.mars}, {kSaturn, 85.5}});
    Triangle(f.state, c.i, c.j, c.k);
    InterpretTSquare(f.state, f.chapters);
    EXPECT_EQ(f.Sentences(), c.expected) << c.mars << c.express << c.i;
  }
}

TEST(TSquareTest, InstabilityReadsOnIntoObstacles) {
  StatusFixture f;
  f.state.UnfavAspectTotal[kMars] = Cell(10.0);
  f.state.UnfavAspectTotal[kSaturn] = Cell(10.0);
  f.state.KarmicStatus[kPluto] = Cell(-1.0);
  f.Mark({kPluto, kRara, kSaturn}, "POR");
  Triangle(f.state, kSun, kVenus, kJupiter);
  InterpretTSquare(f.state, f.chapters);
  EXPECT_EQ(f.Lines(Chapter::Doc1),
            (Lines{std::string(texts::kTsInstabilityText), std::string(texts::kTsObstaclesText)}));
}

TEST(TriangleWithConjunctionTest, WritesInItsFirstCallOnly) {
  StatusFixture f;
  ChartState& s = f.state;
  f.Mark({kMars}, "POR");
  f.Mark({kPluto, kSaturn}, "DOB");
  f.SetA({{kPluto, 65.5}});
  s.UnfavAspectTotal[kPluto] = Cell(8.5);
  s.UnfavAspectTotal[kSaturn] = Cell(9.5);
  s.KarmicStatus[kSaturn] = Cell(1.0);
  s.KarmicStatus[kPluto] = Cell(1.0);
  // Rahu first and Ketu third: rule 3.
  Triangle(s, kRahu, kPluto, kKetu);
  InterpretTriangleWithConjunction(s, f.chapters);
  InterpretTriangleWithConjunction(s, f.chapters);
  const Lines expected = {std::string(texts::kTcSelfDefenceText), std::string(texts::kTcRestraintText),
                          std::string(texts::kTcUnevenText), std::string(texts::kTcDrawnInText)};
  EXPECT_EQ(f.Sentences(), expected);
  EXPECT_EQ(f.Lines(Chapter::Doc12).size(), 1u);
}

TEST(TriangleWithConjunctionTest, MarkSetAlsoWhenNothingIsWritten) {
  StatusFixture f;
  f.English();
  InterpretTriangleWithConjunction(f.state, f.chapters);
  EXPECT_EQ(f.state.TriangleWithConjunctionDone.Number(), 1);
  EXPECT_TRUE(f.chapters.lines.empty());
}

TEST(LessonTriangleTest, GateMarkAndTheRaraRule) {
  struct Case {
    bool english, express;
    double mercury_karmic;
    int i, j, k;
    size_t lines;
    bool rara_rule;
  };
  const Case cases[] = {
      {false, false, 1, kRara, kMercury, kKetu, 7, true},   // 2-6, 8 always; 1 for Rara first with Ketu
      {false, false, 1, kSun, kRara, kRahu, 6, false},      // the Rara is not first
      {false, false, 0, kRara, kMercury, kKetu, 0, false},  // karmic score of Mercury not above 0
      {true, false, 1, kRara, kMercury, kKetu, 0, false},  {false, true, 1, kRara, kMercury, kKetu, 0, false},
  };
  for (const Case& c : cases) {
    StatusFixture f;
    if (c.english) f.English();
    if (c.express) f.Express();
    f.state.KarmicStatus[kMercury] = Cell(c.mercury_karmic);
    f.Mark({kSaturn}, "DOB");
    Triangle(f.state, c.i, c.j, c.k);
    InterpretLessonTriangle(f.state, f.chapters);
    EXPECT_EQ(f.Sentences().size(), c.lines);
    EXPECT_EQ(f.Count(texts::kLtUnlearnedText), c.rara_rule ? 1u : 0u);
    EXPECT_EQ(f.state.LessonTriangleDone.Number(), 1);
  }
}

TEST(SmallTrineTest, RaisesTheLastBodyOnceAndOnlyInsideItsGate) {
  for (bool english : {false, true}) {
    StatusFixture f;
    if (english) f.English();
    Triangle(f.state, kVenus, kMars, kNeptune);
    InterpretSmallTrine(f.state, f.chapters);
    InterpretSmallTrine(f.state, f.chapters);
    EXPECT_EQ(f.state.CosmicStatus[kNeptune].Number(), english ? 0 : 1);
    EXPECT_EQ(f.state.SmallTrineDone.Number(), english ? 0 : 1);
  }
}

TEST(SemisextileTriangleTest, MarkOnlyInsideTheGateAndTheNestedRules) {
  StatusFixture f;
  f.Express();
  InterpretSemisextileTriangle(f.state, f.chapters);
  EXPECT_TRUE(f.state.SemisextileTriangleDone.IsNothing());
  StatusFixture g;
  g.SetA({{kNeptune, 55.5}, {kUranus, 50.5}});
  InterpretSemisextileTriangle(g.state, g.chapters);
  InterpretSemisextileTriangle(g.state, g.chapters);
  EXPECT_EQ(g.Sentences(), (Lines{std::string(texts::kSsMissedChancesText), std::string(texts::kSsMissionText)}));
}

TEST(UpheavalPatternTest, NestedRulesAndTheMark) {
  StatusFixture f;
  f.SetA({{kPluto, 45.5}});
  f.state.CrossTallyMutable = Cell(5.0);
  f.state.CrossTallyFixed = Cell(4.0);
  f.state.CosmicStatus[kRahu] = Cell(13.5);
  InterpretUpheavalPattern(f.state, f.chapters);
  EXPECT_EQ(f.Sentences(), (Lines{std::string(texts::kUpTransformText), std::string(texts::kUpPastLifeText)}));
  EXPECT_EQ(f.state.UpheavalPatternDone.Number(), 1);
}

TEST(SignPatternTest, ScatteredInterestsOnceForTwentyCalls) {
  StatusFixture f;
  f.Mark({kSaturn}, "POR");
  f.state.CrossTallyMutable = Cell(5.0);
  for (int n = 0; n < 20; ++n) InterpretScatteredPattern(f.state, f.chapters);
  EXPECT_EQ(f.Sentences(), Lines{std::string(texts::kScLittleOfAllText)});
}

TEST(SignPatternTest, ExpressReportsKeepOnlyTheirOpenRules) {
  StatusFixture f;
  f.Express();
  ChartState& s = f.state;
  // Holding rule 2, pioneer rule 1 with 2 (no Anareta is Uranus), the
  // scattered chart's rules 2, 4, 5; not polarity, not the concentrated chart.
  f.SetA({{kPluto, 70}, {kSaturn, 70}, {kRara, 60}, {kSun, 80.5}, {kMars, 66}, {kVenus, 50}});
  s.FavAspectTotal[kSaturn] = Cell(8.5);
  f.Mark({kSaturn, kPluto}, "DOB");
  s.ElementTallyEarth = Cell(5.0);
  InterpretHoldingPattern(s, f.chapters);
  InterpretPolarityPattern(s, f.chapters);
  InterpretPioneerPattern(s, f.chapters);
  RuleConcentratedChart(s, f.chapters);
  RuleScatteredChart(s, f.chapters);
  const Lines expected = {std::string(texts::kHoTractorText),  std::string(texts::kPiPracticalText),
                          std::string(texts::kPiFearlessText), std::string(texts::kRsBasketText),
                          std::string(texts::kRsNoWrecksText), std::string(texts::kRsSupportText),
                          std::string(texts::kRsManySidedText)};
  EXPECT_EQ(f.Sentences(), expected);
  EXPECT_EQ(s.HoldingPatternDone.Number(), 1);
  EXPECT_EQ(s.PolarityPatternDone.Number(), 1);
  EXPECT_EQ(s.PioneerPatternDone.Number(), 1);
  EXPECT_EQ(s.ModeFlags[29].Number(), 1);
  EXPECT_EQ(s.ModeFlags[30].Number(), 1);
}

TEST(SignPatternTest, EnglishSetsEveryMarkAndWritesNothing) {
  StatusFixture f;
  f.English();
  ChartState& s = f.state;
  InterpretScatteredPattern(s, f.chapters);
  InterpretHoldingPattern(s, f.chapters);
  InterpretPolarityPattern(s, f.chapters);
  InterpretPioneerPattern(s, f.chapters);
  RuleConcentratedChart(s, f.chapters);
  RuleScatteredChart(s, f.chapters);
  EXPECT_FALSE(InterpretSingleDirectionPattern(s, f.chapters));
  EXPECT_TRUE(f.chapters.lines.empty());
  for (const Cell* mark : {&s.ScatteredPatternDone, &s.HoldingPatternDone, &s.PolarityPatternDone,
                           &s.PioneerPatternDone, &s.ModeFlags[29], &s.ModeFlags[30]})
    EXPECT_EQ(mark->Number(), 1);
}

TEST(SignPatternTest, PolarityAlwaysRulesAndTheirBounds) {
  for (double mars_unfav : {8.0, 8.5}) {
    StatusFixture f;
    f.state.UnfavAspectTotal[kMars] = Cell(mars_unfav);
    InterpretPolarityPattern(f.state, f.chapters);
    EXPECT_EQ(f.Lines(Chapter::Doc8).size(), mars_unfav > 8 ? 6u : 5u);
    EXPECT_EQ(f.Lines(Chapter::Doc12), Lines{std::string(texts::kPoPastLifeText)});
    EXPECT_EQ(f.Count(texts::kPoAggressionText), mars_unfav > 8 ? 1u : 0u);
  }
}

TEST(SignPatternTest, JupiterMarkedNearTheSunAndUranusAsAnareta) {
  struct Case {
    const char* pag;
    int anareta;
    Lines expected;
  };
  const Case cases[] = {
      {"",
       0,
       {std::string(texts::kHoHoldText), std::string(texts::kPiPracticalText), std::string(texts::kPiFearlessText)}},
      {"PAG", 8, {std::string(texts::kPiPracticalText)}},
  };
  for (const Case& c : cases) {
    StatusFixture f;
    ChartState& s = f.state;
    f.Mark({kPluto, kRara, kVenus, kSaturn}, "DOB");
    s.PagMarker[kJupiter] = Cell(c.pag);
    s.FavAspectTotal[kSaturn] = Cell(8.5);
    f.SetA({{kPluto, 65.5}, {kMars, 65.5}, {kRara, 70}});
    s.ElementTallyEarth = Cell(1.0);
    if (c.anareta) s.AnaretaBody = Cell(static_cast<int16_t>(c.anareta));
    InterpretHoldingPattern(s, f.chapters);
    InterpretPioneerPattern(s, f.chapters);
    EXPECT_EQ(f.Sentences(), c.expected) << c.pag;
  }
}

TEST(SignPatternTest, SingleDirectionBounds) {
  struct Case {
    double pluto, saturn, jupiter;
    Lines expected;
  };
  const Case cases[] = {
      {70, 76, 66, {}},
      {70.5, 75, 66, {}},
      {70.5, 75.5, 65, {std::string(texts::kSdPersistentText)}},
      {70.5, 75.5, 65.5, {std::string(texts::kSdPersistentText), std::string(texts::kSdDependentText)}},
  };
  for (const Case& c : cases) {
    StatusFixture f;
    f.SetA({{kPluto, c.pluto}, {kSaturn, c.saturn}, {kJupiter, c.jupiter}});
    EXPECT_EQ(InterpretSingleDirectionPattern(f.state, f.chapters), !c.expected.empty());
    EXPECT_EQ(f.Sentences(), c.expected);
  }
}

}  // namespace
}  // namespace zorvic

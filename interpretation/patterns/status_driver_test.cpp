#include "core/state/longitude_circle.h"
#include "interpretation/patterns/status_driver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <span>

#include "core/state/body_numbers.h"
#include "core/state/pass_start.h"
#include "interpretation/patterns/dominant_rules.h"
#include "interpretation/patterns/few_aspect_rules.h"
#include "interpretation/patterns/pattern_rules.h"
#include "interpretation/patterns/status_fixture.h"
#include "interpretation/patterns/status_texts.h"

namespace zorvic {
namespace {

using testing::StatusFixture;
namespace texts = status_texts;
using Calls = std::vector<PatternCall>;
using Lines = std::vector<std::string>;

double Num(const Cell& c) { return c.Number(); }

TEST(StatusStagesTest, TotalsAreAssignedAndCountsGiveCosmicPoints) {
  StatusFixture f;
  ChartState& s = f.state;
  s.FavAspectTotal[1] = Cell(50.0);  // overwritten, not added to
  s.FavCommonAspects[1] = Cell(2.5);
  s.FavPhenomenalAspects[1] = Cell(1.0);
  s.UnfavCommonAspects[1] = Cell(4.0);
  s.UnfavPhenomenalAspects[1] = Cell(0.5);
  // Counts: no major aspect -5 in all; exactly one: +2 + Mi - 2; two: +4 + Mi.
  s.CosmicStatus[1] = Cell(10.0);
  s.AspectCountMa[2] = Cell(1.0);
  s.AspectCountMi[2] = Cell(3.0);
  s.AspectCountMa[3] = Cell(2.0);
  s.AspectCountMi[3] = Cell(1.0);
  f.driver.FormAspectTotals();
  f.driver.ScoreCosmicByCounts();
  f.driver.AssignKindnessMarks();
  EXPECT_EQ(Num(s.FavAspectTotal[1]), 3.5);
  EXPECT_EQ(Num(s.UnfavAspectTotal[1]), 4.5);
  EXPECT_EQ(Num(s.CosmicStatus[1]), 5);  // 10 - 3 - 2
  EXPECT_EQ(Num(s.CosmicStatus[2]), 3);  // 2 + 3 - 2
  EXPECT_EQ(Num(s.CosmicStatus[3]), 5);  // 4 + 1
  EXPECT_EQ(Num(s.CosmicStatus[16]), -5);
  EXPECT_EQ(s.KindnessMark[1], "POR");
  EXPECT_EQ(s.KindnessMark[16], "DOB");  // 0 against 0
  EXPECT_TRUE(s.KindnessMark[17].empty());
  s.FavCommonAspects[4] = Cell(2.0);
  s.UnfavCommonAspects[4] = Cell(2.0);
  f.driver.FormAspectTotals();
  f.driver.AssignKindnessMarks();
  EXPECT_EQ(s.KindnessMark[4], "DOB");  // equal totals
}

// Pairs of bodies 1 and 2, all others far apart and unmarked.
TEST(StatusStagesTest, ConjunctionsScoreByMarksSeparationAndOrder) {
  struct Case {
    const char* name;
    double l1, l2;
    const char *m1, *m2;
    double common1, common2, fav1, unfav1, fav2, unfav2;  // changes
  };
  // clang-format off
  const Case cases[] = {
      {"kind pair at 0",        50, 50,  "DOB", "DOB", 6, 6, 0, 0, 0, 0},
      {"kind pair at exactly 6", 50, 56, "DOB", "DOB", 0, 0, 0, 0, 0, 0},
      {"kind pair at exactly 3", 50, 53, "DOB", "DOB", 3, 3, 0, 0, 0, 0},
      {"kind pair 359 and 1",   359, 1,  "DOB", "DOB", 6, 6, 0, 0, 0, 0},
      {"afflicted i, kind j",   50, 51,  "POR", "DOB", 0, 0, 4, -2, 0, 2},
      {"afflicted i, kind j 4", 50, 54,  "POR", "DOB", 0, 0, 2, -2, 0, 0},
      {"kind i, afflicted j",   50, 51,  "DOB", "POR", 0, 0, 0, 0, 2, 0},
      {"kind i, afflicted j 4", 50, 54,  "DOB", "POR", 0, 0, 0, -1, 1, 0},
      {"afflicted pair",        50, 51,  "POR", "POR", 0, 0, 0, 6, 0, 6},
      {"unset mark",            50, 50,  "",    "DOB", 0, 0, 0, 0, 0, 0},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StatusFixture f;
    ChartState& s = f.state;
    for (int b = 3; b <= 16; ++b) s.BodyLongitude[b] = Cell(100.0 + 15 * b);
    s.BodyLongitude[1] = Cell(c.l1);
    s.BodyLongitude[2] = Cell(c.l2);
    s.KindnessMark[1] = c.m1;
    s.KindnessMark[2] = c.m2;
    f.driver.ScoreConjunctions();
    EXPECT_EQ(Num(s.FavCommonAspects[1]), c.common1);
    EXPECT_EQ(Num(s.FavCommonAspects[2]), c.common2);
    EXPECT_EQ(Num(s.FavAspectTotal[1]), c.fav1);
    EXPECT_EQ(Num(s.UnfavAspectTotal[1]), c.unfav1);
    EXPECT_EQ(Num(s.FavAspectTotal[2]), c.fav2);
    EXPECT_EQ(Num(s.UnfavAspectTotal[2]), c.unfav2);
  }
}

TEST(StatusStagesTest, RahuAndKetuNeverCountAsAPair) {
  StatusFixture f;
  ChartState& s = f.state;
  for (int b = 1; b <= 16; ++b) s.BodyLongitude[b] = Cell(10.0 + 20 * b);
  s.BodyLongitude[kRahu] = Cell(100.0);
  s.BodyLongitude[kKetu] = Cell(280.0);
  f.Mark({kRahu, kKetu}, "POR");
  f.driver.ScoreConjunctions();
  EXPECT_TRUE(s.UnfavAspectTotal[kRahu].IsNothing());
  EXPECT_TRUE(s.UnfavAspectTotal[kKetu].IsNothing());
}

TEST(TriangleSearchTest, SideHarmonics) {
  struct Case {
    double d;
    bool nine_at_100;
    int n;
  };
  // clang-format off
  const Case cases[] = {
      {18.99, false, 0}, {19, false, 0},   // n = 19
      {29, false, 12},                      // deviation 1 equals the orb
      {28.8, false, 0},                     // 12.5 rounds to 12, deviation 1.2
      {30, false, 12}, {51.43, false, 0},  // n = 7 never counts
      {32.7, false, 0},                     // n = 11 never counts
      {72, false, 5}, {81, false, 0},      // 4.44 rounds to 4, deviation 9
      {92.9, false, 4}, {100, true, 9}, {100, false, 0}, {99.5, true, 9}, {101, true, 0},
      {120, false, 3}, {144, false, 0},    // 2.5 rounds to 2, deviation 36
      {180, false, 2}, {60, false, 6},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(SideHarmonic(c.d, c.nine_at_100), c.n) << c.d << " " << c.nine_at_100;
  EXPECT_EQ(ArcBetween(359, 1), 2);
  EXPECT_EQ(ArcBetween(10, 190), 180);
  EXPECT_TRUE(IsFullCircle(360 + 1e-12));
  EXPECT_TRUE(IsFullCircle(360 - 1e-12));
  EXPECT_FALSE(IsFullCircle(360 + 1e-6));
}

// Every sign holding 1: no window rule, and the first passing triangle's
// sign scan ends in the scattered-chart rule.
void EvenSigns(StatusFixture& f) { f.Signs({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}); }

TEST(TriangleSearchTest, CallsByShape) {
  struct Case {
    const char* name;
    double parking;  // every other body; no side from there passes
    std::vector<std::pair<int, double>> bodies;
    Calls expected;
  };
  // clang-format off
  const Case cases[] = {
      {"grand trine", 15, {{kSun, 10}, {kMars, 130}, {kJupiter, 250}},
       {{"InterpretGrandTrine", 1, 5, 6, 3}, {"RuleScatteredChart", 1, 5, 6, 3},
        {"InterpretUpheavalPattern", 1, 5, 6, 3}}},
      // A second trine (Mars, Jupiter, Saturn) finds every mark set.
      {"two grand trines", 15, {{kSun, 10}, {kMars, 130}, {kJupiter, 250}, {kSaturn, 10.5}},
       {{"InterpretGrandTrine", 1, 5, 6, 3}, {"RuleScatteredChart", 1, 5, 6, 3},
        {"InterpretUpheavalPattern", 1, 5, 6, 3}}},
      // 60, 120, 180: the middle body stands on itself.
      {"2-3-6", 305, {{kSun, 20}, {kRara, 80}, {kMercury, 200}},
       {{"InterpretTriangleWithConjunction", 2, 2, 3, 6}, {"RuleScatteredChart", 1, 2, 3, 6},
        {"InterpretScatteredPattern", 1, 2, 3, 6}}},
      {"T-square", 125, {{kSun, 10}, {kRara, 100}, {kMercury, 190}},
       {{"InterpretTSquare", 1, 2, 3, 4}, {"RuleScatteredChart", 1, 2, 3, 4},
        {"InterpretScatteredPattern", 1, 2, 3, 4}}},
      {"4-8-8", 215, {{kSun, 10}, {kRara, 55}, {kMercury, 100}},
       {{"InterpretLessonTriangle", 1, 2, 3, 8}, {"RuleScatteredChart", 1, 2, 3, 8},
        {"InterpretScatteredPattern", 1, 2, 3, 8}}},
      // 100 degrees between the first two bodies is harmonic 9 ...
      {"100 on i-j", 215, {{kSun, 10}, {kRara, 110}, {kMercury, 70}},
       {{"RuleScatteredChart", 1, 2, 3, 9}, {"InterpretScatteredPattern", 1, 2, 3, 9}}},
      // ... between the second and third it is 4, off by 10, and fails.
      {"100 on j-k", 215, {{kSun, 70}, {kRara, 10}, {kMercury, 110}}, {}},
      {"no passing triple", 10, {}, {}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StatusFixture f;
    f.Place(c.parking, {});
    for (auto [body, l] : c.bodies) f.state.BodyLongitude[body] = Cell(l);
    EvenSigns(f);
    f.driver.SearchTriangles();
    EXPECT_EQ(f.calls, c.expected);
    EXPECT_EQ(f.state.LoopI, 15);
    EXPECT_EQ(f.state.LoopJ, 16);
    EXPECT_EQ(f.state.LoopK, 17);
  }
}

TEST(TriangleSearchTest, NoPassingTripleRunsNoOccupancyRuleHoweverEmptyTheSigns) {
  StatusFixture f;
  f.Place(10, {});
  f.driver.SearchTriangles();
  EXPECT_TRUE(f.calls.empty());
  EXPECT_TRUE(f.chapters.lines.empty());
  EXPECT_TRUE(f.state.ModeFlags[30].IsNothing());
}

// Sun 180.5, Rara 0.5, Mercury 60.5: harmonics 2, 6, 3 around the centre,
// the Rara in the middle; Lilith at 359 stands 1.5 from it across 0 Aries
// and makes a second such triangle with the Sun and Mercury (3, 6, 2).
TEST(TriangleSearchTest, ConjunctBodyOnTheMiddleBodyAcrossZeroAries) {
  StatusFixture f;
  f.Place(305, {{kSun, 180.5}, {kRara, 0.5}, {kMercury, 60.5}, {kLilith, 359}});
  EvenSigns(f);
  f.driver.SearchTriangles();
  const Calls expected = {{"InterpretTriangleWithConjunction", 2, 2, 3, 2},
                          {"InterpretTriangleWithConjunction", 15, 2, 3, 2},
                          {"RuleScatteredChart", 1, 2, 3, 2},
                          {"InterpretScatteredPattern", 1, 2, 3, 2},
                          {"InterpretTriangleWithConjunction", 3, 3, 15, 3},
                          {"InterpretScatteredPattern", 1, 3, 15, 3}};
  EXPECT_EQ(f.calls, expected);
  EXPECT_EQ(f.state.TriangleConjunctionChecked.Number(), 1);
}

TEST(TriangleSearchTest, WindowSubsets) {
  struct Case {
    const char* name;
    std::vector<double> signs;
    std::vector<std::string> expected;
  };
  // clang-format off
  const Case cases[] = {
      // Signs 1..4 empty: the four-sign window from Aries is not tested.
      {"four empty from Aries", {0, 0, 0, 0, 1.625, 1.625, 1.625, 1.625, 1.625, 1.625, 1.625, 1.625},
       {"InterpretHoldingPattern", "RuleScatteredChart", "InterpretScatteredPattern"}},
      // Signs 10..3 empty: the six-sign window from Capricorn is not tested.
      {"six empty from Capricorn", {0, 0, 0, 2, 2, 2, 2, 2, 2, 0, 0, 0},
       {"InterpretHoldingPattern", "InterpretPioneerPattern", "RuleScatteredChart", "InterpretScatteredPattern"}},
      // All but Ketu's 0.5 within four signs; Aries holds more than 2.
      {"eight nearly empty", {3.125, 3.125, 3.125, 3.125, 0, 0, 0, 0, 0.5, 0, 0, 0},
       {"InterpretHoldingPattern", "InterpretPioneerPattern", "RuleConcentratedChart", "InterpretPolarityPattern",
        "InterpretSingleDirectionPattern", "InterpretScatteredPattern"}},
      // Exactly 2 is not concentrated; 2.5 is.
      {"two is not concentrated", {2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
       {"RuleScatteredChart", "InterpretScatteredPattern"}},
      {"two and a half is", {1, 1, 1, 1, 1, 2.5, 1, 1, 1, 1, 1, 1},
       {"RuleConcentratedChart", "InterpretScatteredPattern"}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StatusFixture f;
    f.Place(215, {{kSun, 10}, {kRara, 110}, {kMercury, 70}});  // one passing triangle
    int sign = 1;
    for (double w : c.signs) f.state.SignOccupancy[sign++] = Cell(w);
    f.driver.SearchTriangles();
    EXPECT_EQ(f.Routines(), c.expected);
  }
}

// Two passing triangles (Sun, Rara, Mercury and Rara, Mercury, Venus) and
// all the weight but Ketu's within four signs: the single-direction rule is
// called for each and writes its sentence once in the call of the driver.
TEST(TriangleSearchTest, SingleDirectionOncePerCall) {
  StatusFixture f;
  f.Place(215, {{kSun, 10}, {kRara, 110}, {kMercury, 70}, {kVenus, 10}});
  f.Signs({3.125, 3.125, 3.125, 3.125, 0, 0, 0, 0, 0.5, 0, 0, 0});
  f.SetA({{kPluto, 70.5}, {kSaturn, 75.5}});
  f.driver.SearchTriangles();
  int calls = 0;
  for (const PatternCall& c : f.calls) calls += c.routine == "InterpretSingleDirectionPattern";
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(f.Count(texts::kSdPersistentText), 1u);
}

TEST(TriangleSearchTest, MarksHoldWithinAPassAndClearForTheNext) {
  StatusFixture f;
  f.Place(15, {{kSun, 10}, {kMars, 130}, {kJupiter, 250}});
  EvenSigns(f);
  f.driver.SearchTriangles();
  EXPECT_EQ(f.calls.size(), 3u);
  f.calls.clear();
  f.driver.SearchTriangles();  // the same pass's marks stand
  EXPECT_TRUE(f.calls.empty());
  ResetDriverScores(f.state);  // a new pass
  EXPECT_TRUE(f.state.ModeFlags[30].IsNothing());
  f.driver.SearchTriangles();
  EXPECT_EQ(f.calls.size(), 3u);
}

// Sun 100, Rara 139, Mercury 174 and Mars 100: two triangles of perimeter
// 148 (harmonics 9, 10, 5 and 10, 5, 9).
TEST(TriangleSearchTest, PerimeterSentencesOncePerCall) {
  StatusFixture f;
  f.Place(300, {{kSun, 100}, {kRara, 139}, {kMercury, 174}, {kMars, 100}});
  EvenSigns(f);
  f.SetA({{kNeptune, 56}, {kPluto, 71}});
  f.state.FavAspectTotal[kPluto] = Cell(9.5);
  f.driver.SearchTriangles();
  EXPECT_EQ(f.Lines(Chapter::Doc12), (std::vector<std::string>{std::string(texts::kCreativeFieldText),
                                                               std::string(texts::kAverageProgramText)}));
  EXPECT_EQ(f.Lines(Chapter::Doc11), (std::vector<std::string>{std::string(texts::kGoWithTheFlowText)}));
  EXPECT_EQ(f.Count(texts::kSteerBySurroundingsText), 0u);
}

// Sun 100, Rara 136, Mercury 172 and Mars 100: two 10-10-5 triangles; the
// first sets the ten-ten-five mark and the second finds rule 1 closed.
TEST(TriangleSearchTest, TenTenFiveClosesThePerimeterRulesForTheCall) {
  for (bool express : {false, true}) {
    SCOPED_TRACE(express);
    StatusFixture f;
    if (express) f.Express();
    f.Place(300, {{kSun, 100}, {kRara, 136}, {kMercury, 172}, {kMars, 100}});
    EvenSigns(f);
    f.driver.SearchTriangles();
    EXPECT_EQ(f.Count(texts::kSteerBySurroundingsText), express ? 0u : 1u);
  }
}

// Sun and Venus 172, Rara 100, Mercury and Jupiter 136: several triangles
// of 72, 36, 36 whose first side is the 72.
TEST(TriangleSearchTest, SideNearSeventyTwoWritesOnceInARussianFullReport) {
  for (bool express : {false, true}) {
    SCOPED_TRACE(express);
    StatusFixture f;
    if (express) f.Express();
    f.Place(300, {{kSun, 172}, {kRara, 100}, {kMercury, 136}, {kVenus, 172}, {kJupiter, 136}});
    EvenSigns(f);
    f.driver.SearchTriangles();
    EXPECT_EQ(f.Count(texts::kRuleElementsText), express ? 0u : 1u);
    EXPECT_EQ(f.Count(texts::kWastedChancesText), express ? 0u : 1u);
    EXPECT_EQ(f.state.AspectPatternsDone.Number(), express ? 0 : 1);
  }
}

// Rule 1 reads the mark of any DominantBody value: an unset one or one
// beyond the marks reads as no mark.
TEST(AfflictedDominantTest, DominantBodyMarkThenTheSecondSentence) {
  struct Case {
    Cell dominant;
    bool english;
    double pluto_unfav;
    Lines expected;
  };
  const std::string first(texts::kAfflictedDominantText), second(texts::kLifeBlowsText);
  const Case cases[] = {
      {Cell(int16_t{12}), false, 14, {first, second}},
      {Cell(int16_t{12}), false, 13, {first}},
      {Cell(int16_t{12}), true, 14, {}},
      {Cell(), false, 14, {}},
      {Cell(int16_t{25}), false, 14, {}},
  };
  for (const Case& c : cases) {
    StatusFixture f;
    if (c.english) f.English();
    ChartState& s = f.state;
    s.DominantBody = c.dominant;
    f.Mark({kRahu, kJupiter}, "POR");
    s.UnfavAspectTotal[kRara] = Cell(9.5);
    s.UnfavAspectTotal[kSaturn] = Cell(13.5);
    s.UnfavAspectTotal[kPluto] = Cell(c.pluto_unfav);
    s.UnfavCommonAspects[kMars] = Cell(9.5);
    f.driver.AfflictedDominantRules();
    EXPECT_EQ(f.Sentences(), c.expected) << c.dominant.Number();
  }
}

// The two rules on an afflicted dominant body, cell by cell as they are
// stated: the first on the dominant body's mark and the unfavourable totals
// of the Rara (above 9) and Saturn (above 13); the second, only once the
// first has written, on the unfavourable totals of Saturn and Pluto (above
// 13), Jupiter's mark and the unfavourable common aspects of Mars (above 9).
// Each cell is set at its bound and just past it while the others hold.
TEST(AfflictedDominantTest, EachCellTheRulesReadAtAndPastItsBound) {
  const std::string first =
      "Вы будете болезненно реагировать на негативные ситуации, возникаюшие на Вашем жизненном пути.";
  const std::string second = " А жизнь, в основном, будет преподносить удары.";
  struct Case {
    const char* what;
    void (*change)(ChartState&);
    Lines expected;
  };
  const Case cases[] = {
      {"all cells past their bounds", [](ChartState&) {}, {first, second}},
      {"dominant body's mark DOB", [](ChartState& s) { s.KindnessMark[kMercury] = "DOB"; }, {}},
      {"dominant body unmarked", [](ChartState& s) { s.KindnessMark[kMercury] = ""; }, {}},
      {"Rara's total at 9", [](ChartState& s) { s.UnfavAspectTotal[kRara] = Cell(9.0); }, {}},
      {"Rara's total at 9.01", [](ChartState& s) { s.UnfavAspectTotal[kRara] = Cell(9.01); }, {first, second}},
      {"Saturn's total at 13", [](ChartState& s) { s.UnfavAspectTotal[kSaturn] = Cell(13.0); }, {}},
      {"Saturn's total at 13.01", [](ChartState& s) { s.UnfavAspectTotal[kSaturn] = Cell(13.01); }, {first, second}},
      {"Pluto's total at 13", [](ChartState& s) { s.UnfavAspectTotal[kPluto] = Cell(13.0); }, {first}},
      {"Pluto's total at 13.01", [](ChartState& s) { s.UnfavAspectTotal[kPluto] = Cell(13.01); }, {first, second}},
      {"Jupiter's mark DOB", [](ChartState& s) { s.KindnessMark[kJupiter] = "DOB"; }, {first}},
      {"Mars's unfavourable common aspects at 9",
       [](ChartState& s) { s.UnfavCommonAspects[kMars] = Cell(9.0); },
       {first}},
      {"Mars's unfavourable common aspects at 9.01",
       [](ChartState& s) { s.UnfavCommonAspects[kMars] = Cell(9.01); },
       {first, second}},
      // Mars's favourable common aspects and unfavourable total do not count here.
      {"Mars's favourable common aspects high, unfavourable ones at 9",
       [](ChartState& s) {
         s.FavCommonAspects[kMars] = Cell(20.0);
         s.UnfavAspectTotal[kMars] = Cell(20.0);
         s.UnfavCommonAspects[kMars] = Cell(9.0);
       },
       {first}},
      {"English run", [](ChartState& s) { s.Language = Cell(int16_t{1}); }, {}},
  };
  for (const Case& c : cases) {
    StatusFixture f;
    ChartState& s = f.state;
    s.DominantBody = Cell(int16_t{kMercury});
    f.Mark({kMercury, kJupiter}, "POR");
    s.UnfavAspectTotal[kRara] = Cell(9.5);
    s.UnfavAspectTotal[kSaturn] = Cell(13.5);
    s.UnfavAspectTotal[kPluto] = Cell(13.5);
    s.UnfavCommonAspects[kMars] = Cell(9.5);
    c.change(s);
    f.driver.AfflictedDominantRules();
    EXPECT_EQ(f.Sentences(), c.expected) << c.what;
  }
}

// The whole driver: marks are set before the conjunction scoring and not
// formed again after it; the tables close the pass.
TEST(StatusDriverTest, MarksStandAsSetBeforeTheConjunctionScoring) {
  StatusFixture f;
  ChartState& s = f.state;
  f.Place(10, {{kSun, 50}, {kRara, 51}});
  s.UnfavCommonAspects[kSun] = Cell(1.0);
  s.BodyLongitudeCopy[19] = Cell(10.0);
  f.driver.InterpretStatusAndPatterns();
  EXPECT_EQ(s.KindnessMark[kSun], "POR");
  EXPECT_EQ(s.FavAspectTotal[kSun].Number(), 4);     // +2 +2
  EXPECT_EQ(s.UnfavAspectTotal[kSun].Number(), -1);  // 1 - 2
  EXPECT_EQ(s.UnfavAspectTotal[kRara].Number(), 2);
  EXPECT_EQ(f.Lines(Chapter::Statist).size(), 53u);
}

TEST(DegreeCorrectionTest, ParityFirstAndLastDegreeFortuneAndKetu) {
  struct Case {
    double longitude, change;
  };
  const Case cases[] = {{0.5, 2}, {29.5, -2}, {30, 1},    {359.2, -2}, {330.5, 2},
                        {340, 1}, {10.7, 1},  {11.2, -1}, {-0.4, 0},  // odd degree -1, first degree +1
                        {360, 2}};                                    // read as 0
  for (const Case& c : cases) {
    StatusFixture f;
    f.Place(44.5, {{kVenus, c.longitude}});  // 44.5: even, mid-sign, +1
    for (int b = 1; b <= 16; ++b) f.state.CosmicStatus[b] = Cell(10.0);
    f.driver.CorrectByDegrees();
    EXPECT_EQ(f.state.CosmicStatus[kVenus].Number(), 10 + c.change) << c.longitude;
    EXPECT_EQ(f.state.CosmicStatus[kSun].Number(), 11);
  }
  struct Fortune {
    double ascendant, rara, sun, point;
  };
  for (const Fortune& c : {Fortune{10, 5, 20, 355}, Fortune{350, 100, 20, 70}}) {
    StatusFixture f;
    f.Place(44.5, {{kSun, c.sun}, {kRara, c.rara}});
    f.state.HouseCusp[1] = c.ascendant;
    f.state.BodyLongitudeCopy[19] = Cell(123.25);
    f.driver.CorrectByDegrees();
    EXPECT_EQ(f.state.BodyLongitude[kFortune].Number(), c.point);
    EXPECT_EQ(f.state.BodyLongitude[kKetu].Number(), 123.25);
  }
}

// A whole chart through the driver, worked out by hand. Thirteen bodies
// stand together at 10 (Aries, house 9 of cusps 105, 135, .. 75) with
// common tallies 2 and 1 and a phenomenal plus of .5: all kind. Saturn
// (10, 9) and Pluto (15, 14) are kind too; Uranus at 169.5 (1, 3) and
// Selena at 290.3 (.5, 2) afflicted, Neptune at 230.5 (4, 1) kind.
// - Conjunctions: the 13 kind bodies meet 12 partners at 0 degrees, each
//   pair +3 and +3: their common plus grows by 72; the totals stay.
// - Search: only Uranus-Neptune-Selena passes (61, 59.8, 120.8: 6, 6, 3;
//   P = 241.6): a small trine (+1 to Selena; Neptune kind at 100 writes its
//   first rule). Every side from 10 fails (159.5: 2, off by 20.5; 139.5:
//   3, off by 19.5; 79.7: 5, off by 7.7). Aries holds 3: the concentrated
//   chart writes all three (Saturn 80, fixed 5 over mutable 2, Saturn's
//   cosmic 9 over Mercury's 8, cardinal 4); no three signs below 1.1, no
//   four of 8..12 below 1, no six or eight below 1; Saturn kind keeps the
//   scattered interests silent.
// - Mars alone has few aspects (2 major): the grudge rule (afetic 90,
//   Saturn's minus 9, Pluto's cosmic 17 and minus 14); Venus 8 is not above
//   Saturn 9 and Mars' karmic 1 not below 0.
// - Both luminaries in house 9: both rules (Rara 60 over Sun 50, Ketu 40
//   over Rahu 30).
// - Mars dominant and kind: rules 1 and 2 (zones 2 over 1, Pluto's karmic 2
//   over Saturn's 1, Mars 12 over Saturn 9); Jupiter's plus 2.5 is below
//   Saturn's minus; the anareta is Lilith.
// - Cosmic: from 1 (Mars 8, Saturn 2, Pluto 10) +2 per major (3; Mars 2),
//   +1 per minor (1; Mars none; Lilith none and no major: -5), Selena +1,
//   then +1 for an even degree (169.5: -1). No sign's first or last degree.
// - Fortune point 10 - 10 + 105; Ketu back at 190.
TEST(StatusDriverTest, AFixtureChartsTablesAndSentencesAsWorkedOutByHand) {
  StatusFixture f;
  ChartState& s = f.state;
  f.Place(10, {{kUranus, 169.5}, {kNeptune, 230.5}, {kSelena, 290.3}});
  for (int b = 1; b <= 16; ++b) {
    s.FavCommonAspects[b] = Cell(2.0);
    s.UnfavCommonAspects[b] = Cell(1.0);
    s.FavPhenomenalAspects[b] = Cell(0.5);
    s.AspectCountMa[b] = Cell(int16_t{3});
    s.AspectCountMi[b] = Cell(int16_t{1});
    s.CosmicStatus[b] = Cell(1.0);
    s.KarmicStatus[b] = Cell(1.0);
    s.AfeticStatus[b] = Cell(100.0);
    s.KindnessScore[b] = Cell(int16_t{5});
  }
  const std::pair<int, std::pair<double, double>> common[] = {
      {kSaturn, {10, 9}}, {kPluto, {15, 14}}, {kUranus, {1, 3}}, {kNeptune, {4, 1}}, {kSelena, {0.5, 2}}};
  for (const auto& [b, plus_minus] : common) {
    s.FavCommonAspects[b] = Cell(plus_minus.first);
    s.UnfavCommonAspects[b] = Cell(plus_minus.second);
  }
  s.AspectCountMa[kMars] = Cell(int16_t{2});
  s.AspectCountMi[kMars].Clear();
  s.AspectCountMa[kLilith].Clear();
  s.AspectCountMi[kLilith].Clear();
  s.CosmicStatus[kMars] = Cell(8.0);
  s.CosmicStatus[kSaturn] = Cell(2.0);
  s.CosmicStatus[kPluto] = Cell(10.0);
  s.KarmicStatus[kPluto] = Cell(2.0);
  f.SetA({{kSun, 50}, {kRara, 60}, {kMars, 90}, {kSaturn, 80}, {kRahu, 30}, {kKetu, 40}});
  f.Signs({3, 0.5, 0.5, 0.5, 0.5, 1, 0.5, 1, 0.5, 1, 0.5, 0.5});
  s.CrossTallyFixed = Cell(5.0);
  s.CrossTallyMutable = Cell(2.0);
  s.CrossTallyCardinal = Cell(4.0);
  s.ZoneTally1 = Cell(2.0);
  s.ZoneTally2 = Cell(1.0);
  s.DominantBody = Cell(int16_t{kMars});
  s.AnaretaBody = Cell(int16_t{kLilith});
  for (int h = 1; h <= 12; ++h) s.HouseCusp[h] = std::fmod(105.0 + 30 * (h - 1), 360.0);
  s.BodyLongitudeCopy[19] = Cell(190.0);

  f.driver.InterpretStatusAndPatterns();

  const auto text = [](std::span<const RuleRow> rows, int number) {
    for (const RuleRow& row : rows)
      if (row.number.number == number) return std::string(row.text);
    return std::string("missing rule");
  };
  const std::span<const RuleRow> concentrated = patterns::ConcentratedChartRules();
  ASSERT_EQ(concentrated.size(), 3u);
  const Lines sentences = {std::string(concentrated[0].text),         std::string(concentrated[1].text),
                           std::string(concentrated[2].text),         text(patterns::SmallTrineRules(), 1),
                           text(patterns::FewAspectsMarsRules(), 32), text(patterns::LuminariesAboveRules(), 1),
                           text(patterns::LuminariesAboveRules(), 2), text(patterns::DominantMarsRules(), 1),
                           text(patterns::DominantMarsRules(), 2)};
  EXPECT_EQ(f.Sentences(), sentences);
  EXPECT_EQ(f.Lines(Chapter::Doc1), sentences);

  // The 53 lines. Names fill zone 1 (columns 1..14); numbers carry a
  // leading and a trailing blank, an unset one prints nothing.
  const auto zone = [](const std::string& name) {
    size_t letters = 0;
    for (unsigned char c : name) letters += (c & 0xC0) != 0x80;
    return name + std::string(14 - letters, ' ');
  };
  const std::string n = "  ";  // the two blanks before a longitude
  Lines expected;
  for (int b = 1; b <= 16; ++b) {
    const char* at = b == kUranus ? " 169.5 " : b == kNeptune ? " 230.5 " : b == kSelena ? " 290.3 " : " 10 ";
    expected.push_back(zone(s.BodyName[b]) + n + (b == kKetu ? " 190 " : at));
  }
  expected.push_back(zone(s.BodyName[17]) + n);
  expected.push_back(std::string(texts::kAspectHeadingRu));
  expected.push_back(std::string(texts::kAspectSignsLine));
  for (int b = 1; b <= 16; ++b) {
    const char* row = b == kSaturn    ? " 82   9   .5  "
                      : b == kPluto   ? " 87   14   .5  "
                      : b == kUranus  ? " 1   3   .5  "
                      : b == kNeptune ? " 4   1   .5  "
                      : b == kSelena  ? " .5   2   .5  "
                                      : " 74   1   .5  ";
    expected.push_back(s.BodyName[b] + row);
  }
  expected.push_back(std::string(texts::kStatusHeadingRu));
  expected.push_back(std::string(texts::kColumnHeadingRu));
  for (int b = 1; b <= 16; ++b) {
    const int cosmic = b == kMars     ? 13
                       : b == kSaturn ? 10
                       : b == kPluto  ? 18
                       : b == kLilith ? -3
                       : b == kUranus ? 7
                       : b == kSelena ? 10
                                      : 9;
    const std::string afetic = b == kSun      ? "50"
                               : b == kRara   ? "60"
                               : b == kMars   ? "90"
                               : b == kSaturn ? "80"
                               : b == kRahu   ? "30"
                               : b == kKetu   ? "40"
                                              : "100";
    const auto number = [](const std::string& digits) {
      return (digits[0] == '-' ? digits : " " + digits) + " " +
             std::string(13 - digits.size() - (digits[0] != '-'), ' ');
    };
    expected.push_back(zone(s.BodyName[b]) + number(b == kPluto ? "2" : "1") + number(std::to_string(cosmic)) +
                       number(afetic) + " 5 ");
  }
  EXPECT_EQ(f.Lines(Chapter::Statist), expected);
  EXPECT_EQ(s.BodyLongitude[19].Number(), 105);
  EXPECT_EQ(s.KindnessMark[kUranus], "POR");
  EXPECT_EQ(s.KindnessMark[kSelena], "POR");
  EXPECT_EQ(s.KindnessMark[kNeptune], "DOB");
}

}  // namespace
}  // namespace zorvic

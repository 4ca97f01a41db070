#include "interpretation/patterns/chart_type.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/chart/testing/fake_main_view.h"
#include "core/state/body_numbers.h"
#include "core/state/pass_start.h"
#include "interpretation/common/recorded_chapters.h"
#include "interpretation/common/rule_call.h"

namespace zorvic {

void PrintTo(RuleNumber rule, std::ostream* out) { *out << RuleLabel(rule); }

namespace patterns {
namespace {

using Line = RecordedChapters::Line;
using Rules = std::vector<RuleNumber>;

// The line the strength driver leaves open before this driver runs.
const std::string kAlcocodenLine = std::string("Aлькокоден ") + "Марс";

std::string Text(std::span<const RuleRow> rows, RuleNumber rule, int line = 0) {
  for (const RuleRow& row : rows)
    if (row.number == rule && line-- == 0) return std::string(row.text);
  ADD_FAILURE() << "no rule " << RuleLabel(rule);
  return {};
}

// A Russian full pass after the earlier drivers: the longitudes a case gives
// (every other body far from the luminaries, one to a sign), SignOccupancy as
// the cosmogram counts it (1 for bodies 1..10, 0.5 for 11..16), and the main
// window holding the open strength line.
struct ChartTypeFixture {
  ChartTypeFixture() {
    s.Language = Cell(int16_t{0});
    s.ExpressMode = Cell(int16_t{0});
    view.PrintMain(kAlcocodenLine, PrintEnd::KeepOpen);
  }

  // The bodies not named fill the signs that hold none of the named ones and
  // are not avoided, from Gemini on: a planet alone in a sign, the six
  // lesser bodies (0.5 each) two to a sign, so none of them makes a sign
  // busy while free signs last.
  void Place(std::initializer_list<std::pair<int, double>> bodies, std::initializer_list<int> avoid = {}) {
    std::map<int, double> at(bodies.begin(), bodies.end());
    std::vector<int> free;
    for (int k = 0; k < 12; ++k) {
      const int sign = (k + 2) % 12 + 1;
      bool taken = std::find(avoid.begin(), avoid.end(), sign) != avoid.end();
      for (const auto& [body, longitude] : at) taken = taken || static_cast<int>(longitude / 30) + 1 == sign;
      if (!taken) free.push_back(sign);
    }
    size_t next = 0, halves = 0;
    for (int body = kSun; body <= kProserpina; ++body) {
      if (at.count(body)) continue;
      const size_t slot = body <= kPluto ? next++ : next + halves++ / 2;
      at[body] = (free[slot % free.size()] - 1) * 30 + 15 + body * 0.1;
    }
    for (const auto& [body, longitude] : at) s.BodyLongitude[body] = Cell(longitude);
    for (int x = 1; x <= 12; ++x) s.SignOccupancy[x] = Cell(0.0);
    for (int body = kSun; body <= kProserpina; ++body) {
      const int x = static_cast<int>(at[body] / 30) + 1;
      s.SignOccupancy[x] = Cell(s.SignOccupancy[x].Number() + (body <= kPluto ? 1 : 0.5));
    }
  }

  void Run() { InterpretChartType(s, view, chapters); }

  std::unique_ptr<ChartState> owned = std::make_unique<ChartState>();
  ChartState& s = *owned;
  testing::FakeMainView view;
  RecordedChapters chapters;
};

TEST(ChartTypeTest, TheMainWindowNamesTheTypesAfterTheAlcocodenLine) {
  struct Case {
    const char* name;
    std::function<void(ChartTypeFixture&)> chart;
    std::vector<std::string> main;  // the main window after the driver
    std::vector<Line> lines;
  };
  const std::string A = kAlcocodenLine;
  // clang-format off
  const Case cases[] = {
      // Sun and Rara in Aries, no other sign above 2.5: centred, and no
      // other block can hold. C4: Gemini alone is busy (Mercury and Venus).
      {"centred", [](ChartTypeFixture& f) {
         f.Place({{kSun, 10}, {kRara, 20}, {kMercury, 65}, {kVenus, 70}});
         f.s.AfeticStatus[kPluto] = Cell(66.0);
         f.s.AfeticStatus[kSaturn] = Cell(87.0);
         f.s.AfeticStatus[kMercury] = Cell(70.0);  // C2 needs it below 70
         f.s.ElementTallyWater = Cell(2.0);
         f.s.ElementTallyAir = Cell(1.0);
       },
       {A + std::string(kCentredHeading)},
       {{Chapter::Doc1, Text(CentredTypeRules(), "C4")}}},
      // Mercury and Venus with the Sun in Cancer, Mars and Jupiter with the
      // Rara in Libra: both signs hold 3, so the crowded count is 2 and no
      // planetary type; the walk stops at Mercury.
      {"solar and solar-lunar", [](ChartTypeFixture& f) {
         f.Place({{kSun, 100}, {kMercury, 105}, {kVenus, 110}, {kRara, 195}, {kMars, 200}, {kJupiter, 205}});
       },
       {A + std::string(kSolarHeading) + std::string(kSolarLunarHeading)},
       {{Chapter::Doc3, Text(SolarLunarTypeRules(), 1)}}},
      // Mercury, Venus and Mars crowd Leo; the luminaries stand alone: the
      // planetary type, and the dispersed block's rules stay silent.
      {"planetary", [](ChartTypeFixture& f) {
         f.Place({{kSun, 10}, {kRara, 100}, {kMercury, 130}, {kVenus, 135}, {kMars, 140}}, {1, 4});
       },
       {A + std::string(kPlanetaryHeading)},
       {{Chapter::Doc1, Text(PlanetaryTypeRules(), "P1")}}},
      // Aries crowded by the Sun, Mercury and Venus; the Rara alone in Cancer.
      {"summed", [](ChartTypeFixture& f) {
         f.Place({{kSun, 10}, {kMercury, 15}, {kVenus, 20}, {kRara, 100}}, {1, 4});
         f.s.ZoneTally1 = Cell(int16_t{4});
         f.s.ElementTallyFire = Cell(3.5);
       },
       {A + std::string(kSolarHeading) + std::string(kSolarPlanetaryHeading)},
       {{Chapter::Doc5, Text(PlanetaryTypeRules(), "P2")}}},
      // Mercury with the Rara in Cancer, nothing with the Sun in Aries.
      {"lunar", [](ChartTypeFixture& f) {
         f.Place({{kSun, 10}, {kRara, 100}, {kMercury, 105}}, {1, 4});
         f.s.AfeticStatus[kRara] = Cell(76.0);
         f.s.ElementTallyWater = Cell(3.5);
       },
       {A + std::string(kLunarHeading) + std::string(kLunarPlanetaryHeading)},
       {{Chapter::Doc1, Text(LunarTypeRules(), "L1")}}},
      // Both luminaries alone, no crowded sign: the dispersed rules, no heading.
      {"dispersed", [](ChartTypeFixture& f) {
         f.Place({{kSun, 10}, {kRara, 100}}, {1, 4});
         f.s.AfeticStatus[kJupiter] = Cell(66.0);
         f.s.ElementTallyFire = Cell(3.5);
         f.s.AfeticStatus[kMercury] = Cell(50.0);
         f.s.AfeticStatus[kSaturn] = Cell(49.0);
       },
       {A},
       {{Chapter::Doc1, Text(DispersedTypeRules(), "D1")}, {Chapter::Doc1, Text(DispersedTypeRules(), "D2")}}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ChartTypeFixture f;
    c.chart(f);
    f.Run();
    EXPECT_EQ(f.view.main_lines, c.main);
    EXPECT_EQ(f.chapters.lines, c.lines);
    // A line the headings left open is ended: a later notice stands alone.
    // With no heading the strength line stays as its driver left it.
    f.view.PrintMain("notice");
    if (c.main.back() != A) {
      EXPECT_EQ(f.view.main_lines.back(), "notice");
    }
  }
}

TEST(ChartTypeTest, TheCentredHeadingNeedsNoRivalSignButItsBusyRulesDoNot) {
  // Sun and Rara in Aries; Gemini at 2.5 is busy but no rival, at 3 a rival.
  for (bool rival : {false, true}) {
    SCOPED_TRACE(rival);
    ChartTypeFixture f;
    f.Place({{kSun, 10}, {kRara, 20}, {kMercury, 65}, {kVenus, 70}}, {1});
    f.s.SignOccupancy[kGemini] = Cell(rival ? 3.0 : 2.5);
    f.s.AfeticStatus[kPluto] = Cell(66.0);
    f.s.AfeticStatus[kSaturn] = Cell(87.0);
    f.s.AfeticStatus[kMercury] = Cell(70.0);
    f.s.ElementTallyWater = Cell(2.0);
    f.Run();
    EXPECT_EQ(f.view.main_lines,
              (std::vector<std::string>{rival ? kAlcocodenLine : kAlcocodenLine + std::string(kCentredHeading)}));
    EXPECT_EQ(f.chapters.lines, (std::vector<Line>{{Chapter::Doc1, Text(CentredTypeRules(), "C4")}}));
  }
}

TEST(ChartTypeTest, ABodyInTheSunsSignAnywhereInTheWalkSilencesTheLunarBlock) {
  // Mercury and Venus with the Rara; Proserpina, the last body walked,
  // with the Sun. L2 holds on its own terms, so it shows whether the walk ended.
  for (bool late_companion : {false, true}) {
    SCOPED_TRACE(late_companion);
    ChartTypeFixture f;
    if (late_companion)
      f.Place({{kSun, 10}, {kRara, 100}, {kMercury, 105}, {kVenus, 110}, {kProserpina, 20}}, {1, 4});
    else
      f.Place({{kSun, 10}, {kRara, 100}, {kMercury, 105}, {kVenus, 110}}, {1, 4});
    f.s.KarmicStatus[kPluto] = Cell(-4.0);
    f.s.AfeticStatus[kMars] = Cell(34.0);
    f.s.KarmicStatus[kMars] = Cell(-7.0);
    f.Run();
    const std::string lunar = std::string(kLunarHeading) + std::string(kLunarPlanetaryHeading);
    EXPECT_EQ(f.view.main_lines, (std::vector<std::string>{late_companion ? kAlcocodenLine : kAlcocodenLine + lunar}));
    EXPECT_EQ(f.chapters.lines.size(), late_companion ? 0u : 1u);
  }
}

TEST(ChartTypeTest, OncePerDriverPassRussianOnly) {
  ChartTypeFixture f;
  f.Place({{kSun, 10}, {kRara, 20}}, {1});
  f.s.Language = Cell(int16_t{1});
  f.Run();
  EXPECT_TRUE(f.s.ChartTypeDone.IsNothing());
  EXPECT_EQ(f.view.main_lines, (std::vector<std::string>{kAlcocodenLine}));

  f.s.Language = Cell(int16_t{0});
  f.Run();
  EXPECT_EQ(f.s.ChartTypeDone.Number(), 1);
  f.Run();  // the same pass: nothing more
  EXPECT_EQ(f.view.main_lines, (std::vector<std::string>{kAlcocodenLine + std::string(kCentredHeading)}));

  // The next driver pass clears the mark, so its rewritten chapters and the
  // main window get the type again, on a line of its own.
  ResetDriverScores(f.s);
  f.view.PrintMain(kAlcocodenLine, PrintEnd::KeepOpen);
  f.Run();
  const std::string once = kAlcocodenLine + std::string(kCentredHeading);
  EXPECT_EQ(f.view.main_lines, (std::vector<std::string>{once, once}));
}

TEST(ChartTypeTest, TheSolarChainAndTheExpressReport) {
  ChartTypeFixture f;
  f.Place({{kSun, 100}, {kMercury, 105}, {kKetu, 110}, {kRara, 200}}, {4, 7});
  f.s.AfeticStatus[kSun] = Cell(91.0);
  f.s.ElementTallyFire = Cell(2.5);
  f.s.AfeticStatus[kVenus] = Cell(81.0);
  f.s.ElementTallyEarth = Cell(3.0);        // S3
  f.s.AlcocodenBody = Cell(int16_t{kSun});  // not the Rara
  f.s.UnfavAspectTotal[kJupiter] = Cell(8.0);
  f.s.KindnessMark[kVenus] = "DOB";  // S2 needs Neptune's karmic score too
  f.Run();
  EXPECT_EQ(f.view.main_lines, (std::vector<std::string>{kAlcocodenLine + std::string(kSolarHeading)}));
  EXPECT_EQ(f.chapters.lines, (std::vector<Line>{{Chapter::Doc1, Text(SolarTypeRules(), "S1")},
                                                 {Chapter::Doc1, Text(SolarTypeRules(), "S3")},
                                                 {Chapter::Doc1, Text(SolarTypeRules(), "S4")}}));

  // Express: the heading, none of the chain.
  ChartTypeFixture e;
  e.Place({{kSun, 100}, {kMercury, 105}, {kKetu, 110}, {kRara, 200}}, {4, 7});
  e.s.ExpressMode = Cell(int16_t{1});
  e.s.AfeticStatus[kSun] = Cell(91.0);
  e.s.ElementTallyFire = Cell(2.5);
  e.s.AfeticStatus[kVenus] = Cell(81.0);
  e.Run();
  EXPECT_EQ(e.view.main_lines, (std::vector<std::string>{kAlcocodenLine + std::string(kSolarHeading)}));
  EXPECT_TRUE(e.chapters.lines.empty());
}

TEST(ChartTypeTest, TheSolarLunarChainAndItsFourthLineOnMercurysMaleficPoints) {
  // Two companions for each luminary; SL2 and SL3 hold. The fourth line
  // needs Mercury's functional malefic points above 1, which the sidereal
  // driver never sets (they only fall from 0): silent in a real run.
  for (int malefic : {0, 2}) {
    SCOPED_TRACE(malefic);
    ChartTypeFixture f;
    f.Place({{kSun, 100}, {kMercury, 105}, {kVenus, 110}, {kRara, 195}, {kMars, 200}, {kUranus, 205}});
    f.s.AfeticStatus[kVenus] = Cell(76.0);
    f.s.KindnessMark[kRara] = "POR";
    f.s.KindnessMark[kUranus] = "POR";
    f.s.KindnessMark[kMercury] = "POR";
    f.s.AfeticStatus[kMercury] = Cell(100.0);
    f.s.KarmicStatus[kRara] = Cell(-4.0);
    f.s.KindnessMark[kJupiter] = "POR";
    f.s.UnfavAspectTotal[kSaturn] = Cell(10.0);
    f.s.UnfavAspectTotal[kMercury] = Cell(14.0);
    f.s.MaleficPoints[kMercury] = static_cast<int16_t>(malefic);
    f.Run();
    std::vector<Line> lines;
    for (int rule = 1; rule <= (malefic > 1 ? 4 : 3); ++rule) {
      const RuleRow& row = SolarLunarTypeRules()[rule - 1];
      lines.push_back({row.chapter, std::string(row.text)});
    }
    EXPECT_EQ(f.chapters.lines, lines);
  }

  // Express: the heading alone.
  ChartTypeFixture e;
  e.Place({{kSun, 100}, {kMercury, 105}, {kVenus, 110}, {kRara, 195}, {kMars, 200}, {kUranus, 205}});
  e.s.ExpressMode = Cell(int16_t{1});
  e.Run();
  EXPECT_EQ(e.view.main_lines,
            (std::vector<std::string>{kAlcocodenLine + std::string(kSolarHeading) + std::string(kSolarLunarHeading)}));
  EXPECT_TRUE(e.chapters.lines.empty());
}

// --- Outcome rules ---------------------------------------------------------------

class OutcomeTest : public ::testing::Test {
 protected:
  OutcomeTest() {
    s.Language = Cell(int16_t{0});
    s.ExpressMode = Cell(int16_t{0});
    for (int body = kSun; body <= kProserpina; ++body) s.BodyLongitude[body] = Cell(200.0);
  }
  Rules Run() { return RunRules(ChartOutcomeRules(), s, chapters); }
  std::unique_ptr<ChartState> owned = std::make_unique<ChartState>();
  ChartState& s = *owned;
  RecordedChapters chapters;
};

TEST_F(OutcomeTest, NothingFiresOnAnUnsetChart) { EXPECT_EQ(Run(), Rules{}); }

TEST_F(OutcomeTest, BlocksOpenTheirRulesAndWriteNothing) {
  struct Case {
    const char* name;
    std::function<void(ChartState&)> set;
    Rules fired;
  };
  // clang-format off
  const Case cases[] = {
      // Rule 9 within the Sun's block, 10 after it.
      {"alcocoden Sun", [](ChartState& s) {
         s.AlcocodenBody = Cell(int16_t{kSun});
         s.FavAspectTotal[kSun] = Cell(8.0);
         s.KindnessMark[kJupiter] = "DOB";
         s.KarmicStatus[kJupiter] = Cell(1.0);
         s.FavAspectTotal[kJupiter] = Cell(10.0);
       }, {7, 9, 10}},
      // The same chart with the Rara as giver of life: the block fails.
      {"alcocoden Rara", [](ChartState& s) {
         s.AlcocodenBody = Cell(int16_t{kRara});
         s.FavAspectTotal[kSun] = Cell(8.0);
         s.KindnessMark[kJupiter] = "DOB";
         s.KarmicStatus[kJupiter] = Cell(1.0);
         s.FavAspectTotal[kJupiter] = Cell(10.0);
       }, {}},
      // The Rara as destroyer: 15 to 18 and the water block's rule 20.
      {"anareta Rara", [](ChartState& s) {
         s.AnaretaBody = Cell(int16_t{kRara});
         s.Sex = Cell(int16_t{2});
         s.UnfavAspectTotal[kRara] = Cell(20.0);
         s.KindnessMark[kSaturn] = "POR";
         s.PagMarker[kMercury] = "PAG";
         s.UnfavAspectTotal[kSaturn] = Cell(19.0);
         s.KarmicStatus[kRara] = Cell(-1.0);
         s.KindnessMark[kJupiter] = "POR";
         s.PagMarker[kRara] = "PAG";
         s.KindnessMark[kRara] = "POR";
         s.KarmicStatus[kJupiter] = Cell(-5.0);
         s.KindnessMark[kVenus] = "POR";
         s.UnfavAspectTotal[kMercury] = Cell(10.0);
         s.UnfavAspectTotal[kNeptune] = Cell(8.0);
       }, {15, 16, 17, 18, 19, 20}},
      // Mercury as destroyer with the water block's three further terms:
      // both blocks hold; 22 within the second.
      {"anareta Mercury", [](ChartState& s) {
         s.AnaretaBody = Cell(int16_t{kMercury});
         s.KindnessMark[kRara] = "POR";
         s.KindnessMark[kNeptune] = "POR";
         s.UnfavAspectTotal[kUranus] = Cell(17.0);
         s.KindnessMark[kLilith] = "POR";
         s.AfeticStatus[kLilith] = Cell(20.0);
         s.PagMarker[kMercury] = "PAG";
       }, {19, 21, 22}},
      // Without them only Mercury's own block.
      {"anareta Mercury alone", [](ChartState& s) { s.AnaretaBody = Cell(int16_t{kMercury}); }, {21}},
      // 23B needs Jupiter unmarked by PAG; 24 within, 25 within for a man.
      {"alcocoden Venus", [](ChartState& s) {
         s.AlcocodenBody = Cell(int16_t{kVenus});
         s.Sex = Cell(int16_t{1});
         for (int b : {kRara, kJupiter, kPluto, kSaturn}) s.KindnessMark[b] = "DOB";
         s.FavAspectTotal[kVenus] = Cell(10.0);
         s.CosmicStatus[kVenus] = Cell(3.0);
         s.CosmicStatus[kMercury] = Cell(-2.0);
         s.ElementTallyEarth = Cell(5.0);
         s.AfeticStatus[kMars] = Cell(60.0);
       }, {23, 24, 25}},
      {"alcocoden Venus, Jupiter afflicted", [](ChartState& s) {
         s.AlcocodenBody = Cell(int16_t{kVenus});
         s.PagMarker[kJupiter] = "PAG";
         for (int b : {kRara, kJupiter, kPluto, kSaturn}) s.KindnessMark[b] = "DOB";
       }, {}},
      {"anareta Pluto", [](ChartState& s) { s.AnaretaBody = Cell(int16_t{kPluto}); }, {38}},
      {"anareta Chiron", [](ChartState& s) {
         s.AnaretaBody = Cell(int16_t{kChiron});
         s.UnfavAspectTotal[kChiron] = Cell(14.0);
         s.UnfavAspectTotal[kNeptune] = Cell(19.0);
         s.UnfavAspectTotal[kMercury] = Cell(10.0);
       }, {40, 41}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto own = std::make_unique<ChartState>();
    ChartState& fresh = *own;
    fresh.Language = Cell(int16_t{0});
    fresh.ExpressMode = Cell(int16_t{0});
    c.set(fresh);
    RecordedChapters lines;
    const Rules fired = RunRules(ChartOutcomeRules(), fresh, lines);
    EXPECT_EQ(fired, c.fired);
    // Block rows write nothing: one line per rule that is not a block.
    size_t sentences = 0;
    for (RuleNumber r : fired)
      if (r != 7 && r != 19 && r != 21 && r != 23 && r != 38 && r != 40) ++sentences;
    EXPECT_EQ(lines.lines.size(), sentences);
  }
}

TEST(OutcomeExpressTest, OnlyRulesFiveTwentyAndThirtyFiveAreForTheFullReport) {
  struct Case {
    const char* name;
    std::function<void(ChartState&)> set;
    Rules full, express;
  };
  // clang-format off
  const Case cases[] = {
      {"rule 5", [](ChartState& s) {
         s.KindnessMark[kMercury] = "POR";
         s.UnfavAspectTotal[kSaturn] = Cell(5.0);
         s.KarmicStatus[kMercury] = Cell(-4.0);
       }, {5}, {}},
      {"rule 20", [](ChartState& s) {
         s.AnaretaBody = Cell(int16_t{kNeptune});
         s.UnfavAspectTotal[kRara] = Cell(20.0);
         s.UnfavAspectTotal[kMercury] = Cell(10.0);
         s.UnfavAspectTotal[kNeptune] = Cell(8.0);
       }, {19, 20}, {19}},
      {"rule 35", [](ChartState& s) {
         s.AlcocodenBody = Cell(int16_t{kNeptune});
         for (int b : {kNeptune, kMars, kMercury}) s.KindnessMark[b] = "DOB";
       }, {35}, {}},
      // Rule 9 and the rest have no report gate.
      {"rule 9", [](ChartState& s) {
         s.AlcocodenBody = Cell(int16_t{kSun});
         s.FavAspectTotal[kSun] = Cell(8.0);
         s.KindnessMark[kJupiter] = "DOB";
       }, {7, 9}, {7, 9}},
  };
  // clang-format on
  for (const Case& c : cases)
    for (int express : {0, 1}) {
      SCOPED_TRACE(std::string(c.name) + (express ? " express" : " full"));
      auto own = std::make_unique<ChartState>();
      ChartState& s = *own;
      s.Language = Cell(int16_t{0});
      s.ExpressMode = Cell(static_cast<int16_t>(express));
      for (int body = kSun; body <= kProserpina; ++body) s.BodyLongitude[body] = Cell(200.0);
      c.set(s);
      RecordedChapters lines;
      EXPECT_EQ(RunRules(ChartOutcomeRules(), s, lines), express ? c.express : c.full);
    }
}

TEST_F(OutcomeTest, RulesElevenAndTwentySixWriteTwoLines) {
  s.AnaretaBody = Cell(int16_t{kSun});
  s.UnfavAspectTotal[kMars] = Cell(14.0);
  s.KindnessMark[kRara] = "POR";
  s.KarmicStatus[kMars] = Cell(-6.0);
  EXPECT_EQ(Run(), Rules{11});
  EXPECT_EQ(chapters.lines, (std::vector<Line>{{Chapter::Doc8, Text(ChartOutcomeRules(), 11, 0)},
                                               {Chapter::Doc10, Text(ChartOutcomeRules(), 11, 1)}}));

  // Rule 26, for a man only.
  for (int sex : {1, 2}) {
    SCOPED_TRACE(sex);
    chapters.lines.clear();
    s.AnaretaBody = Cell(int16_t{kVenus});
    s.Sex = Cell(int16_t(sex));
    s.UnfavAspectTotal[kSaturn] = Cell(17.0);
    s.KindnessMark[kVenus] = "POR";
    s.AfeticStatus[kMars] = Cell(71.0);
    s.AfeticStatus[kSaturn] = Cell(70.0);
    const std::vector<Line> two = {{Chapter::Doc5, Text(ChartOutcomeRules(), 26, 0)},
                                   {Chapter::Doc5, Text(ChartOutcomeRules(), 26, 1)}};
    EXPECT_EQ(Run(), sex == 1 ? Rules{26} : Rules{});
    EXPECT_EQ(chapters.lines, sex == 1 ? two : std::vector<Line>{});
  }
}

TEST(OutcomeCountsTest, AriesBelowThirtyTaurusStrictlyBetweenThirtyAndSixty) {
  struct Case {
    double longitude;
    bool aries, taurus;  // counted when marked POR, DOB
  };
  // 360 is Aries, as 0; an unset longitude reads 0; exactly 30 and 60 are in neither.
  const Case cases[] = {{0, true, false},     {29.99, true, false}, {30, false, false}, {30.01, false, true},
                        {59.99, false, true}, {60, false, false},   {360, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.longitude);
    auto owned = std::make_unique<ChartState>();
    ChartState& s = *owned;
    for (int body = kSun; body <= kProserpina; ++body) s.BodyLongitude[body] = Cell(200.0);
    s.BodyLongitude[kVenus] = Cell(c.longitude);
    s.KindnessMark[kVenus] = "POR";
    EXPECT_EQ(AriesCount(s), c.aries ? 1 : 0);
    s.KindnessMark[kVenus] = "DOB";
    EXPECT_EQ(TaurusCount(s), c.taurus ? 1 : 0);
  }
}

TEST_F(OutcomeTest, TheSignCountsAndCrowdedSignsAtTheirBounds) {
  // Rule 42: four afflicted bodies in Aries, one of them unset (0); the
  // fourth at exactly 30 leaves three.
  for (double fourth : {29.0, 30.0}) {
    SCOPED_TRACE(fourth);
    chapters.lines.clear();
    s.UnfavAspectTotal[kRara] = Cell(14.0);
    s.UnfavAspectTotal[kMercury] = Cell(10.0);
    s.KindnessMark[kUranus] = "POR";
    s.KindnessMark[kMars] = "POR";
    s.BodyLongitude[kUranus] = Cell(5.0);
    s.BodyLongitude[kMars] = Cell(360.0);
    s.BodyLongitude[kLilith] = Cell();
    s.KindnessMark[kLilith] = "POR";
    s.BodyLongitude[kSelena] = Cell(fourth);
    s.KindnessMark[kSelena] = "POR";
    EXPECT_EQ(Run(), fourth < 30 ? Rules{42} : Rules{});
  }

  // Rule 43: four kind bodies in Taurus.
  for (double fourth : {31.0, 30.0}) {
    SCOPED_TRACE(fourth);
    auto own = std::make_unique<ChartState>();
    ChartState& t = *own;
    t.Language = Cell(int16_t{0});
    t.AfeticStatus[kSaturn] = Cell(86.0);
    t.ElementTallyEarth = Cell(5.0);
    t.KindnessMark[kSaturn] = "DOB";
    for (int body = kSun; body <= kProserpina; ++body) t.BodyLongitude[body] = Cell(200.0);
    for (int body : {kSun, kRara, kVenus}) {
      t.BodyLongitude[body] = Cell(45.0);
      t.KindnessMark[body] = "DOB";
    }
    t.BodyLongitude[kJupiter] = Cell(fourth);
    t.KindnessMark[kJupiter] = "DOB";
    RecordedChapters lines;
    EXPECT_EQ(RunRules(ChartOutcomeRules(), t, lines), fourth > 30 ? Rules{43} : Rules{});
  }

  // Leo at 4 counts, at 3.5 not; Aquarius at 4 does not, at 4.5 does.
  struct Crowd {
    double leo, aquarius;
    Rules fired;
  };
  for (const Crowd& c : {Crowd{4, 4, {44}}, Crowd{3.5, 4.5, {45}}}) {
    SCOPED_TRACE(c.leo);
    auto own = std::make_unique<ChartState>();
    ChartState& t = *own;
    t.Language = Cell(int16_t{0});
    for (int body = kSun; body <= kProserpina; ++body) t.BodyLongitude[body] = Cell(200.0);
    t.SignOccupancy[kLeo] = Cell(c.leo);
    t.UnfavAspectTotal[kSun] = Cell(19.0);
    t.KindnessMark[kJupiter] = "POR";
    t.UnfavAspectTotal[kJupiter] = Cell(16.0);
    t.SignOccupancy[kAquarius] = Cell(c.aquarius);
    t.FavAspectTotal[kMercury] = Cell(10.0);
    RecordedChapters lines;
    EXPECT_EQ(RunRules(ChartOutcomeRules(), t, lines), c.fired);
  }
}

TEST(ChartTypeTest, TheOutcomeRulesFollowTheTypesInTheSameCall) {
  // A dispersed chart whose giver of life is Mars with Pluto kind: rule 27
  // after D1.
  ChartTypeFixture f;
  f.Place({{kSun, 10}, {kRara, 100}}, {1, 4});
  f.s.AfeticStatus[kJupiter] = Cell(66.0);
  f.s.ElementTallyFire = Cell(3.5);
  f.s.AlcocodenBody = Cell(int16_t{kMars});
  f.s.AfeticStatus[kPluto] = Cell(66.0);
  f.s.KindnessMark[kPluto] = "DOB";
  f.s.AfeticStatus[kMars] = Cell(50.0);
  f.s.AfeticStatus[kRara] = Cell(40.0);
  f.Run();
  EXPECT_EQ(f.chapters.lines, (std::vector<Line>{{Chapter::Doc1, Text(DispersedTypeRules(), "D1")},
                                                 {Chapter::Doc10, Text(ChartOutcomeRules(), 27)}}));
}

}  // namespace
}  // namespace patterns
}  // namespace zorvic

#include <functional>
#include <string>
#include <vector>

#include "rectification/scoring/scoring_test_fixture.h"

namespace zorvic {
using namespace scoring;
namespace {

constexpr int16_t kDir = 92, kPos = 0;

enum class Against { Directed, Converse, OwnPlanet };

// Where the event lies from the point, and what that earns: the points in
// all, and CandidateScore after each line of the log.
struct Placement {
  double distance;
  double points;
  std::vector<int> logged;
};

struct RuleCase {
  const char* name;
  void (CandidateScoring::*check)();
  int16_t pass;
  int kind;
  bool day_known;
  int body;
  const char* tag;
  double point;  // as the rule hands it over
  double at;     // the same point within 0..360
  Against against;
  std::vector<Placement> placements;  // an award, and just outside its orb
  std::function<void(ChartState&)> setup = nullptr;
};

using CS = CandidateScoring;

const std::vector<RuleCase>& Cases() {
  // clang-format off
  static const std::vector<RuleCase> cases = {
      // Marriages. Cusp 7 is Aries: Mars (5) is its ruler by day.
      {"marriage directed, a plain tag", &CS::CheckMarriageEvents, kDir, 1, false, 4, "P2-P8", 40, 40,
       Against::Directed, {{0.95, 2, {2}}, {1.05, 0, {}}}},
      {"marriage converse, ruler of cusp 7", &CS::CheckMarriageEvents, kDir, 7, false, 5, "СвадьбыD", 200, 200,
       Against::Converse, {{0.95, 7, {7}}, {1.05, 0, {}}}},
      {"marriage directed across 0 Aries", &CS::CheckMarriageEvents, kDir, 3, false, 5, "P1-P9", 359.5, 359.5,
       Against::Directed, {{0.95, 8, {8}}, {1.05, 0, {}}}},
      {"marriage point more than a circle below 0", &CS::CheckMarriageEvents, kDir, 2, false, 1, "P5-P7", -690,
       30, Against::Directed, {{0.95, 5, {5}}, {1.05, 0, {}}}},
      {"marriage point more than a circle above 360", &CS::CheckMarriageEvents, kDir, 2, false, 9, "P5-P7", 1050,
       330, Against::Converse, {{0.95, 1, {1}}, {1.05, 0, {}}}},
      {"marriage with the orb raised to 1.5", &CS::CheckMarriageEvents, kDir, 4, false, 1, "P2-P7", 77, 77,
       Against::Directed, {{1.45, 4, {4}}, {1.55, 0, {}}}, [](ChartState& s) { s.OrbLimit = 1.5; }},
      {"marriage own planet, ruler of cusp 7", &CS::CheckMarriageEvents, kPos, 2, true, 5, "ЖбрI", 150, 150,
       Against::OwnPlanet, {{0.95, 5, {5}}, {1.05, 0, {}}}},
      {"marriage own planet, no line without the ruler of cusp 7", &CS::CheckMarriageEvents, kPos, 3, true, 4,
       "ЖбрI", 359.8, 359.8, Against::OwnPlanet, {{0.95, 2, {}}, {1.05, 0, {}}}},
      // Children. The Sun is in Cancer: the Rara (2) rules its sign.
      {"child, degree ruler rule", &CS::CheckChildEvents, kDir, 8, false, 1, "Ireb", 120, 120, Against::Directed,
       {{0.95, 6, {6}}, {1.05, 0, {}}}},
      // The sign ruler of the candidate's Sun (BodyLongitude), not of its own
      // planet of the position pass.
      {"child, degree ruler rule for the Rara", &CS::CheckChildEvents, kDir, 14, false, 2, "Ireb", 120, 120,
       Against::Converse, {{0.95, 3, {3}}, {1.05, 0, {}}}, [](ChartState& s) { s.EventPositions[1] = 10.0; }},
      {"child, ruler of cusp 5 with the Rara", &CS::CheckChildEvents, kDir, 10, false, 2, "IREBN", 300, 300, Against::Converse,
       {{0.95, 5, {5}}, {1.05, 0, {}}}},
      {"child across 0 Aries", &CS::CheckChildEvents, kDir, 9, false, 4, "ЖдN", 359.6, 359.6, Against::Directed,
       {{0.95, 4, {4}}, {1.05, 0, {}}}},
      // Illnesses. Cusp 8 is Gemini: Mercury (3) by day, Proserpina (16) at night.
      {"illness by day, ruler of cusp 8", &CS::CheckIllnessEvents, kDir, 15, false, 3, "UR-MARS", 10, 10,
       Against::Directed, {{0.95, 6, {6}}, {1.05, 0, {}}}},
      {"illness at night across 0 Aries", &CS::CheckIllnessEvents, kDir, 21, false, 3, "-P2+P7", 0.4, 0.4,
       Against::Converse, {{0.95, 3, {3}}, {1.05, 0, {}}},
       [](ChartState& s) { s.HouseOfPoint = static_cast<int16_t>(kNightHouse); }},
      {"illness own planet, accident of a known day", &CS::CheckIllnessEvents, kPos, 17, true, 6, "ЖРОПЕРАЦ", 222,
       222, Against::OwnPlanet, {{0.95, 5, {5}}, {1.05, 0, {}}}, [](ChartState& s) { s.RectWork1 = 6; }},
      // Moves. Cusp 9 is Cancer: the Rara (2) by day.
      {"move, travel rule for Jupiter with its orb of 2", &CS::CheckMoveEvents, kDir, 22, false, 6, "!путеш", 88,
       88, Against::Directed, {{1.95, 5, {5}}, {2.05, 0, {}}}, [](ChartState& s) { s.OrbLimit = 2; }},
      {"move, ruler of cusp 9", &CS::CheckMoveEvents, kDir, 28, false, 2, "P1-P6", 359.9, 359.9,
       Against::Converse, {{0.95, 3, {3}}, {1.05, 0, {}}}},
      // Divorces: their own orbs of 2 and 1.
      {"divorce, Uranus", &CS::CheckDivorceEvents, kDir, 29, false, 8, "P4-P7", 15, 15, Against::Directed,
       {{1.95, 1, {1}}, {2.05, 0, {}}}},
      {"divorce, Uranus in the rule of the Rara and Mars", &CS::CheckDivorceEvents, kDir, 29, false, 8, "P2-P5", 15,
       15, Against::Directed, {{0.95, 2, {1, 2}}, {1.05, 1, {1}}}},
      {"separation, any body", &CS::CheckDivorceEvents, kDir, 30, false, 1, "P4-P7", 359.5, 359.5,
       Against::Directed, {{0.95, 1, {1}}, {1.05, 0, {}}}},
      {"divorce own planet", &CS::CheckDivorceEvents, kPos, 29, true, 8, "Cвидания", 100, 100, Against::OwnPlanet,
       {{1.95, 1, {1}}, {2.05, 0, {}}}},
      {"separation own planet", &CS::CheckDivorceEvents, kPos, 30, true, 8, "P4-P7", 100, 100, Against::OwnPlanet,
       {{0.95, 1, {1}}, {1.05, 0, {}}}},
  };
  // clang-format on
  return cases;
}

// The event at the distance from the point; the other record and the own
// planet far from it.
void Prepare(CandidateFixture& f, const RuleCase& c, double distance, bool english) {
  ChartState& s = f.s;
  s.Language = static_cast<int16_t>(english ? 1 : 0);
  s.EventKind = static_cast<int16_t>(c.kind);
  s.ScoringPassSelector = c.pass;
  s.BodyLoop = c.body;
  s.RuleTag = c.tag;
  s.SensitivePoint = c.point;
  f.StoreEvent(c.kind, c.day_known);
  double there = c.at + distance;
  if (there > 360) there -= 360;
  const double far = c.at + 90;
  s.EventDirected[c.kind][c.body] = c.against == Against::Directed ? there : far;
  if (c.kind <= kConverseKindCount) s.EventConverse[c.kind][c.body] = c.against == Against::Converse ? there : far;
  s.EventPositions[c.body] = c.against == Against::OwnPlanet ? there : far;
  if (c.setup) c.setup(s);
}

TEST(RuleCases, EachAwardsInsideItsOrbAndLogsEveryAward) {
  for (const RuleCase& c : Cases()) {
    for (const Placement& p : c.placements) {
      for (bool english : {false, true}) {
        SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(p.distance) + (english ? " EN" : " RU"));
        CandidateFixture f;
        Prepare(f, c, p.distance, english);
        (f.scoring.*c.check)();
        EXPECT_EQ(f.s.CandidateScore, p.points);
        std::vector<std::string> expected;
        for (int score : p.logged) expected.push_back(AwardLine(english, score));
        EXPECT_EQ(f.LogLines(), expected);
        EXPECT_TRUE(f.scoring.LogStatus().ok());
      }
    }
  }
}

// Events these checks never score, even with the event right on the point.
TEST(RuleCases, NothingIsAwardedWhereAGroupDoesNotCompare) {
  // clang-format off
  const std::vector<RuleCase> cases = {
      {"marriage, Mercury", &CS::CheckMarriageEvents, kDir, 1, true, 3, "P2-P8", 40, 40, Against::Directed, {}},
      {"marriage, Saturn", &CS::CheckMarriageEvents, kDir, 1, true, 7, "P2-P8", 40, 40, Against::Converse, {}},
      {"fourth marriage, own planet", &CS::CheckMarriageEvents, kPos, 4, true, 5, "ЖбрI", 40, 40,
       Against::OwnPlanet, {}},
      {"marriage without a day, own planet", &CS::CheckMarriageEvents, kPos, 1, false, 5, "ЖбрI", 40, 40,
       Against::OwnPlanet, {}},
      {"child, Saturn", &CS::CheckChildEvents, kDir, 8, true, 7, "Ждет", 40, 40, Against::Directed, {}},
      {"child, own planet", &CS::CheckChildEvents, kPos, 8, true, 1, "Ждет", 40, 40, Against::OwnPlanet, {}},
      {"illness other than kind 17, own planet", &CS::CheckIllnessEvents, kPos, 16, true, 6, "ЖРОПЕРАЦ", 40, 40,
       Against::OwnPlanet, {}, [](ChartState& s) { s.RectWork1 = 6; }},
      {"illness of kind 17 not by the ruler of cusp 8", &CS::CheckIllnessEvents, kPos, 17, true, 5, "ЖРОПЕРАЦ", 40,
       40, Against::OwnPlanet, {}, [](ChartState& s) { s.RectWork1 = 6; }},
      {"move, Saturn", &CS::CheckMoveEvents, kDir, 22, true, 7, "Жп", 40, 40, Against::Directed, {}},
      {"move, own planet", &CS::CheckMoveEvents, kPos, 22, true, 6, "Жп", 40, 40, Against::OwnPlanet, {}},
      {"divorce, not Uranus", &CS::CheckDivorceEvents, kDir, 29, true, 1, "P2-P5", 40, 40, Against::Directed, {}},
      {"separation, own planet not Uranus", &CS::CheckDivorceEvents, kPos, 30, true, 1, "P4-P7", 40, 40,
       Against::OwnPlanet, {}},
      {"marriage of another kind than the one scored", &CS::CheckMarriageEvents, kDir, 2, true, 5, "P2-P8", 40, 40,
       Against::Directed, {}, [](ChartState& s) { s.EventKind = static_cast<int16_t>(3); }},
  };
  // clang-format on
  for (const RuleCase& c : cases) {
    SCOPED_TRACE(c.name);
    CandidateFixture f;
    Prepare(f, c, 0.5, false);
    (f.scoring.*c.check)();
    EXPECT_EQ(f.s.CandidateScore, 0);
    EXPECT_TRUE(f.LogLines().empty());
  }
}

// An event counts as entered by its flag alone: element 10 (Pluto's directed
// longitude, once the year) says nothing about it.
TEST(RuleCases, AnEventIsEnteredByItsFlagNotByItsTenthElement) {
  const RuleCase c{"marriage", &CS::CheckMarriageEvents, kDir, 1, false, 4, "P2-P8", 40, 40, Against::Directed, {}};
  for (double pluto : {0.0, -12.5, 250.0}) {
    for (bool entered : {false, true}) {
      SCOPED_TRACE(std::to_string(pluto) + (entered ? " entered" : " not entered"));
      CandidateFixture f;
      Prepare(f, c, 0.5, false);
      f.s.EventDirected[1][10] = pluto;
      f.s.EventEntered[1] = entered;
      f.scoring.CheckMarriageEvents();
      EXPECT_EQ(f.s.CandidateScore, entered ? 2 : 0);
    }
  }
}

// The marriage scorer's table, row by row: the tags of each row, the body
// and the ruler of cusp 7 it asks for, the pass it holds in, and the strict
// orb. The fixture has Mars (5) ruling cusp 7.
TEST(MarriageScorer, EachRowAwardsByTagBodyAndPass) {
  struct Case {
    const char* why;
    int16_t pass;
    const char* tag;
    int body;
    int ruler7;
    double orb, orb_limit;
    double points;  // in all; a logged award writes the score after it
    bool logged;
    // clang-format off
  } cases[] = {
      // Direction pass: row 10 always adds 1 and the line.
      {"no tag of the table", kDir, "P1-P10", 4, 5, 0.5, 1, 1, true},
      {"row 1: the ruler of cusp 7", kDir, "P1-P10", 5, 5, 0.5, 1, 3, true},
      {"row 1: Neptune ruling cusp 7 is not below 9", kDir, "P1-P10", 9, 9, 0.5, 1, 1, true},
      {"row 2", kDir, "P6-P10", 4, 5, 0.5, 1, 3, true},
      {"row 2", kDir, "P5-P9", 4, 5, 0.5, 1, 3, true},
      {"row 2", kDir, "P2-P9", 4, 5, 0.5, 1, 3, true},
      {"row 2, not row 9", kDir, "ЖбрI", 4, 5, 0.5, 1, 3, true},
      {"row 2", kDir, "DЖрбр2", 4, 5, 0.5, 1, 3, true},
      {"row 2 below Neptune", kDir, "N:Сол-A7", 8, 5, 0.5, 1, 3, true},
      {"row 2 not for Neptune", kDir, "N:Сол-A7", 9, 5, 0.5, 1, 1, true},
      {"row 3", kDir, "P2-P8", 4, 5, 0.5, 1, 2, true},
      {"row 3", kDir, "Cвидания", 4, 5, 0.5, 1, 2, true},
      {"row 4", kDir, "СвадьбыD", 4, 5, 0.5, 1, 5, true},
      {"row 5 but Neptune", kDir, "Жр Cвадьбы", 8, 5, 0.5, 1, 4, true},
      {"row 5 not for Neptune", kDir, "Жр Cвадьбы", 9, 5, 0.5, 1, 1, true},
      {"row 5", kDir, "ЖБрMn", 4, 5, 0.5, 1, 4, true},
      {"row 5", kDir, "-P1+P9", 4, 5, 0.5, 1, 4, true},
      {"row 5", kDir, "P2-P7", 4, 5, 0.5, 1, 4, true},
      {"row 5, row 6 wants the ruler of cusp 7", kDir, "P1-P9", 4, 5, 0.5, 1, 4, true},
      {"rows 1, 5 and 6", kDir, "P1-P9", 6, 6, 0.5, 1, 8, true},
      {"row 7 below Neptune", kDir, "P5-P7", 8, 5, 0.5, 1, 5, true},
      {"row 8", kDir, "P1-P3", 4, 5, 0.5, 1, 2, true},
      {"row 8", kDir, "P2-P6", 4, 5, 0.5, 1, 2, true},
      {"row 8", kDir, ".счN", 4, 5, 0.5, 1, 2, true},
      {"the orb is strictly below the limit", kDir, "СвадьбыD", 5, 5, 1, 1, 0, false},
      {"a raised limit", kDir, "P2-P7", 4, 5, 1.45, 1.5, 4, true},
      {"a raised limit, strictly below", kDir, "P2-P7", 4, 5, 1.5, 1.5, 0, false},
      // Position pass: only rows 1, 9 and 10; the line only for the ruler of cusp 7.
      {"own planet: the ruler of cusp 7", kPos, "P2-P8", 5, 5, 0.5, 1, 3, true},
      {"own planet: the tags of the directions award nothing", kPos, "СвадьбыD", 5, 5, 0.5, 1, 3, true},
      {"own planet: not the ruler of cusp 7", kPos, "СвадьбыD", 4, 5, 0.5, 1, 0, false},
      {"own planet: row 9 unlogged", kPos, "ЖбрI", 4, 5, 0.5, 1, 2, false},
      {"own planet: rows 1, 9 and 10", kPos, "ЖбрI", 5, 5, 0.5, 1, 5, true},
      {"own planet: Neptune ruling cusp 7, rows 9 and 10", kPos, "ЖбрI", 9, 9, 0.5, 1, 3, true},
      {"own planet: the orb is strictly below the limit", kPos, "ЖбрI", 5, 5, 1, 1, 0, false},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.why) + ": " + c.tag + " body " + std::to_string(c.body) +
                 (c.pass == kDir ? " directed" : " own planet"));
    CandidateFixture f;
    f.s.ScoringPassSelector = c.pass;
    f.s.RuleTag = c.tag;
    f.s.BodyLoop = c.body;
    f.s.Ruler7 = c.ruler7;
    f.s.Orb = c.orb;
    f.s.OrbLimit = c.orb_limit;
    f.scoring.ScoreMarriageRule();
    EXPECT_EQ(f.s.CandidateScore, c.points);
    std::vector<std::string> expected;
    if (c.logged) expected.push_back(AwardLine(false, static_cast<int>(c.points)));
    EXPECT_EQ(f.LogLines(), expected);
  }
}

}  // namespace
}  // namespace zorvic

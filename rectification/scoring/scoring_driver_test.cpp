#include <algorithm>
#include <set>

#include "rectification/scoring/scoring_test_fixture.h"

namespace zorvic {
using namespace scoring;
namespace {

constexpr int16_t kDir = 92, kPos = 0;

// The candidate's bodies 1..16 (the Sun in Cancer) and its own planets 1..10
// at its moment, none of them near cusp 4.
constexpr double kBodies[17] = {0,     100,   17.3, 112.9, 141.7, 203.1, 251.3, 286.4, 331.2,
                                302.6, 244.8, 57.7, 77.1,  257.1, 166.6, 9.9,   45.5};

// One check as the driver ran it.
struct Seen {
  int rule;
  std::string tag;
  Checker checker;
  int body;
  double point;
  double orb_limit;
  int index;  // of the check in its rule
};

class DriverTest : public ScoringTest {
 protected:
  void SetUp() override {
    for (int k = 1; k <= 16; ++k) s.BodyLongitude[k] = kBodies[k];
    for (int k = 1; k <= 10; ++k) s.EventPositions[k] = kBodies[k] + 0.01;
    scoring.ObserveChecks([this](const RuleRow& row, const RuleCheck& check) {
      seen.push_back({row.rule, std::string(row.tag), check.checker, s.BodyLoop, s.SensitivePoint, s.OrbLimit,
                      static_cast<int>(&check - row.checks.data())});
    });
  }

  void Score(int kind, int16_t pass) {
    seen.clear();
    s.EventKind = static_cast<int16_t>(kind);
    s.ScoringPassSelector = pass;
    scoring.ScoreCandidateTime();
  }
  // A kind of each group in turn, every check they ran kept.
  void ScoreEveryGroup(int16_t pass) {
    std::vector<Seen> all;
    for (int kind : {1, 8, 15, 22, 29}) {
      Score(kind, pass);
      all.insert(all.end(), seen.begin(), seen.end());
    }
    seen = all;
  }

  std::set<int> RulesSeen() const {
    std::set<int> rules;
    for (const Seen& x : seen) rules.insert(x.rule);
    return rules;
  }
  // In the order of the rule.
  std::vector<Checker> ChecksOf(int rule, int body) const {
    std::vector<Seen> of = All(rule, body);
    std::stable_sort(of.begin(), of.end(), [](const Seen& a, const Seen& b) { return a.index < b.index; });
    std::vector<Checker> checks;
    for (const Seen& x : of) checks.push_back(x.checker);
    return checks;
  }
  std::vector<Seen> All(int rule, int body) const {
    std::vector<Seen> all;
    for (const Seen& x : seen)
      if (x.rule == rule && x.body == body) all.push_back(x);
    return all;
  }
  const Seen& First(int rule, int body = 1) const {
    for (const Seen& x : seen)
      if (x.rule == rule && x.body == body) return x;
    ADD_FAILURE() << "rule " << rule << " did not run for body " << body;
    return seen.front();
  }
  static double P(int body) { return kBodies[body]; }
  double A() const { return s.HouseCusp[1]; }

  std::vector<Seen> seen;
};

TEST_F(DriverTest, ThePositionPassSkipsTheRara) {
  for (int16_t pass : {kDir, kPos}) {
    Score(1, pass);
    std::set<int> bodies;
    for (const Seen& x : seen) bodies.insert(x.body);
    const std::set<int> visited =
        pass == kDir ? std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9} : std::set<int>{1, 3, 4, 5, 6, 7, 8, 9};
    EXPECT_EQ(bodies, visited);
  }
}

TEST_F(DriverTest, EachKindRunsTheChecksOfItsOwnGroup) {
  using K = Checker;
  struct Case {
    int kind;
    std::set<Checker> checkers;
    // clang-format off
  } cases[] = {
      {1, {K::Marriage, K::FortuneSpiritAxis}}, {7, {K::Marriage, K::FortuneSpiritAxis}},
      {8, {K::Child}}, {14, {K::Child}}, {15, {K::Illness}}, {21, {K::Illness}},
      {22, {K::Move}}, {28, {K::Move}}, {29, {K::Divorce}}, {30, {K::Divorce}}, {31, {}},
  };
  // clang-format on
  for (const Case& c : cases) {
    Score(c.kind, kDir);
    std::set<Checker> checkers;
    for (const Seen& x : seen) checkers.insert(x.checker);
    EXPECT_EQ(checkers, c.checkers) << c.kind;
  }
}

TEST_F(DriverTest, TheSunsHouseMakesABirthByNightOrByDay) {
  struct Case {
    int sun_house;
    int ruler7;  // cusp 7 in Aries: Pluto by night, Mars by day
    std::vector<int> runs, skipped;
    // clang-format off
  } cases[] = {
      {1, 10, {3, 4, 8, 9, 62, 66}, {6, 7, 13, 61, 64}},
      {6, 10, {3, 4, 8, 9, 62, 66}, {6, 7, 13, 61, 64}},
      {7, 5, {3, 6, 7, 13, 61, 64}, {4, 8, 9, 62, 66}},
      {12, 5, {3, 6, 7, 13, 61, 64}, {4, 8, 9, 62, 66}},
  };
  // clang-format on
  for (const Case& c : cases) {
    s.HouseOfPoint = static_cast<int16_t>(c.sun_house);
    ScoreEveryGroup(kDir);
    EXPECT_EQ(s.Ruler7, c.ruler7) << c.sun_house;
    const std::set<int> rules = RulesSeen();
    for (int rule : c.runs) EXPECT_TRUE(rules.count(rule)) << "house " << c.sun_house << " rule " << rule;
    for (int rule : c.skipped) EXPECT_FALSE(rules.count(rule)) << "house " << c.sun_house << " rule " << rule;
  }
}

TEST_F(DriverTest, SexGatesAndTheRuleThatNeverApplies) {
  const std::set<int> gated = {49, 50, 51, 52, 53, 54, 55, 57, 58, 59, 60, 67, 68, 69, 70, 71};
  struct Case {
    Cell sex;
    int sun_house;
    std::set<int> runs;  // of the gated rules, in the direction pass
    // clang-format off
  } cases[] = {
      {Cell(), kDayHouse, {58}},
      {Cell(), kNightHouse, {58}},
      {Cell(static_cast<int16_t>(3)), kDayHouse, {58}},
      {Cell(static_cast<int16_t>(1)), kDayHouse, {50}},
      {Cell(static_cast<int16_t>(1)), kNightHouse, {49, 54, 57, 70}},
      {Cell(static_cast<int16_t>(2)), kDayHouse, {51, 52, 53, 55, 58, 59, 67, 68, 71}},
      {Cell(static_cast<int16_t>(2)), kNightHouse, {51, 52, 53, 58, 60, 69}},
  };
  // clang-format on
  for (const Case& c : cases) {
    s.Sex = c.sex;
    s.HouseOfPoint = static_cast<int16_t>(c.sun_house);
    for (int16_t pass : {kDir, kPos}) {
      ScoreEveryGroup(pass);
      std::set<int> runs;
      for (int rule : RulesSeen())
        if (gated.count(rule)) runs.insert(rule);
      if (pass == kDir) {
        EXPECT_EQ(runs, c.runs) << c.sex.Number() << " in house " << c.sun_house;
      }
      EXPECT_TRUE(std::none_of(seen.begin(), seen.end(), [](const Seen& x) { return x.tag == "ЖрдD"; }));
    }
  }
}

TEST_F(DriverTest, ChecksRunByTheirOwnConditions) {
  s.HouseOfPoint = static_cast<int16_t>(kNightHouse);
  ScoreEveryGroup(kDir);
  using K = Checker;
  struct Case {
    int rule, body;
    std::vector<Checker> checks;
    // clang-format off
  } cases[] = {
      {1, 1, {K::Marriage}},         {1, 8, {K::Marriage, K::Divorce}},
      {1, 9, {}},                    {2, 7, {K::Divorce, K::Marriage}},
      {2, 8, {K::Divorce}},          {3, 4, {K::FortuneSpiritAxis}},
      {23, 2, {K::Marriage, K::Child}}, {23, 3, {K::Marriage}},
      {23, 8, {}},                   {26, 2, {K::Move, K::Divorce, K::Marriage}},
      {26, 5, {K::Move, K::Divorce}}, {29, 8, {K::Move, K::Marriage, K::Divorce}},
      {29, 9, {K::Move}},            {37, 4, {K::Marriage, K::Illness}},
      {10, 4, {K::Marriage}},        {63, 1, {K::Child}},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(ChecksOf(c.rule, c.body), c.checks) << c.rule << " body " << c.body;

  // Rule 37 checks marriages in the direction pass only; the marks of the
  // interpretation open rule 10's illness check and rule 16's marriage check.
  s.KindnessMark[7] = "POR";
  s.KindnessMark[2] = "DOB";
  ScoreEveryGroup(kPos);
  EXPECT_EQ(ChecksOf(37, 4), std::vector<Checker>{K::Illness});
  EXPECT_EQ(ChecksOf(10, 4), (std::vector<Checker>{K::Marriage, K::Illness}));
  s.HouseOfPoint = static_cast<int16_t>(kDayHouse);
  ScoreEveryGroup(kDir);
  EXPECT_EQ(ChecksOf(16, 4), (std::vector<Checker>{K::Illness, K::Marriage}));
}

TEST_F(DriverTest, OrbLimitsAreRaisedAroundSingleChecksOnly) {
  for (int house : {kNightHouse, kDayHouse}) {
    s.HouseOfPoint = static_cast<int16_t>(house);
    ScoreEveryGroup(kDir);
    for (const Seen& x : seen) {
      double limit = 1;
      if ((x.rule == 14 || x.rule == 24) && x.checker == Checker::Marriage) limit = 1.5;
      if (x.rule == 65) limit = 2;
      EXPECT_EQ(x.orb_limit, limit) << "rule " << x.rule;
    }
    EXPECT_EQ(s.OrbLimit, 1);
  }
  EXPECT_EQ(First(63).orb_limit, 1) << "the degree ruler's child rule keeps the orb of 1";
}

TEST_F(DriverTest, PointsAsTheRulesFormThem) {
  s.HouseOfPoint = static_cast<int16_t>(kNightHouse);
  s.BodyLongitude[2] = 355.0;  // rule 1's point beyond 360 is stored as formed
  ScoreEveryGroup(kDir);
  const double fortune = A() + 355 - P(1), spirit = A() + P(1) - 355;
  EXPECT_DOUBLE_EQ(s.BodyLongitude[19].Number(), fortune);
  EXPECT_DOUBLE_EQ(s.BodyLongitude[20].Number(), spirit);
  EXPECT_DOUBLE_EQ(First(1).point, fortune);
  // Rule 2 forms its point again for the marriage check, after the divorce
  // check brought it into range.
  const std::vector<Seen> rule2 = All(2, 7);
  ASSERT_EQ(rule2.size(), 2u);
  EXPECT_DOUBLE_EQ(rule2[0].point, spirit);
  EXPECT_DOUBLE_EQ(rule2[1].point, spirit);
  EXPECT_DOUBLE_EQ(First(3).point, A() + fortune - spirit) << "rule 3 by night, as formed before the check";
  EXPECT_EQ(First(3).tag, "P19-P20");
  EXPECT_DOUBLE_EQ(First(4).point, A() + P(1) - P(3));
  EXPECT_DOUBLE_EQ(First(46).point, A() + P(9) - P(10));
  // Cusp 5 is Aquarius (Uranus rules it, by day and night); 310 is 2 modulo
  // 14: Venus is its degree ruler.
  EXPECT_DOUBLE_EQ(First(62).point, P(8) - 310 + P(1));
  EXPECT_DOUBLE_EQ(First(63).point, 310 + P(4) + P(8) - 360) << "less 360 once";
  EXPECT_EQ(s.WorkIndex, 2);

  s.HouseOfPoint = static_cast<int16_t>(kDayHouse);
  s.Sex = static_cast<int16_t>(1);
  ScoreEveryGroup(kDir);
  EXPECT_EQ(First(3).tag, "P20-P19");
  EXPECT_DOUBLE_EQ(First(3).point, A() + spirit - fortune);
  EXPECT_DOUBLE_EQ(First(50).point, 10.25 + A() - P(4));
  EXPECT_DOUBLE_EQ(First(61).point, P(8) + 310 - P(1));
}

TEST_F(DriverTest, RulersAreWorkedOutAtTheirPlacesInTheTurn) {
  s.HouseCusp[5] = 62;  // Gemini: Mercury by day, Proserpina by night
  s.HouseOfPoint = static_cast<int16_t>(kNightHouse);
  ScoreEveryGroup(kDir);
  EXPECT_DOUBLE_EQ(First(56).point, A() - P(3) + P(2)) << "cusp 5's ruler by the day table";
  // 62 is 6 modulo 14: Jupiter.
  EXPECT_DOUBLE_EQ(First(63).point, 62 + P(6) + P(3) - 360);
  // Cusp 9 is Cancer: Neptune by night. With no move stored the move checks
  // leave it so for rule 66.
  EXPECT_DOUBLE_EQ(First(66).point, A() + P(6) - P(9));
  // Cusp 8 is Gemini: rule 72 takes Mercury, the day table's ruler, by night too.
  EXPECT_EQ(First(72).tag, "ЖОПЕРАЦ");
  EXPECT_DOUBLE_EQ(First(72).point, A() - P(3) + P(8));

  // A stored move: rule 65's move check puts the day table's ruler of cusp 9
  // (the Rara) where rule 66 takes its ruler from.
  StoreEvent(24, false);
  ScoreEveryGroup(kDir);
  EXPECT_DOUBLE_EQ(First(66).point, A() + P(6) - P(2));
  EXPECT_DOUBLE_EQ(First(66, 7).point, A() + P(6) - P(9)) << "the move checker never compares Saturn";
}

TEST_F(DriverTest, FixedTestsCompareTheOwnPlanetsWithTheCusps) {
  struct Case {
    const char* name;
    int kind;
    bool stored, day_known;
    int16_t pass;
    int body;
    double own;  // the body's own planet
    double cusp7, cusp9;
    std::vector<int> logged;
    // clang-format off
  } cases[] = {
      {"Saturn square the ascendant", 16, true, true, kPos, 7, 190.25 + 90.9, 10.25, 95, {1}},
      {"Saturn square the ascendant, orb too wide", 16, true, true, kPos, 7, 190.25 + 91, 10.25, 95, {}},
      {"Saturn square the ascendant, orb too narrow", 16, true, true, kPos, 7, 190.25 - 88.5, 10.25, 95, {}},
      {"Saturn square the ascendant, no day", 16, true, false, kPos, 7, 190.25 + 90, 10.25, 95, {}},
      {"Jupiter square the ascendant", 15, true, true, kPos, 6, 190.25 + 90, 10.25, 95, {}},
      {"on cusp 4, a move of a known day", 23, true, true, kPos, 5, 281.45, 10.25, 95, {3}},
      {"just off cusp 4", 23, true, true, kPos, 5, 281.55, 10.25, 95, {}},
      {"Neptune on cusp 4", 23, true, true, kPos, 9, 280, 10.25, 95, {}},
      {"Saturn on cusp 4", 23, true, true, kPos, 7, 280, 10.25, 95, {}},
      {"on cusp 4, a travel", 25, true, true, kPos, 5, 280, 10.25, 95, {}},
      {"on cusp 4, trine cusp 7, no marriage stored", 1, false, false, kPos, 5, 279, 39.5, 95, {4}},
      {"on cusp 4, sextile cusp 7 by directions", 1, false, false, kDir, 4, 280.5, 220, 95, {3}},
      {"on cusp 4 and cusp 9, no move stored", 26, false, false, kPos, 1, 280.2, 10.25, 280.9, {1}},
      {"on cusp 4 and off cusp 9", 26, false, false, kPos, 1, 280.2, 10.25, 281.3, {}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CandidateFixture f;
    for (int k = 1; k <= 16; ++k) f.s.BodyLongitude[k] = kBodies[k];
    for (int k = 1; k <= 10; ++k) f.s.EventPositions[k] = kBodies[k] + 0.01;
    f.s.EventPositions[c.body] = c.own;
    f.s.HouseCusp[7] = c.cusp7;
    f.s.HouseCusp[9] = c.cusp9;
    if (c.stored) f.StoreEvent(c.kind, c.day_known);
    f.s.EventKind = static_cast<int16_t>(c.kind);
    f.s.ScoringPassSelector = c.pass;
    f.scoring.ScoreCandidateTime();
    std::vector<std::string> expected;
    for (int score : c.logged) expected.push_back(AwardLine(false, score));
    EXPECT_EQ(f.LogLines(), expected);
  }
}

TEST_F(DriverTest, ACandidateIsScoredAgainstEveryKindInItsOwnScore) {
  s.CandidateScore = 99;  // the previous candidate's
  s.Candidates.push_back({});
  EXPECT_EQ(scoring.ScoreCandidate(), 0) << "nothing stored, nothing on the cusps";
  EXPECT_TRUE(LogLines().empty());
  EXPECT_EQ(s.EventKind.Number(), 31);
  EXPECT_EQ(s.ScoringPassSelector, 0);
  EXPECT_EQ(s.BodyRuledSign[15], 8) << "the pass selector is a value of its own";
  EXPECT_EQ(s.Candidates.size(), 1u) << "storing the score is the scan's";

  // One marriage by day whose directed Venus lies 0.4 from the point of rule
  // 33, A + P4 - P8, which is also rule 58's with Uranus ruling cusp 5.
  StoreEvent(1, false);
  const double rendezvous = A() + P(4) - P(8);
  for (int k = 1; k <= 10; ++k) {
    s.EventDirected[1][k] = 90.5 + 23.9 * k;
    s.EventConverse[1][k] = 270.5 + 29.3 * k;
  }
  s.EventDirected[1][4] = rendezvous + 0.4;
  EXPECT_EQ(scoring.ScoreCandidate(), 3);
  EXPECT_EQ(LogLines(), (std::vector<std::string>{AwardLine(false, 2), AwardLine(false, 3)}));

  // The selector in the ruled-sign table no longer chooses the pass.
  s.BodyRuledSign[15] = 92;
  s.EventKind = static_cast<int16_t>(1);
  s.ScoringPassSelector = kPos;
  s.CandidateScore = 0;
  scoring.ScoreCandidateTime();
  EXPECT_EQ(s.CandidateScore, 0);
}

}  // namespace
}  // namespace zorvic

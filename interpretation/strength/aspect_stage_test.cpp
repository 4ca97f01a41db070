#include "interpretation/strength/aspect_stage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "interpretation/strength/strength_fixture.h"

namespace zorvic::strength {
namespace {

using testing::StrengthFixture;

double N(const Cell& c) { return c.Number(); }

TEST(AspectHarmonicTest, HalvesRoundToEven) {
  EXPECT_EQ(AspectHarmonic(144, 1), 2);  // 2.5
  EXPECT_EQ(AspectHarmonic(144, 3), 8);  // 7.5
  EXPECT_EQ(AspectHarmonic(80, 1), 4);   // 4.5
  EXPECT_EQ(AspectHarmonic(90, 3), 12);
  EXPECT_EQ(AspectHarmonic(119.8, 3), 9);
  EXPECT_EQ(AspectHarmonic(0, 1), kNoHarmonic);
  EXPECT_EQ(AspectHarmonic(1e-300, 5), kNoHarmonic);
  EXPECT_EQ(AspectHarmonic(std::nan(""), 1), kNoHarmonic);
}

struct PairCase {
  const char* name;
  int i, j;
  double li, lj;
};

struct PairFixture : StrengthFixture {
  explicit PairFixture(const PairCase& c) {
    Place({{c.i, c.li}, {c.j, c.lj}});
    ClearAspectTallies(state);
    ScoreAspectPair(state, c.i, c.j);
  }
};

TEST(AspectPairTest, ExactSquareIsScoredInThreeSteps) {
  PairFixture f({"square", kSun, kMars, 10, 100});
  for (int b : {kSun, kMars}) {
    EXPECT_DOUBLE_EQ(N(f.state.UnfavCommonAspects[b]), 10.5);
    EXPECT_EQ(N(f.state.AspectCountMa[b]), 1);  // n = 4
    EXPECT_EQ(N(f.state.AspectCountMi[b]), 2);  // n = 8 and 12
  }
  EXPECT_EQ(N(f.state.SquareCount), 3);
  EXPECT_EQ(N(f.state.PairTable[kSun][kMars]), 90);
  EXPECT_TRUE(f.state.FavCommonAspects[kSun].IsNothing());
}

TEST(AspectPairTest, RahuKetuCountThreeMajorsAndNoTally) {
  PairFixture f({"nodes", kRahu, kKetu, 100, 280});
  for (int b : {kRahu, kKetu}) {
    EXPECT_EQ(N(f.state.AspectCountMa[b]), 3);
    EXPECT_TRUE(f.state.AspectCountMi[b].IsNothing());
    EXPECT_TRUE(f.state.UnfavCommonAspects[b].IsNothing());
  }
  EXPECT_EQ(N(f.state.OppositionCount), 0);
}

TEST(AspectPairTest, OppositionOfVenusInFiveSteps) {
  // d = 178, w = 0.6 in every step (n = 2, 4, 6, 8, 10): 3 majors, 2 minors,
  // and Venus as the first body takes 2 from Saturn after each tally change.
  PairFixture f({"opposition", kVenus, kSaturn, 0, 178});
  EXPECT_EQ(N(f.state.OppositionCount), 5);
  EXPECT_DOUBLE_EQ(N(f.state.UnfavCommonAspects[kVenus]), 5 * 4 * 0.6);
  EXPECT_DOUBLE_EQ(N(f.state.UnfavCommonAspects[kSaturn]), 5 * 4 * 0.6);
  EXPECT_EQ(N(f.state.AfeticStatus[kSaturn]), -10);
  EXPECT_EQ(N(f.state.AspectCountMa[kVenus]), 3);
  EXPECT_EQ(N(f.state.AspectCountMi[kVenus]), 2);
}

TEST(AspectPairTest, ConjunctionWithKetu) {
  PairFixture f({"Ketu", kSun, kKetu, 10, 12});
  EXPECT_EQ(N(f.state.UnfavCommonAspects[kSun]), 1);
  EXPECT_EQ(N(f.state.KarmicStatus[kKetu]), 2);
  EXPECT_EQ(N(f.state.ConjunctionCount), 1);
  EXPECT_TRUE(f.state.AspectCountMa[kSun].IsNothing());  // the second body is not below 12
}

TEST(AspectPairTest, ConjunctionsOfMarsWithVenusAndChiron) {
  PairFixture venus({"Mars-Venus", kVenus, kMars, 10, 15});  // first body Venus: no rule
  EXPECT_EQ(N(venus.state.AfeticStatus[kVenus]), 0);
  PairFixture jupiter({"Mars-Jupiter", kMars, kJupiter, 10, 15});
  EXPECT_EQ(N(jupiter.state.AfeticStatus[kJupiter]), -2);
  EXPECT_EQ(N(jupiter.state.AfeticStatus[kMars]), 2);
  EXPECT_EQ(N(jupiter.state.AspectCountMa[kMars]), 1);
  PairFixture chiron({"Mars-Chiron", kMars, kChiron, 10, 12.9});
  EXPECT_EQ(N(chiron.state.FavCommonAspects[kMars]), 1);
}

TEST(AspectPairTest, TrinesWithProserpinaOnlyByTheirOwnRules) {
  // Above at 120.5: w = 0.9 in steps 1..4 (n = 3, 6, 9, 12), + w each.
  PairFixture above({"above", kSun, kProserpina, 0, 120.5});
  EXPECT_NEAR(N(above.state.FavCommonAspects[kSun]), 4 * 0.9, 1e-12);
  EXPECT_NEAR(N(above.state.FavCommonAspects[kProserpina]), 4 * 0.9, 1e-12);
  EXPECT_TRUE(above.state.AspectCountMa[kSun].IsNothing());  // j is not below 11
  EXPECT_EQ(N(above.state.TrineCount), 0);
  // Below at 119.8: w = 0.96; + w for the Sun, + 3 w for Proserpina; majors
  // for any second body at n = 3 and 6.
  PairFixture below({"below", kSun, kProserpina, 0, 119.8});
  EXPECT_NEAR(N(below.state.FavCommonAspects[kSun]), 4 * 0.96, 1e-12);
  EXPECT_NEAR(N(below.state.FavCommonAspects[kProserpina]), 4 * 3 * 0.96, 1e-12);
  EXPECT_EQ(N(below.state.AspectCountMa[kSun]), 2);
  // At 119.4 the window 119.5..120 is missed.
  PairFixture outside({"outside", kSun, kProserpina, 0, 119.4});
  EXPECT_TRUE(outside.state.FavCommonAspects[kSun].IsNothing());
}

TEST(AspectPairTest, SmallSeparationsWithoutConjunction) {
  const PairCase cases[] = {
      {"Pluto-Chiron 5 apart", kPluto, kChiron, 100, 105},
      {"Rahu-Lilith 3 apart", kRahu, kLilith, 100, 103},
      {"Sun-Mars exactly 7", kSun, kMars, 100, 107},
  };
  for (const PairCase& c : cases) {
    SCOPED_TRACE(c.name);
    PairFixture f(c);
    EXPECT_EQ(N(f.state.ConjunctionCount), 0);
    for (int b : {c.i, c.j}) {
      EXPECT_TRUE(f.state.AspectCountMa[b].IsNothing());
      EXPECT_TRUE(f.state.AspectCountMi[b].IsNothing());
      EXPECT_TRUE(f.state.FavCommonAspects[b].IsNothing());
      EXPECT_TRUE(f.state.UnfavCommonAspects[b].IsNothing());
      EXPECT_TRUE(f.state.FavPhenomenalAspects[b].IsNothing());
      EXPECT_TRUE(f.state.UnfavPhenomenalAspects[b].IsNothing());
    }
  }
}

TEST(AspectPairTest, VenusPartnerInAMajorAspectLowersTheFirstBody) {
  // Sextile at 60.2, w = 0.96: major at n = 6 only, minor at n = 12.
  PairFixture f({"sextile", kSun, kVenus, 0, 60.2});
  EXPECT_EQ(N(f.state.AfeticStatus[kSun]), -2);
  EXPECT_EQ(N(f.state.AspectCountMa[kSun]), 1);
  EXPECT_EQ(N(f.state.AspectCountMi[kSun]), 1);
  EXPECT_EQ(N(f.state.SextileCount), 1);
  EXPECT_NEAR(N(f.state.FavCommonAspects[kVenus]), 3.5 * 0.96, 1e-12);
}

TEST(AspectPairTest, PointsAboveHalfWeightRaiseTheNodes) {
  // Selena in a semisextile at 30.5, w = 0.75 (orb 2): +1 karmic.
  PairFixture f({"semisextile", kSun, kSelena, 0, 30.5});
  EXPECT_EQ(N(f.state.KarmicStatus[kSelena]), 1);
  EXPECT_EQ(N(f.state.SemisextileCount), 1);
  // Ketu in a square at 93.5 (above, w = 0.3): no karmic points.
  PairFixture weak({"weak square", kSun, kKetu, 0, 93.5});
  EXPECT_EQ(N(weak.state.KarmicStatus[kKetu]), 0);
  EXPECT_NEAR(N(weak.state.UnfavCommonAspects[kKetu]), 3 * 2 * 0.3, 1e-12);  // j from 11 on: 2 w
}

TEST(AspectStageTest, ABodyWithoutAspectsHasZeroTalliesAndUnsetCounts) {
  StrengthFixture f;
  f.PlaceAll(200);
  f.Place({{kProserpina, 97}});  // 103 from all: no harmonic kept meets it
  EvaluateAspects(f.state);
  EXPECT_EQ(N(f.state.ConjunctionCount), 105);
  EXPECT_TRUE(f.state.FavCommonAspects[kProserpina].IsNumber());
  EXPECT_EQ(N(f.state.FavAspectTotal[kProserpina]), 0);
  EXPECT_TRUE(f.state.AspectCountMa[kProserpina].IsNothing());
  EXPECT_TRUE(f.state.AspectCountMa[kKetu].IsNothing());
  EXPECT_EQ(N(f.state.AspectCountMa[kSun]), 10);  // with the other bodies 2..11
  double harmonious = 0, tense = 0;
  for (int b = 1; b <= 16; ++b) {
    harmonious += N(f.state.FavAspectTotal[b]);
    tense += N(f.state.UnfavAspectTotal[b]);
  }
  EXPECT_EQ(N(f.state.ChartHarmoniousTotal), harmonious);
  EXPECT_EQ(N(f.state.ChartTenseTotal), tense);
  EXPECT_EQ(N(f.state.UnfavCommonAspects[kSun]), 4);  // Rahu, Ketu, Selena, Lilith within 3
}

TEST(AspectStageTest, StartsFromUnsetTallies) {
  StrengthFixture f;
  f.PlaceAll(200);
  f.Place({{kProserpina, 97}});
  f.state.AspectCountMa[kProserpina] = Cell(5.0);
  f.state.FavCommonAspects[kProserpina] = Cell(5.0);
  f.state.SquareCount = Cell(4.0);
  EvaluateAspects(f.state);
  EXPECT_TRUE(f.state.AspectCountMa[kProserpina].IsNothing());
  EXPECT_EQ(N(f.state.FavCommonAspects[kProserpina]), 0);
  EXPECT_EQ(N(f.state.SquareCount), 0);
}

std::string Adjusters(uint8_t mask) {
  std::string out;
  const std::pair<uint8_t, const char*> names[] = {{kLowerStrengthForBeneficPartner, "LS"},
                                                   {kLowerPartnerStrengthForBenefic, "LP"},
                                                   {kScoreAspectToPointA, "PA"},
                                                   {kScoreAspectToPointB, "PB"}};
  for (auto [bit, name] : names)
    if (mask & bit) out += (out.empty() ? "" : "+") + std::string(name);
  return out.empty() ? "-" : out;
}

std::string Number(double x) {
  std::ostringstream o;
  o << x;
  return o.str();
}

std::string RuleLine(const char* side, const AspectRule& r) {
  const char* partners[] = {"any", "j<11", "j<16", "j=16", "notnodes"};
  const char* counts[] = {"-", "Opposition", "Trine", "Square", "Sextile", "Semisextile"};
  const char* tallies[] = {"-", "FavCommonAspects", "UnfavCommonAspects", "FavPhenomenalAspects",
                           "UnfavPhenomenalAspects"};
  const bool none = r.tally == Tally::None;
  std::ostringstream o;
  o << side << ' ' << r.number << ' ' << Number(r.angle) << ' ' << Number(r.bound) << ' ' << r.step << ' '
    << partners[static_cast<int>(r.partner)] << ' ' << Adjusters(r.before) << ' ' << Adjusters(r.before_inner) << ' '
    << counts[static_cast<int>(r.count)] << ' ' << tallies[static_cast<int>(r.tally)] << ' '
    << (none ? "0" : Number(r.weight)) << ' ' << Number(r.outer_weight) << ' ' << (none ? "0" : Number(r.second_weight))
    << ' ' << Adjusters(r.after) << ' ' << Number(r.after_bound);
  return o.str();
}

// The list was drawn from the rules as they are stated, independently of
// these tables.
TEST(AspectRulesTest, BothTablesMatchTheStatedRules) {
  std::ifstream list(std::string(STRENGTH_TESTDATA) + "/aspect_rules.txt");
  ASSERT_TRUE(list.good());
  std::vector<std::string> expected;
  for (std::string line; std::getline(list, line);) expected.push_back(line);
  std::vector<std::string> actual;
  for (const AspectRule& r : AspectRulesAbove()) actual.push_back(RuleLine("above", r));
  for (const AspectRule& r : AspectRulesBelow()) actual.push_back(RuleLine("below", r));
  EXPECT_EQ(actual, expected);
}

}  // namespace
}  // namespace zorvic::strength

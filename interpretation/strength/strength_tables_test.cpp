#include "interpretation/strength/strength_tables.h"

#include <gtest/gtest.h>

#include <vector>

namespace zorvic::strength {
namespace {

TEST(RulerLookupsTest, CyclesByDegreeFiveDegreesAndDecan) {
  struct Case {
    double longitude;
    int degree, five, decan, sect;
  };
  // clang-format off
  const Case cases[] = {
      {15.2, kSun, kMercury, kSun, kSun},          // remainders 1, 3, 1
      {12.7, kProserpina, kVenus, kSun, kLilith},  // remainder 12: the sect cycle differs
      {7.2, kPluto, kSun, kMars, kPluto},          // 7, 1, 0
      {359.99, kNeptune, kSun, kPluto, kNeptune},  // 359, 71 and 35 modulo 14: 9, 1, 7
      {360, kMars, kMars, kMars, kMars},           // read as 0
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.longitude);
    EXPECT_EQ(FindDegreeRuler(c.longitude), c.degree);
    EXPECT_EQ(FindFiveDegreeRuler(c.longitude), c.five);
    EXPECT_EQ(FindDecanRuler(c.longitude), c.decan);
    EXPECT_EQ(FindSectDegreeRuler(c.longitude), c.sect);
  }
}

TEST(ElementBodyGroupTest, EachSignRewardsTheBodiesOfItsElement) {
  EXPECT_EQ(ElementBodyGroup(1), (std::array<int, 3>{kSun, kMars, kJupiter}));
  EXPECT_EQ(ElementBodyGroup(10), (std::array<int, 3>{kProserpina, kVenus, kSaturn}));
  EXPECT_EQ(ElementBodyGroup(11), (std::array<int, 3>{kChiron, kMercury, kUranus}));
  EXPECT_EQ(ElementBodyGroup(12), (std::array<int, 3>{kRara, kNeptune, kPluto}));
}

TEST(KindnessPartnerTest, OnlyProserpinaPlutoAndChironHavePartners) {
  EXPECT_EQ(KindnessPartner(kProserpina, RulerKind::Degree).partner, kSaturn);
  EXPECT_EQ(KindnessPartner(kPluto, RulerKind::FiveDegree).partner, kMars);
  EXPECT_EQ(KindnessPartner(kPluto, RulerKind::FiveDegree).amount, 5);
  EXPECT_EQ(KindnessPartner(kChiron, RulerKind::Decan).partner, kJupiter);
  EXPECT_EQ(KindnessPartner(kChiron, RulerKind::Decan).amount, 4);
  EXPECT_EQ(KindnessPartner(kSun, RulerKind::Degree).partner, 0);
}

TEST(ExtremesSearchTest, TiesLookAheadAndTheLastBody) {
  struct Case {
    const char* name;
    std::vector<double> scores;  // bodies 1..16
    int highest, lowest;
  };
  std::vector<double> equal(16, 5), increasing, decreasing, low(16, -150), deep;
  for (int i = 0; i < 16; ++i) {
    increasing.push_back(i);
    decreasing.push_back(100 - i);
    deep.push_back(-200 - i);
  }
  std::vector<double> two_peaks = {1, 9, 3, 9, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
  std::vector<double> peak_after_low = {5, 9, 0, 9, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  // clang-format off
  const Case cases[] = {
      {"all equal", equal, 16, 15},
      // Mend: the strictly highest last body is the highest, not 15.
      {"increasing", increasing, 16, 1},
      {"decreasing", decreasing, 1, 16},
      // Mend: a maximum that starts below every score finds one at -150 and below.
      {"all -150", low, 16, 15},
      {"all below -150", deep, 1, 16},
      // Test b takes the first of two equal maxima.
      {"two equal peaks", two_peaks, 2, 1},
      // The look-ahead from a new lowest body takes the later equal maximum.
      {"equal peak after the lowest", peak_after_low, 4, 3},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BoundedArray<Cell, 0, 20> scores;
    for (int i = 1; i <= 16; ++i) scores[i] = Cell(c.scores[i - 1]);
    const Extremes e = FindExtremes(scores);
    EXPECT_EQ(e.highest, c.highest);
    EXPECT_EQ(e.lowest, c.lowest);
  }
}

}  // namespace
}  // namespace zorvic::strength

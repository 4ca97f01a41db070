#include "interpretation/sidereal/sidereal_chart.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/sidereal_frame/sidereal_frame.h"
#include "core/state/body_numbers.h"
#include "interpretation/common/recorded_chapters.h"

namespace zorvic {
namespace {

class SiderealChartTest : public ::testing::Test {
 protected:
  SiderealChartTest() { FillConstantTables(s); }

  // Houses from a tropical ascendant and an ayanamsa, as the pass and the
  // driver's first steps leave them.
  void Houses(double cusp, double ayanamsa) {
    s.HouseCusp[1] = cusp;
    s.Ayanamsa = ayanamsa;
    SiderealFrame(s).ComputeHouseSigns();
    RefreshSignValuesAndHouseStarts(s);
  }

  std::unique_ptr<ChartState> owner = std::make_unique<ChartState>();
  ChartState& s = *owner;
};

TEST_F(SiderealChartTest, WholeSignHousesFollowTheSiderealAscendant) {
  Houses(359.9, 0);
  EXPECT_EQ(s.HouseSign[1], 12);
  EXPECT_EQ(s.HouseSign[2], 1);
  EXPECT_EQ(s.HouseSign[12], 11);
  const std::vector<int> starts = {330, 0, 30, 60, 90, 120, 150, 180, 210, 240, 270, 300, 330};
  for (int k = 1; k <= 13; ++k) EXPECT_EQ(s.HouseStart[k], starts[k - 1]) << "house " << k;

  Houses(0, 0);
  EXPECT_EQ(s.HouseSign[1], 1);
  EXPECT_EQ(s.HouseStart[1], 0);
  EXPECT_EQ(s.HouseStart[13], 0);

  Houses(2, 23);  // 339 sidereal
  EXPECT_EQ(s.HouseSign[1], 12);
  EXPECT_EQ(s.HouseStart[1], 330);
}

TEST_F(SiderealChartTest, APointOnASignStartLiesInNoHouse) {
  Houses(15, 0);  // Aries rising: house 12 starts at 330
  s.SiderealLongitude[kSun] = 345;
  s.SiderealLongitude[kMars] = 30;
  s.SiderealLongitude[kVenus] = 30.001;
  EXPECT_TRUE(InHouse(s, kSun, 12));
  for (int k = 1; k <= 12; ++k) EXPECT_FALSE(InHouse(s, kMars, k)) << "house " << k;
  EXPECT_TRUE(InHouse(s, kVenus, 2));
}

TEST_F(SiderealChartTest, AriasRisingGivesTheClassicalLordsAndTheirFunctionalPoints) {
  Houses(10, 0);
  s.SiderealLongitude[kVenus] = 200;  // Libra
  ComputeLordsAndFunctionalPoints(s);
  const std::vector<int> lords = {5, 4, 3, 2, 1, 3, 4, 5, 6, 7, 7, 6};
  for (int k = 1; k <= 12; ++k) EXPECT_EQ(s.HouseLord[k], lords[k - 1]) << "house " << k;
  EXPECT_EQ(s.HouseLordSign[2], 7);
  EXPECT_EQ(s.HouseLordSign[7], 7);

  struct Points {
    int body, benefic, malefic;
    bool pag;
  };
  for (const Points& p : std::vector<Points>{{kMars, 6, -7, true},
                                             {kMercury, 3, -5, true},
                                             {kVenus, 8, -1, false},
                                             {kRara, 5, 0, false},
                                             {kSun, 6, -1, false},
                                             {kJupiter, 7, -6, false},
                                             {kSaturn, 8, -3, false}}) {
    SCOPED_TRACE(p.body);
    EXPECT_EQ(s.BeneficPoints[p.body], p.benefic);
    EXPECT_EQ(s.MaleficPoints[p.body], p.malefic);
    EXPECT_EQ(s.PagMarker[p.body] == "PAG", p.pag);
  }
  for (int body = kUranus; body <= kKetu; ++body) EXPECT_TRUE(s.PagMarker[body].IsNothing()) << body;
}

TEST_F(SiderealChartTest, MercuryAlreadyMarkedTakesItsNaturalPointForEachHouseItRules) {
  Houses(10, 0);
  s.PagMarker[kMercury] = "PAG";
  ComputeLordsAndFunctionalPoints(s);
  EXPECT_EQ(s.MaleficPoints[kMercury], -7);
  EXPECT_EQ(s.PagMarker[kMercury], "PAG");
  // A second run from cleared points gives the same points, not twice them.
  ClearPerChartValues(s);
  ComputeLordsAndFunctionalPoints(s);
  EXPECT_EQ(s.MaleficPoints[kMercury], -7);
  EXPECT_EQ(s.BeneficPoints[kMercury], 3);
}

TEST(ExaltationComponentTest, DistanceFromTheDebilitationPointIsRoundedHalfToEvenBeforeItIsFolded) {
  struct Case {
    int planet;
    double longitude, expected;
  };
  for (const Case& c : std::vector<Case>{{kSun, 190, 0},
                                         {kSun, 10, 60},
                                         {kSun, 100, 30},
                                         {kSun, 190.5, 0},        // 0.5 rounds to 0
                                         {kSun, 191.5, 2.0 / 3},  // 1.5 rounds to 2
                                         {kMars, 298.4, 60},
                                         {kMars, 298.6, 179.0 / 3},
                                         {kSaturn, 19, 1.0 / 3}}) {  // below the point: -1 + 360, folded
    EXPECT_DOUBLE_EQ(ExaltationComponent(c.planet, c.longitude), c.expected) << c.planet << " at " << c.longitude;
  }
}

TEST_F(SiderealChartTest, HouseClassPointsAndTheFirstFifthAndNinthHouses) {
  Houses(10, 0);  // Aries rising
  struct Case {
    double longitude;
    int house_class, part_f, virupa;
  };
  for (const Case& c : std::vector<Case>{{15, 120, 45, 45},  // house 1
                                         {135, 90, 45, 45},  // 5
                                         {255, 75, 45, 75},  // 9, and Sagittarius, Jupiter's own sign
                                         {105, 60, 0, 0},    // 4
                                         {45, 30, 0, 0},     // 2
                                         {345, 15, 0, 0},    // 12, the house that starts at 330
                                         {90, 0, 0, 0}}) {   // on a sign start
    ClearPerChartValues(s);
    s.SiderealLongitude[kJupiter] = c.longitude;
    ComputeHouseStrengths(s);
    EXPECT_EQ(s.HouseClassStrength[kJupiter], c.house_class) << c.longitude;
    EXPECT_EQ(s.StrengthPartF[kJupiter], c.part_f) << c.longitude;
    EXPECT_EQ(s.Virupa[kJupiter], c.virupa) << c.longitude;
  }
  ClearPerChartValues(s);
  s.SiderealLongitude[kSun] = 130;     // Leo, house 5
  s.SiderealLongitude[kMercury] = 70;  // Gemini: no own-sign points
  ComputeHouseStrengths(s);
  EXPECT_EQ(s.Virupa[kSun], 75);
  EXPECT_EQ(s.Virupa[kMercury], 0);
}

TEST_F(SiderealChartTest, DecanateBoundsHoldTheirLowerEnd) {
  struct Case {
    int planet;
    double longitude;
    int points;
  };
  for (const Case& c : std::vector<Case>{{kSun, 125, 15},
                                         {kSun, 135, 0},
                                         {kMercury, 10, 15},
                                         {kMercury, 20, 0},
                                         {kRara, 20, 15},
                                         {kVenus, 19.999, 0},
                                         {kVenus, 29.999, 15},
                                         {kSaturn, 5, 0},
                                         {kJupiter, 25, 0},
                                         {kSun, 365, 15},  // read as 5: the first decanate of Aries
                                         {kVenus, 365, 0}}) {
    ClearPerChartValues(s);
    s.SiderealLongitude[c.planet] = c.longitude;
    ComputeDrekkanaStrength(s);
    EXPECT_EQ(s.DrekkanaPoints[c.planet], c.points) << c.planet << " at " << c.longitude;
    EXPECT_EQ(s.Virupa[c.planet], c.points);
  }
  EXPECT_EQ(s.DrekkanaPoints[0], 0);
  EXPECT_EQ(s.DrekkanaPoints[8], 0);
}

TEST(NavamsaTest, EachPartTakesTheLongitudeThatBeginsIt) {
  struct Case {
    double longitude;
    int start;
  };
  for (const Case& c : std::vector<Case>{{0, 0},
                                         {1 + 40.0 / 60, 0},
                                         {5, 30},
                                         {61, 180},
                                         {65, 210},
                                         {331, 90},
                                         {359.9, 330},
                                         {125, 30},
                                         {95, 120},
                                         {35, 300},
                                         {3 + 20.0 / 60, 30},
                                         {23 + 20.0 / 60, 210},
                                         {43 + 20.0 / 60, 30},
                                         {356 + 40.0 / 60, 330},
                                         {356.6, 300},
                                         {10, 90},
                                         {365, 30},  // read as 5
                                         {360, 0}}) {
    EXPECT_EQ(NavamsaStartDegree(c.longitude), c.start) << c.longitude;
  }
  // Every boundary k x 3 deg 20 min takes part k.
  for (int k = 0; k < 108; ++k) {
    const double bound = k * 200 / 60 + (k * 200 % 60) / 60.0;
    EXPECT_EQ(NavamsaStartDegree(bound), 30 * (k % 12)) << "part " << k;
  }
}

TEST_F(SiderealChartTest, ABirthYearBeforeThreeHundredReadsItsLongitudesWithinTheCircle) {
  // Year 0: ayanamsa -4.19 degrees; a body at tropical 358 stands at 362.19.
  s.BirthYear = 0;
  SiderealFrame frame(s);
  frame.ComputeAyanamsa();
  s.BodyLongitude[kSun] = 358.0;
  s.BodyLongitude[kRahu] = 359.0;
  frame.ComputeSiderealLongitudes();
  ASSERT_GT(s.SiderealLongitude[kSun], 360);
  RefreshSignValuesAndHouseStarts(s);
  EXPECT_EQ(s.SunSiderealSign.Number(), 1);
  EXPECT_EQ(s.RahuSiderealSign.Number(), 1);
  ComputeNavamsaChart(s);
  EXPECT_EQ(s.NavamsaPos[kSun], 0);           // 2.19 degrees
  EXPECT_GT(s.SiderealLongitude[kSun], 360);  // kept as stored
}

TEST_F(SiderealChartTest, OddAndEvenSignsNeedANavamsaOfTheSameKind) {
  struct Case {
    int planet;
    double longitude;
    int points;
  };
  for (const Case& c : std::vector<Case>{{kRara, 51, 15},  // Taurus, navamsa Cancer
                                         {kRara, 41, 0},   // Taurus, navamsa Aries
                                         {kRara, 31, 15},  // Taurus, navamsa Capricorn
                                         {kSun, 40, 0},    // the Sun in Taurus never
                                         {kSun, 2, 15},    // Aries, navamsa Aries
                                         {kSun, 5, 0}}) {  // Aries, navamsa Taurus
    ClearPerChartValues(s);
    s.SiderealLongitude[c.planet] = c.longitude;
    ComputeNavamsaChart(s);
    AddOddEvenStrength(s);
    EXPECT_EQ(s.StrengthPartE[c.planet], c.points) << c.planet << " at " << c.longitude;
    EXPECT_EQ(s.Virupa[c.planet], c.points);
  }
}

TEST_F(SiderealChartTest, LunarPhaseComesFromTheTropicalSunRaraAngle) {
  struct Case {
    double sun, rara, malefic_gain;
  };
  for (const Case& c : std::vector<Case>{{0, 0, 60},
                                         {10, 190, 0},
                                         {0, 350, 60 - 10.0 / 3},  // across 0 Aries
                                         {350, 0, 60 - 10.0 / 3},
                                         {110, 100, 60 - 10.0 / 3},
                                         {30, 300, 30}}) {
    ClearPerChartValues(s);
    s.BodyLongitude[kSun] = c.sun;
    s.BodyLongitude[kRara] = c.rara;
    AddLunarPhaseStrength(s);
    EXPECT_DOUBLE_EQ(s.Virupa[kMars], c.malefic_gain) << c.sun << " " << c.rara;
    EXPECT_DOUBLE_EQ(s.Virupa[kSaturn], c.malefic_gain);
    EXPECT_EQ(s.Virupa[kVenus], 60);
    EXPECT_EQ(s.Virupa[kJupiter], 60);
    EXPECT_EQ(s.Virupa[kSun], 0);
    EXPECT_EQ(s.Virupa[kRara], 0);
    EXPECT_EQ(s.Virupa[kMercury], 0);
  }
}

TEST_F(SiderealChartTest, StrongFlagsMeetTheMinimumOrPassIt) {
  struct Case {
    int planet;
    double strength;
    int flag;
  };
  for (const Case& c : std::vector<Case>{{kSun, 165, 1},
                                         {kJupiter, 165, 0},
                                         {kJupiter, 165.01, 1},
                                         {kSaturn, 96, 1},
                                         {kMars, 96, 0},
                                         {kMars, 96.5, 1},
                                         {kRara, 133, 1},
                                         {kVenus, 132.9, 0},
                                         {kMercury, 164.9, 0}}) {
    ClearPerChartValues(s);
    s.PositionStrength[c.planet] = c.strength;
    SetStrongFlags(s);
    EXPECT_EQ(s.StrongFlag[c.planet], c.flag) << c.planet << " " << c.strength;
  }
}

TEST_F(SiderealChartTest, PositionStrengthSumsItsFiveComponents) {
  s.ExaltationStrength[kVenus] = 59.5;
  s.StrengthPartF[kVenus] = 45;
  s.StrengthPartE[kVenus] = 15;
  s.DrekkanaPoints[kVenus] = 15;
  s.HouseClassStrength[kVenus] = 120;
  s.Virupa[kVenus] = 7;  // not a part of it
  TotalPositionStrength(s);
  EXPECT_DOUBLE_EQ(s.PositionStrength[kVenus], 254.5);
  EXPECT_EQ(s.PositionStrength[kSun], 0);
}

TEST_F(SiderealChartTest, AVirupaLineIsTheNameAndTheTotalInTheReportForm) {
  s.BodyName[kSun] = "Sun";
  s.Virupa[kSun] = 60;
  EXPECT_EQ(VirupaLine(s, kSun), "Sunvirupa=  60 ");
}

}  // namespace
}  // namespace zorvic

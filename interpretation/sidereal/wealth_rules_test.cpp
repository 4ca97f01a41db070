#include "interpretation/sidereal/wealth_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/state/body_numbers.h"
#include "core/state/sign_of_longitude.h"
#include "interpretation/common/recorded_chapters.h"
#include "interpretation/sidereal/placement_rules.h"
#include "interpretation/sidereal/rule_chart_fixture.h"
#include "interpretation/sidereal/sidereal_chart.h"

namespace zorvic {
namespace {

using Line = RecordedChapters::Line;

// The second extraction of these chapters' texts: routine, table, rule, text.
TEST(SiderealLateRuleTextsTest, EveryRowHoldsTheListedTextByteForByte) {
  std::map<std::tuple<std::string, std::string, std::string>, std::string> listed;
  std::ifstream in(std::string(SIDEREAL_TESTDATA) + "/placement_and_lord_texts.txt", std::ios::binary);
  ASSERT_TRUE(in);
  for (std::string line; std::getline(in, line);) {
    const size_t a = line.find('\t'), b = line.find('\t', a + 1), c = line.find('\t', b + 1);
    ASSERT_NE(c, std::string::npos) << line;
    listed[{line.substr(0, a), line.substr(a + 1, b - a - 1), line.substr(b + 1, c - b - 1)}] = line.substr(c + 1);
  }
  std::vector<std::tuple<std::string, std::string, std::span<const RuleRow>>> tables = {
      {"InterpretFifthLordInFourth", "rules", FifthLordInFourthRules()},
      {"InterpretRaraSignRules", "rules", RaraSignRules()},
      {"InterpretMercuryVenusPlacements", "rules", MercuryVenusPlacementRules()},
      {"InterpretMarsNodePlacements", "rules", MarsNodePlacementRules()},
      {"InterpretSiblingRules", "rules", SiblingRules()},
      {"InterpretWomanMarriageRules", "rules", WomanMarriageRules()},
      {"InterpretHusbandRules", "rules", HusbandRules()},
      {"InterpretChildrenRules", "rules", ChildrenRules()},
      {"InterpretWealthRules", "rules", WealthRules()},
  };
  for (int house : kExaminedLords)
    tables.emplace_back("InterpretHouseLords", "lord " + std::to_string(house), HouseLordRules(house));
  tables.emplace_back("InterpretHouseLords", "planets", PlanetsInHousesAndSignsRules());
  size_t rows = 0;
  for (const auto& [name, table, rules] : tables) {
    for (const RuleRow& row : rules) {
      ++rows;
      const auto found = listed.find({name, table, RuleLabel(row.number)});
      if (found == listed.end()) {
        ADD_FAILURE() << name << " " << table << " rule " << RuleLabel(row.number) << " is not listed";
        continue;
      }
      EXPECT_EQ(std::string(row.text), found->second) << name << " " << table << " rule " << RuleLabel(row.number);
    }
  }
  EXPECT_EQ(rows, listed.size()) << "a listed text has no row";
}

using testing::Written;
using testing::WrittenRows;

TEST(ShadowPointsTest, ThePointsFollowTheSunAndTheFifthNeverSharesItsSign) {
  struct Case {
    double sun;
    double points[5];
  };
  for (const Case& c : std::vector<Case>{{20, {153.3333, 206.6667, 26.6667, 333.3333, 350.0}},
                                         {110, {243.3333, 116.6667, 296.6667, 63.3333, 80.0}}}) {
    const ShadowPoints p = ShadowPointsOf(c.sun);
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(p.point[i], c.points[i], 1e-3) << c.sun << " point " << i + 1;
  }
  // The fifth point lies 30.0000333 degrees behind the Sun.
  for (double sun = 0; sun < 360; sun += 0.25) {
    const ShadowPoints p = ShadowPointsOf(sun);
    EXPECT_NE(SignOfLongitude(p.point[4]), SignOfLongitude(sun)) << sun;
  }
}

class WealthRulesTest : public testing::SiderealRuleChart {
 protected:
  // The lines of the wealth rules alone, the house-lords chapter's left out.
  std::vector<Line> WealthLines() {
    std::vector<Line> lines;
    for (const Line& line : Run(InterpretWealthRules))
      for (const RuleRow& row : WealthRules())
        if (line.text == row.text) lines.push_back(line);
    return lines;
  }
};

TEST_F(WealthRulesTest, TheFamilyDeclinesWhereAShadowPointSharesTheSunsSign) {
  Pag(kJupiter);
  Mark(kVenus, "POR");
  Set(s.UnfavAspectTotal, kRara, 14);
  Mark(kJupiter, "POR");
  const Line decline = Written(WealthRules(), 1);
  // At 20 (Aries) the third point is in Aries, at 110 (Cancer) the second in
  // Cancer; at 50 (Taurus) none is in Taurus.
  for (double sun : {20.0, 110.0, 50.0}) {
    Chart(kAries, {{kSun, sun}});
    Pag(kJupiter);
    for (int language : {0, 1}) {
      Language(language);
      const std::vector<Line> lines = WealthLines();
      EXPECT_EQ(std::count(lines.begin(), lines.end(), decline), sun == 50 ? 0 : 1) << sun << " " << language;
    }
  }
}

TEST_F(WealthRulesTest, TheWealthBlockIsClosedForAScorpioOrAquariusAscendant) {
  Set(s.KarmicStatus, kJupiter, 9);
  Set(s.FavAspectTotal, kJupiter, 10);
  Mark(kSaturn, "DOB");
  struct Case {
    int rising;
    double second_lord_at;  // in house 1
    bool open;
  };
  // The lord of house 2: Venus for Aries, Jupiter for Scorpio and Aquarius.
  for (const Case& c : std::vector<Case>{{kAries, 10, true}, {kScorpio, 215, false}, {kAquarius, 310, false}}) {
    s.SiderealLongitude[kVenus] = s.SiderealLongitude[kJupiter] = 0;
    Chart(c.rising, {{c.rising == kAries ? kVenus : kJupiter, c.second_lord_at}});
    s.SiderealCount1 = s.SiderealCount2 = 0;
    EXPECT_EQ(WealthLines(), c.open ? std::vector<Line>{Written(WealthRules(), 3)} : std::vector<Line>{}) << c.rising;
  }
  // Open, with the marks of rule 4, then without them and with rule 5's.
  Chart(kAries, {{kVenus, 10}});
  for (int body : {kChiron, kJupiter, kSun, kMercury}) Mark(body, "DOB");
  EXPECT_EQ(WealthLines(), (std::vector<Line>{Written(WealthRules(), 3), Written(WealthRules(), 4)}));
  Mark(kMercury, "");
  Mark(kSun, "POR");
  Set(s.KarmicStatus, kLilith, 1);
  s.SiderealCount1 = 5;  // rule 3 fails
  EXPECT_EQ(WealthLines(), std::vector<Line>{Written(WealthRules(), 5)});
}

TEST_F(WealthRulesTest, PovertyFromBirthFoldsTheSunsSeparationAcrossAries) {
  // Aries rising: Ketu in Aquarius (house 11), Saturn, lord of 11, in Taurus
  // (the second sign), Venus, lord of 2, in house 6 and Mars in house 12.
  Set(s.KarmicStatus, kJupiter, -6);
  Set(s.UnfavAspectTotal, kJupiter, 1);
  Set(s.UnfavAspectTotal, kSaturn, 20);
  Set(s.KarmicStatus, kSaturn, -6);
  const Line poverty = Written(WealthRules(), 8);
  struct Case {
    double sun, ascendant;
    int count2_before;
    bool test, writes;
  };
  for (const Case& c : std::vector<Case>{{359, 2, 0, true, true},
                                         {14.9, 2, 0, true, true},
                                         {20, 2, 0, false, false},
                                         {359, 2, 5, true, false}}) {  // raised though not written
    Chart(kAries, {{kKetu, 305}, {kSaturn, 45}, {kVenus, 160}, {kMars, 340}, {kSun, c.sun}});
    s.SiderealLongitude[0] = c.ascendant;
    s.SiderealCount1 = 0;
    s.SiderealCount2 = c.count2_before;
    const std::vector<Line> lines = WealthLines();
    EXPECT_EQ(lines, c.writes ? std::vector<Line>{poverty} : std::vector<Line>{}) << c.sun;
    EXPECT_EQ(s.SiderealCount1, c.test ? 2 : 1) << c.sun << ": block P's raise and rule 8's";
  }
}

TEST_F(WealthRulesTest, AnEnglishRunRaisesTheTalliesAndWritesOnlyTheUngatedRows) {
  // Leo rising: Mercury, lord of 2, in house 9 (Aries) with Jupiter and the
  // Rara in Aries too: block W opens and rule 11 holds.
  Set(s.KarmicStatus, kJupiter, 9);
  Set(s.FavAspectTotal, kJupiter, 10);
  Mark(kSaturn, "DOB");
  const Line riches = Written(WealthRules(), 11);
  struct Case {
    int language;
    std::vector<Line> lines;
  };
  for (const Case& c :
       std::vector<Case>{{0, {Written(WealthRules(), 3), riches}}, {1, {riches, Written(HouseLordRules(2), 17)}}}) {
    Chart(kLeo, {{kMercury, 5}});
    Language(c.language);
    EXPECT_EQ(Run(InterpretWealthRules), c.lines) << c.language;
    EXPECT_EQ(s.SiderealCount2, 2) << "block W and every run";
    EXPECT_EQ(s.SiderealCount1, 0);
  }
  // Aries rising, Saturn in the second sign with the poverty marks: rule 12
  // raises SiderealCount1 before its Russian gate.
  for (int language : {0, 1}) {
    Chart(kAries, {{kMercury, 0}, {kSaturn, 45}});
    for (int body : {kJupiter, kSaturn, kVenus}) Mark(body, "POR");
    Pag(kJupiter);
    s.SiderealCount1 = 5;
    s.SiderealCount2 = 0;
    Language(language);
    EXPECT_EQ(WealthLines(), language == 0 ? std::vector<Line>{Written(WealthRules(), 12)} : std::vector<Line>{});
    EXPECT_EQ(s.SiderealCount1, 6) << language;
  }
}

class HouseLordsTest : public testing::SiderealRuleChart {};

TEST_F(HouseLordsTest, ALordOnASignStartHasNoHouseNoRowAndNoRaise) {
  // Libra rising: house 11 Leo from 120, its lord the Sun; Venus, lord of 1
  // and 8, in Leo also raises by the sign test of the planets' rows.
  s.AlcocodenBody = Cell(int16_t{6});
  struct Case {
    double venus;
    std::vector<Line> lines;
    int count2;
  };
  for (const Case& c : std::vector<Case>{{121, {Written(HouseLordRules(1), 13)}, 2}, {120, {}, 1}}) {
    Chart(kLibra, {{kVenus, c.venus}});
    s.SiderealCount1 = s.SiderealCount2 = 0;
    EXPECT_EQ(Run(InterpretHouseLords), c.lines) << c.venus;
    EXPECT_EQ(s.SiderealCount2, c.count2) << c.venus;
  }
}

TEST_F(HouseLordsTest, TheLagnaLordInTheTenthRaisesBeforeItsRulesCompare) {
  // Aries rising: Mars, lord of 1, in Capricorn (house 10).
  Set(s.KarmicStatus, kSaturn, 1);
  Set(s.FavAspectTotal, kJupiter, 5);
  Set(s.KarmicStatus, kSun, 2);
  Set(s.AfeticStatus, kMercury, 91);
  Set(s.AfeticStatus, kVenus, 100);
  Set(s.CosmicStatus, kVenus, 1);
  Set(s.AfeticStatus, kJupiter, 56);
  Set(s.KarmicStatus, kPluto, 2);
  for (int body : {kSaturn, kMars, kJupiter, kSun}) Mark(body, "DOB");
  struct Case {
    int count1_before;
    std::vector<Line> lines;
  };
  for (const Case& c : std::vector<Case>{
           {0, {Written(HouseLordRules(1), 7), Written(HouseLordRules(1), 8), Written(HouseLordRules(1), 9)}},
           {1, {}}}) {
    Chart(kAries, {{kMars, 280}});
    s.SiderealCount1 = c.count1_before;
    s.SiderealCount2 = 0;
    EXPECT_EQ(Run(InterpretHouseLords), c.lines) << c.count1_before;
    EXPECT_EQ(s.SiderealCount2, 1);
  }
}

TEST_F(HouseLordsTest, TheSecondLordInTheSeventhAndTwelfthHousesInBothLanguages) {
  // Aries rising: Venus, lord of 2 (and 7).
  struct Case {
    double venus;
    int language;
    std::vector<Line> lines;
  };
  for (const Case& c : std::vector<Case>{{190, 0, {Written(HouseLordRules(2), 13)}},
                                         {190, 1, {Written(HouseLordRules(2), 14)}},
                                         {350, 0, {Written(HouseLordRules(2), 24)}},
                                         {350, 1, {Written(HouseLordRules(2), 24)}}}) {
    Chart(kAries, {{kVenus, c.venus}});
    Language(c.language);
    s.SiderealCount1 = s.SiderealCount2 = 0;
    EXPECT_EQ(Run(InterpretHouseLords), c.lines) << c.venus << " " << c.language;
  }
}

TEST_F(HouseLordsTest, TheSunInScorpioAndTheSunRisingInAnExpressReport) {
  for (int language : {0, 1}) {
    Chart(kAries, {{kSun, 215}});
    Language(language);
    EXPECT_EQ(Run(InterpretHouseLords), (std::vector<Line>{Written(PlanetsInHousesAndSignsRules(), 29),
                                                           Written(PlanetsInHousesAndSignsRules(), 34)}))
        << language;
  }
  Language(0);
  Chart(kAries, {{kSun, 10}, {kJupiter, 100}});  // Jupiter off Mars's sign (row 2)
  Set(s.KarmicStatus, kSun, 1);
  Mark(kSun, "DOB");
  Set(s.FavAspectTotal, kSun, 10);
  Mark(kRara, "DOB");
  Set(s.UnfavPhenomenalAspects, kSun, 2);
  for (int express : {0, 1}) {
    s.ExpressMode = Cell(static_cast<int16_t>(express));
    EXPECT_EQ(Run(InterpretHouseLords), WrittenRows(PlanetsInHousesAndSignsRules(), {express ? 27 : 26})) << express;
  }
}

TEST_F(HouseLordsTest, MarsInPiscesInTheSecondHouseGetsOnlyItsPiscesRows) {
  Mark(kJupiter, "DOB");
  Set(s.AfeticStatus, kUranus, 56);
  Set(s.AfeticStatus, kJupiter, 66);
  Set(s.AfeticStatus, kMercury, 81);
  Mark(kSaturn, "POR");
  Set(s.KarmicStatus, kRara, -1);
  Set(s.UnfavAspectTotal, kMars, 7);
  Set(s.AfeticStatus, kSaturn, 76);
  Set(s.AfeticStatus, kPluto, 71);
  Set(s.UnfavAspectTotal, kPluto, 4);
  Set(s.UnfavAspectTotal, kJupiter, 9);
  const auto rows = [](std::vector<int> numbers) { return WrittenRows(PlanetsInHousesAndSignsRules(), numbers); };
  // Aquarius rising puts Pisces in house 2, Pisces rising Aries; Venus in
  // Cancer keeps out of the third sign.
  Chart(kAquarius, {{kMars, 340}, {kVenus, 100}});
  EXPECT_EQ(Run(InterpretHouseLords), rows({48, 49, 50}));
  Chart(kPisces, {{kMars, 10}, {kVenus, 100}});
  EXPECT_EQ(Run(InterpretHouseLords), rows({51, 52}));
}

TEST_F(HouseLordsTest, RahuInScorpioSpeaksByTheSex) {
  Set(s.UnfavAspectTotal, kMars, 20);
  Set(s.UnfavAspectTotal, kPluto, 14);
  Set(s.AfeticStatus, kSaturn, 76);
  struct Case {
    int sex, language;
    std::vector<int> rows;
  };
  for (const Case& c : std::vector<Case>{{2, 0, {60}}, {1, 0, {61}}, {0, 0, {61}}, {2, 1, {}}, {1, 1, {}}}) {
    Chart(kAries, {{kRahu, 215}, {kSun, 100}});  // the Sun off the rising sign
    Sex(c.sex);
    Language(c.language);
    EXPECT_EQ(Run(InterpretHouseLords), WrittenRows(PlanetsInHousesAndSignsRules(), c.rows))
        << "sex " << c.sex << " language " << c.language;
  }
}

TEST_F(HouseLordsTest, MarsAndJupiterSevenSignNumbersApartAreCountedWithoutWrap) {
  Mark(kRara, "DOB");
  struct Case {
    double mars, jupiter;
    bool writes;
  };
  // Aries and Scorpio, Pisces and Leo: 7 apart; Aries and Libra: 6.
  for (const Case& c : std::vector<Case>{{10, 220, true}, {350, 130, true}, {10, 190, false}}) {
    Chart(kAries, {{kMars, c.mars}, {kJupiter, c.jupiter}});
    EXPECT_EQ(Run(InterpretHouseLords),
              c.writes ? WrittenRows(PlanetsInHousesAndSignsRules(), {2}) : std::vector<Line>{})
        << c.mars << " " << c.jupiter;
  }
}

}  // namespace
}  // namespace zorvic

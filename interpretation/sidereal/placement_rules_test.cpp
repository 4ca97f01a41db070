#include "interpretation/sidereal/placement_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/state/body_numbers.h"
#include "core/state/run_flags.h"
#include "core/state/sign_of_longitude.h"
#include "interpretation/sidereal/rule_chart_fixture.h"

namespace zorvic {
namespace {

using Line = RecordedChapters::Line;

using testing::Written;

class PlacementRulesTest : public testing::SiderealRuleChart {};

TEST_F(PlacementRulesTest, TheModernFifthLordWritesOnlyFromInsideTheFourthHouse) {
  Set(s.KarmicStatus, kJupiter, 6);
  Mark(kSaturn, "DOB");
  Set(s.AfeticStatus, kSaturn, 76);
  const Line land = Written(FifthLordInFourthRules(), 1);
  struct Case {
    int rising, lord;
    double at;
    int language;
    bool writes;
  };
  // Sagittarius rising: house 4 Pisces from 330, the fifth sign Aries ruled
  // by Mars. Cancer rising: house 4 Libra, the fifth sign Scorpio ruled by
  // Pluto, not by Mars.
  for (const Case& c : std::vector<Case>{{kSagittarius, kMars, 345, 0, true},
                                         {kSagittarius, kMars, 330, 0, false},
                                         {kSagittarius, kMars, 345, 1, false},
                                         {kCancer, kPluto, 200, 0, true},
                                         {kCancer, kMars, 200, 0, false}}) {
    s.SiderealLongitude[kMars] = s.SiderealLongitude[kPluto] = 0;
    Chart(c.rising, {{c.lord, c.at}});
    Language(c.language);
    EXPECT_EQ(Run(InterpretFifthLordInFourth), c.writes ? std::vector<Line>{land} : std::vector<Line>{})
        << c.rising << " " << c.lord << " at " << c.at;
  }
  // The lord in house 4 without the rule's scores: nothing reaches chapter
  // 4, whatever sentence the buffer still holds and whatever the Rara's mark.
  Chart(kSagittarius, {{kMars, 345}});
  Mark(kRara, "DOB");
  Set(s.KarmicStatus, kJupiter, 5);
  s.TextBuffer = "Мало детей.";
  EXPECT_TRUE(Run(InterpretFifthLordInFourth).empty());
}

TEST_F(PlacementRulesTest, TheRarasSignChoosesItsRulesAndTheExpressReportSkipsTheFullOnes) {
  Set(s.KarmicStatus, kVenus, 4);  // B18 where the Rara is in Aquarius
  struct Case {
    double rara;
    int express;
    std::vector<RuleNumber> rules;
  };
  for (const Case& c : std::vector<Case>{{40, 0, {}},  // Taurus
                                         {10, 0, {"A2"}},
                                         {130, 0, {"B5"}},
                                         {160, 0, {"B8"}},
                                         {310, 0, {"B18"}},
                                         {310, 1, {}}}) {
    Chart(kAries, {{kRara, c.rara}});
    s.ExpressMode = Cell(static_cast<int16_t>(c.express));
    std::vector<Line> expected;
    for (RuleNumber rule : c.rules) expected.push_back(Written(RaraSignRules(), rule));
    EXPECT_EQ(Run(InterpretRaraSignRules), expected) << c.rara << " express " << c.express;
  }
  Chart(kAries, {{kRara, 10}});
  Language(1);
  EXPECT_TRUE(Run(InterpretRaraSignRules).empty());
}

TEST_F(PlacementRulesTest, TheRaraRulesReadTheTalliesBeforeVenusInVirgoRaisesThem) {
  // Rara in Aries, Venus in Virgo: A5 compares 0 with 0, then block VV
  // raises SiderealCount1.
  Chart(kAries, {{kRara, 10}, {kVenus, 160}});
  std::vector<Line> lines = Run(InterpretPlacementChapters);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), Written(RaraSignRules(), "A5")), 0);
  EXPECT_EQ(s.SiderealCount1, 1);
  lines = Run(InterpretPlacementChapters);  // the same run again: 1 > 0 now
  EXPECT_EQ(std::count(lines.begin(), lines.end(), Written(RaraSignRules(), "A5")), 1);
}

TEST_F(PlacementRulesTest, EachMercuryAndVenusBlockIsEnteredOnlyOnItsSign) {
  Set(s.UnfavAspectTotal, kChiron, 19);  // rule 5's scores
  Set(s.UnfavAspectTotal, kUranus, 19);
  Set(s.AfeticStatus, kSun, 100);
  Mark(kJupiter, "POR");
  Set(s.AfeticStatus, kUranus, 66);
  Set(s.CosmicStatus, kUranus, 1);
  Set(s.AfeticStatus, kChiron, 26);
  Set(s.KarmicStatus, kJupiter, 6);  // rule 8's scores
  Set(s.FavAspectTotal, kMercury, 9);
  struct Case {
    double mercury, venus;
    bool mercury_pag;
    std::vector<RuleNumber> rules;
  };
  // Aries rising: house 2 Taurus, house 4 Cancer.
  for (const Case& c : std::vector<Case>{{45, 0, false, {1}},
                                         {45, 0, true, {}},
                                         {75, 0, false, {}},
                                         {100, 0, false, {5}},
                                         {130, 0, false, {}},
                                         {0, 160, false, {8}},
                                         {0, 190, false, {}}}) {
    Chart(kAries, {{kMercury, c.mercury}, {kVenus, c.venus}});
    if (c.mercury_pag) Pag(kMercury);
    std::vector<Line> expected;
    for (RuleNumber rule : c.rules) expected.push_back(Written(MercuryVenusPlacementRules(), rule));
    EXPECT_EQ(Run(InterpretMercuryVenusPlacements), expected) << c.mercury << " " << c.venus;
  }
}

TEST_F(PlacementRulesTest, RuleSixComparesAfterTheFourthSignsRaiseAndBeforeVirgos) {
  Set(s.AfeticStatus, kJupiter, 66);
  Mark(kPluto, "DOB");
  const Line inheritance = Written(MercuryVenusPlacementRules(), 6);
  struct Case {
    int rising;
    int count1_before;
    bool writes;
    int count1_after, count2_after;
  };
  // Venus at 160 (Virgo): the fourth sign for Gemini rising, not for Aries.
  for (const Case& c : std::vector<Case>{{kGemini, 0, true, 1, 1},  // 1 > 0, then Virgo raises
                                         {kGemini, 1, false, 2, 1},
                                         {kAries, 0, false, 1, 0}}) {
    Chart(c.rising, {{kVenus, 160}});
    s.SiderealCount1 = c.count1_before;
    s.SiderealCount2 = 0;
    const std::vector<Line> lines = Run(InterpretMercuryVenusPlacements);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), inheritance), c.writes ? 1 : 0) << c.rising;
    EXPECT_EQ(s.SiderealCount1, c.count1_after);
    EXPECT_EQ(s.SiderealCount2, c.count2_after);
  }
  Chart(kGemini, {{kVenus, 160}});
  s.SiderealCount1 = s.SiderealCount2 = 0;
  Language(1);
  EXPECT_TRUE(Run(InterpretMercuryVenusPlacements).empty());
  EXPECT_EQ(s.SiderealCount1 + s.SiderealCount2, 0) << "English raises nothing here";
}

TEST_F(PlacementRulesTest, EachMarsAndNodeBlockIsEnteredOnlyOnItsPlacement) {
  // Aries rising: house 7 Libra.
  Mark(kMars, "POR");
  Set(s.AfeticStatus, kMars, 71);
  Mark(kVenus, "POR");  // rule 3 for a woman; rule 1 lacks the Rara's mark
  Mark(kSun, "DOB");    // rule 5 with Mars in Sagittarius and Jupiter rising
  Mark(kVenus, "DOB");
  Set(s.AfeticStatus, kJupiter, 66);
  Set(s.AfeticStatus, kSun, 100);
  Mark(kSaturn, "DOB");  // rule 10 with Rahu in Sagittarius
  Set(s.AfeticStatus, kSaturn, 76);
  Set(s.AfeticStatus, kRara, 80);  // rule 14 with Ketu rising: above Mars
  Set(s.AfeticStatus, kKetu, 26);
  struct Case {
    std::vector<std::pair<int, double>> placed;
    int sex;
    bool sun_pag;
    std::vector<RuleNumber> rules;
  };
  for (Case c : std::vector<Case>{{{{kMars, 250}, {kJupiter, 10}}, 0, false, {5}},
                                  {{{kMars, 250}, {kJupiter, 10}}, 0, true, {}},
                                  {{{kMars, 250}, {kJupiter, 40}}, 0, false, {}},
                                  {{{kRahu, 250}}, 0, false, {10}},
                                  {{{kRahu, 280}}, 0, false, {}},
                                  {{{kKetu, 20}}, 0, false, {14}},
                                  {{{kKetu, 50}}, 0, false, {}}}) {
    c.placed.insert(c.placed.begin(),
                    {{kMars, 0}, {kJupiter, 0}, {kRahu, 0}, {kKetu, 200}});  // Ketu off the rising sign
    Chart(kAries, c.placed);
    Sex(c.sex);
    if (c.sun_pag) Pag(kSun);
    std::vector<Line> expected;
    for (RuleNumber rule : c.rules) expected.push_back(Written(MarsNodePlacementRules(), rule));
    EXPECT_EQ(Run(InterpretMarsNodePlacements), expected) << c.placed.back().first << " " << c.placed.back().second;
  }
  Mark(kVenus, "POR");
  for (int sex : {0, 1, 2}) {
    for (double mars : {190.0, 220.0}) {  // Libra is the seventh sign, Scorpio is not
      Chart(kAries, {{kMars, mars}, {kJupiter, 0}, {kRahu, 0}, {kKetu, 200}});
      Sex(sex);
      EXPECT_EQ(Run(InterpretMarsNodePlacements),
                sex == 2 && mars == 190 ? std::vector<Line>{Written(MarsNodePlacementRules(), 3)} : std::vector<Line>{})
          << "sex " << sex << " Mars " << mars;
    }
  }
}

TEST_F(PlacementRulesTest, APairingInTheThirdHouseNeedsItsPlanetsFreeOfThePagMark) {
  // Aries rising: house 3 Gemini, its lord Mercury.
  struct Case {
    bool mercury_pag;
    int language;
    std::vector<Line> lines;
  };
  for (const Case& c : std::vector<Case>{{false, 0, {Written(SiblingRules(), 1)}},  // h holds where a fails
                                         {false, 1, {Written(SiblingRules(), "1e")}},
                                         {true, 0, {}}}) {
    Chart(kAries, {{kVenus, 70}, {kJupiter, 75}, {kMercury, 80}});
    Pag(kVenus);
    if (c.mercury_pag) Pag(kMercury);
    Language(c.language);
    EXPECT_EQ(Run(InterpretSiblingRules), c.lines) << c.mercury_pag << " " << c.language;
  }
}

TEST_F(PlacementRulesTest, TheSunInTheThirdHouseCountsItsMaleAndFemalePlanets) {
  struct Case {
    std::vector<std::pair<int, double>> placed;
    std::vector<RuleNumber> rules;
  };
  // Aries rising: house 3 Gemini. Venus and Jupiter there pair (rule 1).
  for (const Case& c : std::vector<Case>{
           {{{kSun, 65}, {kJupiter, 70}, {kMars, 75}}, {3}},
           {{{kSun, 65}, {kJupiter, 70}, {kMars, 75}, {kRara, 80}, {kVenus, 85}}, {1, 3}},
           {{{kSun, 65}, {kVenus, 70}}, {}},
       }) {
    for (int body : {kSun, kRara, kVenus, kMars, kJupiter}) s.SiderealLongitude[body] = 0;
    Chart(kAries, c.placed);
    std::vector<Line> expected;
    for (RuleNumber rule : c.rules) expected.push_back(Written(SiblingRules(), rule));
    EXPECT_EQ(Run(InterpretSiblingRules), expected) << c.placed.size();
  }
  Chart(kAries, {{kSun, 65}, {kJupiter, 70}, {kMars, 75}, {kRara, 0}, {kVenus, 0}});
  Language(1);
  EXPECT_EQ(Run(InterpretSiblingRules), std::vector<Line>{Written(SiblingRules(), "3e")});
  SetFlag(s, kReportShown, 84);  // the joined report was shown
  EXPECT_TRUE(Run(InterpretSiblingRules).empty());
}

TEST_F(PlacementRulesTest, BrotherAndSisterNeedAFemaleThirdLordAndAMalePlanetThere) {
  Set(s.AfeticStatus, kMercury, 56);
  for (int lord : {kRara, kMars}) {
    Set(s.AfeticStatus, lord, 71);
    Set(s.CosmicStatus, lord, 8);
  }
  const Line both = Written(SiblingRules(), 4);
  // Taurus rising: house 3 Cancer (90..120), its lord the Rara; Mars there.
  Chart(kTaurus, {{kMars, 100}});
  EXPECT_EQ(Run(InterpretSiblingRules), std::vector<Line>{both});
  Language(1);
  EXPECT_EQ(Run(InterpretSiblingRules), std::vector<Line>{both}) << "written in Russian in an English run";
  // Aquarius rising: house 3 Aries, its lord Mars (male); the Sun and Venus
  // there, one of each. Mercury leaves Aries, where rule 5 would hold.
  Language(0);
  Chart(kAquarius, {{kMars, 0}, {kSun, 10}, {kVenus, 15}, {kMercury, 200}});
  EXPECT_EQ(Run(InterpretSiblingRules), std::vector<Line>{});
  s.SiderealLongitude[kMercury] = 0;
  // Taurus rising with the Sun and Mars in the third: rule 3 writes and
  // excludes rule 4 in Russian; in English rule 4 still writes after 3e.
  Chart(kTaurus, {{kSun, 95}, {kMars, 100}, {kVenus, 0}});
  EXPECT_EQ(Run(InterpretSiblingRules), std::vector<Line>{Written(SiblingRules(), 3)});
  Language(1);
  EXPECT_EQ(Run(InterpretSiblingRules), (std::vector<Line>{Written(SiblingRules(), "3e"), both}));
}

TEST_F(PlacementRulesTest, MarriageAndHusbandRulesAreForAWomanInRussianOnly) {
  // Sagittarius rising: house 7 Gemini, Venus there; the ascendant's
  // navamsa in Pisces puts the navamsa seventh in Virgo.
  Chart(kSagittarius, {{kVenus, 70}});
  Mark(kVenus, "DOB");
  Mark(kRara, "DOB");
  Mark(kMars, "DOB");
  Set(s.FavAspectTotal, kJupiter, 1);
  s.NavamsaPos[0] = 330;
  const std::vector<Line> woman = {Written(WomanMarriageRules(), 10), Written(HusbandRules(), 2)};
  struct Case {
    int sex, language;
    bool writes;
  };
  for (const Case& c : std::vector<Case>{{2, 0, true}, {0, 0, false}, {1, 0, false}, {2, 1, false}}) {
    Sex(c.sex);
    Language(c.language);
    std::vector<Line> lines = Run(InterpretWomanMarriageRules);
    const std::vector<Line> husband = Run(InterpretHusbandRules);
    lines.insert(lines.end(), husband.begin(), husband.end());
    EXPECT_EQ(lines, c.writes ? woman : std::vector<Line>{}) << "sex " << c.sex << " language " << c.language;
  }
}

TEST_F(PlacementRulesTest, TheHusbandsSeventhSignIsCountedFromTheNavamsaAscendant) {
  Chart(kSagittarius);
  Mark(kMars, "DOB");
  Sex(2);
  struct Case {
    int navamsa, seventh;
  };
  for (const Case& c : std::vector<Case>{{330, 6}, {240, 3}, {0, 7}, {150, 12}}) {
    s.NavamsaPos[0] = static_cast<int16_t>(c.navamsa);
    const std::vector<Line> lines = Run(InterpretHusbandRules);
    EXPECT_EQ(s.SiderealArray2[7], c.seventh) << c.navamsa;
    EXPECT_EQ(lines, OneOf(c.seventh, {3, 6}) ? std::vector<Line>{Written(HusbandRules(), 2)} : std::vector<Line>{})
        << c.navamsa;
  }
}

TEST_F(PlacementRulesTest, TwoPlanetsInLeoInTheSeventhGiveTheHighMarriageOnce) {
  // Aquarius rising: house 7 Leo (120..150).
  Chart(kAquarius, {{kSun, 125}, {kMercury, 130}, {kMars, 200}, {kSaturn, 210}, {kRahu, 220}});
  s.StrongFlag[kJupiter] = s.StrongFlag[kVenus] = 1;
  for (int body : {kJupiter, kSun, kVenus, kRara}) Mark(body, "DOB");
  Sex(2);
  EXPECT_EQ(Run(InterpretWomanMarriageRules), std::vector<Line>{Written(WomanMarriageRules(), 1)});
}

TEST_F(PlacementRulesTest, OneChildIsForAManAndManyChildrenAreWrittenOnce) {
  // Sagittarius rising: house 5 Aries (Saturn's fall), its lord Mars in
  // house 6; Mercury and Ketu in house 5.
  const std::vector<std::pair<int, double>> one_child = {{kMercury, 10}, {kKetu, 15}, {kMars, 40}};
  struct Case {
    int rising, sex, language;
    std::vector<RuleNumber> rules;
  };
  for (const Case& c : std::vector<Case>{{kSagittarius, 1, 0, {1}},
                                         {kSagittarius, 2, 0, {}},
                                         {kSagittarius, 1, 1, {"1e"}},
                                         {kAquarius, 1, 0, {}}}) {  // fifth sign Gemini
    Chart(c.rising, one_child);
    Sex(c.sex);
    Language(c.language);
    std::vector<Line> expected;
    for (RuleNumber rule : c.rules) expected.push_back(Written(ChildrenRules(), rule));
    EXPECT_EQ(Run(InterpretChildrenRules), expected) << c.rising << " sex " << c.sex;
  }
  // Aries rising: Mercury, Jupiter and Venus strong in house 11 (Aquarius).
  Chart(kAries, {{kMercury, 305}, {kJupiter, 310}, {kVenus, 315}, {kKetu, 0}, {kMars, 0}});
  for (int p : {kMercury, kJupiter, kVenus}) s.StrongFlag[p] = 1;
  Mark(kJupiter, "DOB");
  Sex(0);
  Language(0);
  EXPECT_EQ(Run(InterpretChildrenRules), std::vector<Line>{Written(ChildrenRules(), 2)});
  Language(1);
  EXPECT_EQ(Run(InterpretChildrenRules), std::vector<Line>{Written(ChildrenRules(), "2e")});
}

}  // namespace
}  // namespace zorvic

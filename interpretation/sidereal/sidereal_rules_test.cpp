#include "interpretation/sidereal/sidereal_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/state/body_numbers.h"
#include "interpretation/common/recorded_chapters.h"
#include "interpretation/sidereal/navamsa_marriage_scores.h"
#include "interpretation/sidereal/rising_chart.h"
#include "interpretation/sidereal/rule_listing.h"
#include "interpretation/sidereal/sidereal_chart.h"

namespace zorvic {
namespace {

using Line = RecordedChapters::Line;

TEST(SiderealRuleTextsTest, EveryRowHoldsTheListedTextByteForByte) {
  // clang-format off
  testing::ExpectRowsAsListed(std::string(SIDEREAL_TESTDATA) + "/rule_texts.txt", {
      {"InterpretNavamsaMarriage", NavamsaMarriageRules()},
      {"InterpretAscendantSignRules", AscendantSignRules()},
      {"InterpretChildrenAndMarriage", ChildrenAndMarriageRules()},
      {"InterpretMarriageCount", MarriageCountRules()},
  });
  // clang-format on
}

// A chart over the rule tests' values alone: house signs, lords and sign
// values set directly.
class SiderealRulesTest : public ::testing::Test {
 protected:
  SiderealRulesTest() {
    FillConstantTables(s);
    s.Language = Cell(int16_t{0});
  }

  // Houses from the sign of house 1, the lords and their signs from the
  // planets' longitudes.
  void Rising(int sign) { testing::RiseIn(s, sign); }
  void Place(int body, double longitude) { s.SiderealLongitude[body] = longitude; }
  void English() { s.Language = Cell(int16_t{1}); }

  std::vector<Line> Children() {
    RecordedChapters out;
    InterpretChildrenAndMarriage(s, out);
    return out.lines;
  }

  std::unique_ptr<ChartState> owner = std::make_unique<ChartState>();
  ChartState& s = *owner;
};

TEST_F(SiderealRulesTest, TheNavamsaMarriageRuleWritesRussianInEveryRunAndNotForALibraNavamsa) {
  testing::SetNavamsaMarriageScores(s);
  const Line marriage{Chapter::Doc7, "Два брака (минимальное количество)."};
  struct Case {
    int navamsa;
    bool writes;
  };
  for (const Case& c :
       std::vector<Case>{{240, true}, {330, true}, {90, true}, {120, true}, {180, false}, {0, false}, {60, false}}) {
    for (int language : {0, 1}) {
      s.Language = Cell(static_cast<int16_t>(language));
      s.NavamsaPos[0] = static_cast<int16_t>(c.navamsa);
      RecordedChapters out;
      InterpretNavamsaMarriage(s, out);
      EXPECT_EQ(out.lines, c.writes ? std::vector<Line>{marriage} : std::vector<Line>{})
          << c.navamsa << " language " << language;
    }
  }
  s.NavamsaPos[0] = 240;
  s.UnfavAspectTotal[kRara] = Cell(int16_t{13});
  RecordedChapters out;
  InterpretNavamsaMarriage(s, out);
  EXPECT_TRUE(out.lines.empty()) << "13 aspects are not above 13";
}

TEST_F(SiderealRulesTest, AscendantSignRulesAreRussianAndInnerRulesNeedTheirRule) {
  Rising(kScorpio);
  s.AfeticStatus[kUranus] = Cell(int16_t{70});
  s.AfeticStatus[kNeptune] = Cell(int16_t{60});  // rule 2 would hold
  {
    RecordedChapters out;
    InterpretAscendantSignRules(s, out);
    EXPECT_TRUE(out.lines.empty()) << "rule 1 fails, so rule 2 is not tested";
  }
  s.AfeticStatus[kJupiter] = Cell(int16_t{61});
  s.KarmicStatus[kJupiter] = Cell(int16_t{7});
  s.AfeticStatus[kMars] = Cell(int16_t{66});
  {
    RecordedChapters out;
    InterpretAscendantSignRules(s, out);
    EXPECT_EQ(out.lines,
              (std::vector<Line>{{Chapter::Doc1, "Лицо широкое, с повелевающей внешностью. Решительность."},
                                 {Chapter::Doc9, "Большой интерес к оккультным наукам и духовным экспериментам."}}));
  }
  English();
  {
    RecordedChapters out;
    InterpretAscendantSignRules(s, out);
    EXPECT_TRUE(out.lines.empty());
  }
}

TEST_F(SiderealRulesTest, TheLeoBlockNeedsVenusAboveNinetyNine) {
  Rising(kLeo);
  for (auto [body, value] : std::vector<std::pair<int, int>>{{kMercury, 91}, {kJupiter, 56}})
    s.AfeticStatus[body] = Cell(static_cast<int16_t>(value));
  s.CosmicStatus[kJupiter] = Cell(int16_t{8});
  s.KarmicStatus[kSun] = Cell(int16_t{4});
  s.KarmicStatus[kJupiter] = Cell(int16_t{7});
  s.FavAspectTotal[kJupiter] = Cell(int16_t{7});
  s.FavAspectTotal[kSaturn] = Cell(int16_t{26});
  const Line rule6{
      Chapter::Doc10,
      "Вы любите власть, блестящие и честолюбивые. Если Вы состоите в правительстве или любой коммерческой "
      "организации, то достигаете высоких положений в них. Способность устоять перед неблагоприятными "
      "обстоятельствами."};
  for (auto [venus, lines] : std::vector<std::pair<int, std::vector<Line>>>{{99, {}}, {100, {rule6}}}) {
    s.AfeticStatus[kVenus] = Cell(static_cast<int16_t>(venus));
    RecordedChapters out;
    InterpretAscendantSignRules(s, out);
    EXPECT_EQ(out.lines, lines) << "Venus " << venus;
  }
}

TEST_F(SiderealRulesTest, TwinsWriteInTheirOwnLanguageAndChapter) {
  Place(kJupiter, 250);  // Sagittarius, the sign of house 9
  Place(kVenus, 15);     // Aries, the sign of house 1
  Rising(kAries);
  EXPECT_EQ(Children(), (std::vector<Line>{{Chapter::Doc5, "Pождениe ребенка в 40 лет."}}));
  English();
  EXPECT_EQ(Children(), (std::vector<Line>{{Chapter::Doc0, "You will beget a child at the age of 40."}}));
}

TEST_F(SiderealRulesTest, MarsOnTheStartOfTheFifthHouseIsNotInIt) {
  Place(kVenus, 130);  // Leo, the sign of house 5
  for (auto [mars, lines] : std::vector<std::pair<double, std::vector<Line>>>{
           {120, {}}, {121, {{Chapter::Doc5, "Рождениe рeбенка в 32-33 года."}}}}) {
    Place(kMars, mars);
    Rising(kAries);
    EXPECT_EQ(Children(), lines) << mars;
  }
}

TEST_F(SiderealRulesTest, TheLordOfTheFirstInTheTwelfthWithAfflictedBeneficsMeansNoChildren) {
  const Line none{Chapter::Doc5, "Oтсутствие детей."};
  s.KindnessMark[kJupiter] = "POR";
  s.KindnessMark[kRara] = "POR";
  s.PagMarker[kJupiter] = "PAG";
  s.PagMarker[kVenus] = "PAG";
  for (auto [mars, count] : std::vector<std::pair<double, int>>{{345, 1}, {330, 0}, {300, 0}}) {
    Place(kMars, mars);  // Aries rising: Mars rules house 1; 330 is the start of house 12
    Rising(kAries);
    const std::vector<Line> lines = Children();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), none), count) << mars;
  }
}

TEST_F(SiderealRulesTest, ThreeWivesNeedTheSignGapToGoWithTheOrderOfHousesSixAndSeven) {
  const Line three{Chapter::Doc5, "В жизни три жены, но ребенок будет только от второй или третьей."};
  s.Sex = Cell(int16_t{1});
  s.AfeticStatus[kSaturn] = Cell(int16_t{81});
  s.KindnessMark[kJupiter] = "DOB";
  Place(kSaturn, 250);   // Sagittarius, sign 9
  Place(kJupiter, 130);  // Leo, sign 5: Saturn less Jupiter is 4
  struct Case {
    int rising;
    double sun;
    int count;
  };
  // The Sun, a malefic, in the fifth sign each time.
  for (const Case& c : std::vector<Case>{{kLibra, 310, 0},     // house 6 Pisces, house 7 Aries: 1 < 12
                                         {kVirgo, 280, 1}}) {  // house 6 Aquarius, house 7 Pisces
    Place(kSun, c.sun);
    Rising(c.rising);
    const std::vector<Line> lines = Children();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), three), c.count) << c.rising;
  }
}

TEST_F(SiderealRulesTest, ManyWivesNeedVenusStrictlyBetween356And358WithinTheCircle) {
  const Line many{Chapter::Doc7, "Mного жен."};
  s.Sex = Cell(int16_t{1});
  s.AfeticStatus[kVenus] = Cell(int16_t{66});  // Aries rising: Venus rules house 7
  // 717 is 357 a turn on, as no chart gives it, to show the circle is read.
  for (auto [venus, count] : std::vector<std::pair<double, int>>{{356, 0}, {357, 1}, {358, 0}, {717, 1}}) {
    Place(kVenus, venus);
    Rising(kAries);
    const std::vector<Line> lines = Children();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), many), count) << venus;
  }
}

TEST_F(SiderealRulesTest, TheMarriageCountComesBetweenTheMarriageAgesAndTheFameRuleInEnglishOnly) {
  // Aries rising. Venus in Taurus, the sign of house 2, with Mars in the
  // sign of the lord of house 2 (Venus): married at 22 or 27. Rahu in Libra,
  // the seventh sign: two marriages. The Sun and the Rara in Taurus: night
  // blindness, a rule after the count.
  Place(kVenus, 45);
  Place(kMars, 50);
  Place(kRahu, 190);
  Place(kKetu, 10);
  Place(kSun, 40);
  Place(kRara, 55);
  Rising(kAries);
  EXPECT_EQ(Children(),
            (std::vector<Line>{{Chapter::Doc7, "Брак будет в 22 или 27 лет."}, {Chapter::Doc6, "Hочная слепота."}}));
  English();
  EXPECT_EQ(Children(),
            (std::vector<Line>{{Chapter::Doc7, "Marryage in 22 or 27."}, {Chapter::Doc7, "Two marriages."}}));
}

TEST_F(SiderealRulesTest, TheMarriageCountsOwnCases) {
  English();
  s.Sex = Cell(int16_t{1});
  // A man with Saturn, Mars and Venus in Taurus, the sign of house 2.
  for (int body : {kSaturn, kMars, kVenus}) Place(body, 45);
  Rising(kAries);
  s.BeneficPoints[kSaturn] = 1;
  s.BeneficPoints[kMars] = 3;
  s.BeneficPoints[kVenus] = 1;
  RecordedChapters out;
  InterpretMarriageCount(s, out);
  ASSERT_GE(out.lines.size(), 2u);
  EXPECT_EQ(out.lines[0], (Line{Chapter::Doc7, "Two wives."}));
  EXPECT_EQ(out.lines[1], (Line{Chapter::Doc7, "Two marriages."}));

  // A woman with the Sun and Rahu in Libra, the seventh sign, and the lord
  // of house 1 (Mars) there too: many husbands and many wives.
  s.Sex = Cell(int16_t{2});
  for (int body : {kSaturn, kVenus, kRara, kMercury, kJupiter, kKetu}) Place(body, 100);
  for (int body : {kSun, kRahu, kMars}) Place(body, 200);
  Rising(kAries);
  RecordedChapters woman;
  InterpretMarriageCount(s, woman);
  EXPECT_EQ(woman.lines, (std::vector<Line>{{Chapter::Doc7, "Two marriages."},
                                            {Chapter::Doc7, "Many wives."},
                                            {Chapter::Doc7, "You will have many husbands."}}));
  s.Language = Cell(int16_t{0});
  RecordedChapters russian;
  InterpretMarriageCount(s, russian);
  EXPECT_TRUE(russian.lines.empty());
}

}  // namespace
}  // namespace zorvic

#include "interpretation/sidereal/russian_section.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/chart/testing/chart_fixture.h"
#include "core/report/report_files.h"
#include "core/state/body_numbers.h"
#include "interpretation/common/recorded_chapters.h"
#include "interpretation/common/rule_call.h"
#include "interpretation/sidereal/rising_chart.h"
#include "interpretation/sidereal/rule_listing.h"
#include "interpretation/sidereal/sidereal_chart.h"
#include "platform/textfile/cp1251.h"
#include "platform/textfile/test_folder.h"

namespace zorvic {
namespace {

using Line = RecordedChapters::Line;
using Rows = std::span<const RuleRow>;

TEST(RussianSectionTextsTest, EveryRowHoldsTheListedTextByteForByte) {
  testing::NamedRuleTables tables = {{"InterpretRaraHouseRules", RaraHouseRules()},
                                     {"InterpretRaraHouseRules, houses 3 to 12", LaterRaraHouseRules()},
                                     {"InterpretRaraNakshatra", RaraNakshatraRules()}};
  for (int lord : {4, 5, 6, 7, 8, 12, 10, 11})
    tables.push_back({"InterpretHouseLordsBySign, lord " + std::to_string(lord), HouseLordBySignRules(lord)});
  tables.push_back({"InterpretHouseLordsBySign, closing rules", HouseLordClosingRules()});
  tables.push_back({"InterpretJupiterHouseRules", JupiterHouseRules()});
  testing::ExpectRowsAsListed(std::string(SIDEREAL_TESTDATA) + "/russian_section_texts.txt", tables);
}

// The line of row `number` of a table, in the chapter the case expects.
Line L(Chapter chapter, Rows rows, int number) {
  for (const RuleRow& row : rows)
    if (row.number.number == number) return {chapter, std::string(row.text)};
  ADD_FAILURE() << "no row " << number;
  return {};
}

// A chart set by hand: the sidereal longitudes, then the houses from the
// rising sign with their lords and points; every "PAG" mark the points give
// is taken away again, so that each case sets the marks it means.
class RussianSectionTest : public ::testing::Test {
 public:  // the cases set the chart through it
  RussianSectionTest() { Fresh(); }

  // A Russian run for a man over a chart with nothing set.
  void Fresh() {
    std::destroy_at(&s);
    std::construct_at(&s);
    FillConstantTables(s);
    s.Language = Cell(int16_t{0});
    s.Sex = Cell(int16_t{1});
  }

  void Place(int body, double longitude) { s.SiderealLongitude[body] = longitude; }
  void Rising(int sign) {
    testing::RiseIn(s, sign);
    for (int body = 0; body <= 20; ++body) s.PagMarker[body] = Cell();
  }

  void Afetic(int body, double v) { s.AfeticStatus[body] = Cell(v); }
  void Karmic(int body, double v) { s.KarmicStatus[body] = Cell(v); }
  void Cosmic(int body, double v) { s.CosmicStatus[body] = Cell(v); }
  void Fav(int body, double v) { s.FavAspectTotal[body] = Cell(v); }
  void Unfav(int body, double v) { s.UnfavAspectTotal[body] = Cell(v); }
  void Mark(std::initializer_list<int> bodies, const char* mark) {
    for (int body : bodies) s.KindnessMark[body] = mark;
  }
  void Pag(std::initializer_list<int> bodies) {
    for (int body : bodies) s.PagMarker[body] = "PAG";
  }
  void Woman() { s.Sex = Cell(int16_t{2}); }
  void Express() { s.ExpressMode = Cell(int16_t{1}); }
  // Every score high, every aspect favourable, every body kind: what a rule
  // of another house or division would need.
  void Generous() {
    for (int body = kSun; body <= kLilith; ++body) {
      Afetic(body, 100);
      Karmic(body, 10);
      Cosmic(body, 25);
      Fav(body, 30);
      s.KindnessMark[body] = "DOB";
    }
  }

  std::vector<Line> Run(std::initializer_list<Rows> tables) {
    RecordedChapters out;
    for (Rows rows : tables) RunRules(rows, s, out);
    return out.lines;
  }
  std::vector<Line> Run(void (*routine)(ChartState&, ChapterWriter&)) {
    RecordedChapters out;
    routine(s, out);
    return out.lines;
  }

  std::unique_ptr<ChartState> owner = std::make_unique<ChartState>();
  ChartState& s = *owner;
};

TEST_F(RussianSectionTest, APointIsInTheHouseOfItsSignFromTheSignsFirstDegree) {
  struct Case {
    double longitude;
    int house;  // Aries rising
  };
  // 365 is 5 a turn on, as a birth year before 300 gives.
  for (const Case& c : std::vector<Case>{{90, 4}, {89.999, 3}, {0, 1}, {359.9, 12}, {365, 1}}) {
    Place(kRara, c.longitude);
    Place(kJupiter, c.longitude);
    Rising(kAries);
    EXPECT_EQ(RaraHouse(s), c.house) << c.longitude;
    EXPECT_EQ(JupiterHouse(s), c.house) << c.longitude;
  }
}

// Steps of a case that set the chart.
using Step = std::function<void(RussianSectionTest&)>;

// The Rara at 100 (Cancer) in the house each case names, by the rising sign.
TEST_F(RussianSectionTest, TheRaraWritesTheRulesOfItsHouseOnly) {
  const Rows first = RaraHouseRules(), later = LaterRaraHouseRules();
  using enum Chapter;
  using T = RussianSectionTest;
  struct Case {
    const char* name;
    int house;
    std::vector<Step> set;
    std::vector<Line> lines;
  };
  // Scores under which the rules of a house hold, and changes to them.
  const Step fair_face = [](T& t) {
    t.Mark({kRara, kVenus}, "DOB");
    t.Afetic(kVenus, 91);
    t.Afetic(kSaturn, 50);
  };
  const Step third = [](T& t) {
    t.Afetic(kMars, 76);
    t.Afetic(kVenus, 60);
    t.Afetic(kSaturn, 50);
  };
  const Step fourth = [](T& t) {
    t.Karmic(kJupiter, 7);
    t.Mark({kMercury, kVenus, kPluto, kRara, kSun}, "DOB");
    t.Fav(kJupiter, 10);
    t.Afetic(kPluto, 51);
  };
  const Step seventh = [](T& t) {
    t.Mark({kVenus, kRara}, "DOB");
    t.Pag({kRara});
  };
  const Step ninth = [](T& t) {
    t.Mark({kJupiter}, "DOB");
    t.Karmic(kJupiter, 6);
    t.Afetic(kSaturn, 76);
    t.Afetic(kJupiter, 61);
    t.Fav(kJupiter, 9);
    t.Afetic(kSelena, 10);
    t.Afetic(kLilith, 5);
    t.Afetic(kNeptune, 66);
    t.Fav(kVenus, 6);
  };
  const Step tenth = [](T& t) {
    t.Afetic(kNeptune, 51);
    t.Afetic(kJupiter, 51);
    t.Afetic(kMercury, 100);
    t.Mark({kVenus, kRara}, "DOB");
    t.Fav(kMercury, 5);
    t.Afetic(kVenus, 96);
    t.Karmic(kSelena, 2);
    t.Karmic(kLilith, 1);
    t.Afetic(kUranus, 56);
    t.Fav(kVenus, 1);
  };
  const Step eleventh = [](T& t) {
    t.Afetic(kRara, 91);
    t.Karmic(kPluto, 7);
    t.Afetic(kUranus, 56);
    t.Pag({kRara});
    t.Fav(kSaturn, 1);
    t.Afetic(kJupiter, 66);
    t.Afetic(kMercury, 71);
  };
  const Step twelfth = [](T& t) {
    t.Mark({kPluto}, "POR");
    t.Unfav(kSaturn, 20);
    t.Karmic(kSaturn, -6);
  };
  const std::vector<Case> cases = {
      {"house 1, rules 1 and 2; rule 5's test holds too",
       1,
       {fair_face,
        [](T& t) {
          t.Mark({kSaturn, kSun}, "DOB");
          t.Afetic(kJupiter, 71);
          t.Fav(kMercury, 9);
          t.Afetic(kUranus, 56);
          t.Afetic(kNeptune, 51);
        }},
       {L(Doc1, first, 1), L(Doc9, first, 2)}},
      {"house 2, rule 4 true: rule 5 untested", 2, {fair_face}, {L(Doc1, first, 4)}},
      {"house 2, Venus PAG: rule 5", 2, {fair_face, [](T& t) { t.Pag({kVenus}); }}, {L(Doc1, first, 5)}},
      {"house 3, a man: abs(-8) > 5 for rule 7, then the next Part's rule 1",
       3,
       {third,
        [](T& t) {
          t.Cosmic(kMercury, -8);
          t.Cosmic(kSaturn, 5);
          t.Afetic(kMercury, 86);
          t.Afetic(kJupiter, 81);
        }},
       {L(Doc9, first, 7), L(Doc8, later, 1)}},
      {"house 3, a woman: no rule 1", 3, {third, [](T& t) { t.Woman(); }}, {}},
      {"house 4, rule 4 within rule 3",
       4,
       {fourth, [](T& t) { t.Karmic(kSaturn, 1); }},
       {L(Doc0, later, 3), L(Doc0, later, 4)}},
      {"house 4, rule 3 false: rule 4 untested", 4, {fourth}, {}},
      {"house 5", 5, {&T::Generous}, {}},
      {"house 6", 6, {&T::Generous}, {}},
      {"house 7, rule 12 within rule 11 (the dispositor, the Rara, not strong)",
       7,
       {seventh, [](T& t) { t.Pag({kVenus}); }},
       {L(Doc0, later, 11), L(Doc0, later, 12)}},
      {"house 7, the dispositor strong",
       7,
       {seventh, [](T& t) { t.Pag({kVenus}); }, [](T& t) { t.s.StrongFlag[kRara] = 1; }},
       {L(Doc0, later, 11)}},
      {"house 7, rule 11 false: rule 12 untested", 7, {seventh}, {}},
      {"house 9, rules 19 and 20 within rule 18",
       9,
       {ninth},
       {L(Doc9, later, 18), L(Doc9, later, 19), L(Doc9, later, 20)}},
      {"house 9, rule 18 false", 9, {ninth, [](T& t) { t.Karmic(kJupiter, 5); }}, {}},
      {"house 10, 30 within 29 within 28, 33 within 32",
       10,
       {tenth},
       {L(Doc1, later, 25), L(Doc9, later, 28), L(Doc1, later, 29), L(Doc10, later, 30), L(Doc10, later, 32),
        L(Doc7, later, 33)}},
      {"house 10, rule 29 false, a woman, express",
       10,
       {tenth,
        [](T& t) {
          t.Woman();
          t.Express();
          t.Afetic(kVenus, 95);
        }},
       {L(Doc9, later, 28), L(Doc10, later, 32)}},
      {"house 11, rule 38 true: 39 and 40 untested; 43 to chapter 2",
       11,
       {eleventh},
       {L(Doc0, later, 38), L(Doc2, later, 43)}},
      {"house 11, the Sun PAG: rule 38 false, 39 and 40",
       11,
       {eleventh, [](T& t) { t.Pag({kSun}); }},
       {L(Doc0, later, 39), L(Doc0, later, 40), L(Doc2, later, 43)}},
      {"house 12, rule 45 to chapter 9; Pluto the anareta",
       12,
       {twelfth,
        [](T& t) {
          t.Karmic(kNeptune, 4);
          t.Mark({kMercury, kRara, kVenus}, "POR");
          t.Afetic(kUranus, 56);
          t.Unfav(kRara, 14);
          t.s.AnaretaBody = Cell(int16_t{kPluto});
          t.Karmic(kRara, -1);
        }},
       {L(Doc9, later, 45), L(Doc0, later, 46), L(Doc7, later, 47)}},
      {"house 12, Mars the anareta", 12, {twelfth, [](T& t) { t.s.AnaretaBody = Cell(int16_t{kMars}); }}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    Place(kRara, 100);
    Rising((4 - c.house + 12) % 12 + 1);
    ASSERT_EQ(RaraHouse(s), c.house);
    for (const Step& step : c.set) step(*this);
    EXPECT_EQ(Run({first, later}), c.lines);
  }
}

TEST_F(RussianSectionTest, TheRaraInHouseFourOrTwelveRaisesItsTallyWhatTheRulesGive) {
  struct Case {
    int house;
    int count1, count2;
  };
  // The other planets in the third house, where no lord's row raises.
  for (const Case& c : std::vector<Case>{{4, 0, 1}, {12, 1, 0}, {5, 0, 0}, {6, 0, 0}, {3, 0, 0}}) {
    const int rising = (4 - c.house + 12) % 12 + 1;
    Place(kRara, 100);
    for (int body : {kSun, kMercury, kVenus, kMars, kJupiter, kSaturn}) Place(body, (rising + 1) % 12 * 30 + 15);
    Rising(rising);
    RecordedChapters out;
    InterpretRaraHouseRules(s, out);
    EXPECT_EQ(s.SiderealCount1, c.count1) << c.house;
    EXPECT_EQ(s.SiderealCount2, c.count2) << c.house;
  }
}

// Rows of the lord of house 4 in house 12 with a Leo ascendant: Mars, lord
// of Scorpio, at 100 (Cancer). Row 16 compares the tallies.
TEST_F(RussianSectionTest, TheRarasRaiseIsSeenByTheLordsLaterInTheSameRun) {
  const Rows lord4 = HouseLordBySignRules(4);
  for (auto [rara, lines] : std::vector<std::pair<double, std::vector<Line>>>{
           {220, {L(Chapter::Doc4, lord4, 15), L(Chapter::Doc4, lord4, 16), L(Chapter::Doc4, lord4, 18)}},  // house 4
           {250, {L(Chapter::Doc4, lord4, 15), L(Chapter::Doc4, lord4, 18)}}}) {                            // house 5
    Place(kRara, rara);
    Place(kMars, 100);
    Rising(kLeo);
    Afetic(kJupiter, 56);
    Fav(kJupiter, 1);
    EXPECT_EQ(Run(InterpretRaraHouseRules), lines) << rara;
  }
}

TEST_F(RussianSectionTest, JupiterWritesTheRulesOfItsHouseOnly) {
  const Rows rows = JupiterHouseRules();
  using enum Chapter;
  for (int house = 2; house <= 6; ++house) {
    Fresh();
    Place(kJupiter, 100);
    Rising((4 - house + 12) % 12 + 1);
    Generous();
    EXPECT_TRUE(Run(InterpretJupiterHouseRules).empty()) << house;
    EXPECT_EQ(s.SiderealCount2, 0) << house;
  }

  const auto eighth = [&](bool rule7) {
    Fresh();
    Place(kJupiter, 100);
    Rising(kSagittarius);  // Cancer the eighth sign
    Fav(kUranus, 18);
    Afetic(kNeptune, 55);
    Afetic(kUranus, 56);
    Mark({kRara}, "POR");
    Pag({kRara});
    if (rule7) Pag({kJupiter});
    Karmic(kLilith, 1);
    Karmic(kNeptune, -1);
    Cosmic(kNeptune, -1);
    Fav(kJupiter, 3);
    Afetic(kSaturn, 54);
    return Run({rows});
  };
  EXPECT_EQ(eighth(true), (std::vector<Line>{L(Doc5, rows, 7), L(Doc9, rows, 8), L(Doc9, rows, 9), L(Doc9, rows, 10),
                                             L(Doc3, rows, 11)}));
  EXPECT_EQ(eighth(false), (std::vector<Line>{L(Doc9, rows, 10), L(Doc3, rows, 11)}));

  Fresh();
  Place(kJupiter, 100);
  Rising(kVirgo);  // Cancer the eleventh sign
  EXPECT_TRUE(Run(InterpretJupiterHouseRules).empty());
  EXPECT_EQ(s.SiderealCount2, 1);
  EXPECT_EQ(s.SiderealCount1, 0);
}

TEST_F(RussianSectionTest, TheNakshatrasAreOpenIntervalsOf13Degrees20) {
  const double bound = DegreesAndMinutes(800);  // 13 20
  struct Case {
    double longitude;
    int division;
  };
  for (const Case& c : std::vector<Case>{{0, 1},
                                         {13.33333, 1},
                                         {bound, 0},
                                         {13.33334, 2},
                                         {30, 3},
                                         {40, 0},
                                         {DegreesAndMinutes(16000), 0},  // 266 40
                                         {270, 21},
                                         {350, 27},
                                         {359.9999, 27},
                                         {360, 0}})
    EXPECT_EQ(NakshatraDivision(c.longitude), c.division) << c.longitude;
}

TEST_F(RussianSectionTest, EachNakshatraWithRowsWritesThemByTheirGates) {
  const Rows rows = RaraNakshatraRules();
  using enum Chapter;
  using T = RussianSectionTest;
  struct Case {
    const char* name;
    double rara;
    std::vector<Step> set;
    std::vector<Line> lines;
  };
  const Step woman = &T::Woman, express = &T::Express;
  const Step second = [](T& t) {
    t.Unfav(kPluto, 1);
    t.Afetic(kMars, 61);
    t.Unfav(kMars, 1);
    t.Afetic(kPluto, 56);
  };
  const Step tenth = [](T& t) {
    t.Unfav(kPluto, 14);
    t.Mark({kSun, kMercury, kRara}, "POR");
    t.Afetic(kNeptune, 51);
    t.Afetic(kMercury, 100);
    t.Karmic(kMercury, 1);
  };
  const Step kind_mercury = [](T& t) { t.Mark({kMercury}, "DOB"); };
  const Step fourteenth = [](T& t) {
    t.Afetic(kUranus, 46);
    t.Fav(kVenus, 18);
    t.Mark({kVenus, kRara}, "DOB");
  };
  const Step twentieth = [](T& t) {
    t.Mark({kMercury, kJupiter}, "DOB");
    t.Afetic(kMercury, 91);
  };
  const Step twenty_sixth = [](T& t) {
    t.Mark({kVenus, kRara, kJupiter, kSaturn}, "DOB");
    t.Fav(kJupiter, 9);
  };
  const std::vector<Case> cases = {
      {"1: Mercury's aspects alone", 5, {[](T& t) { t.Fav(kMercury, 9); }}, {L(Doc1, rows, 3), L(Doc4, rows, 8)}},
      {"1: Saturn's and the Rara's aspects reach 3",
       5,
       {[](T& t) {
         t.Fav(kMercury, 9);
         t.Fav(kSaturn, 2);
         t.s.UnfavPhenomenalAspects[kRara] = Cell(int16_t{1});
       }},
       {L(Doc1, rows, 3)}},
      {"2: a woman", 20, {second, woman}, {L(Doc0, rows, 10), L(Doc7, rows, 11)}},
      {"2: a man", 20, {second}, {}},
      {"10: full", 125, {tenth}, {L(Doc1, rows, 12), L(Doc1, rows, 14), L(Doc6, rows, 15)}},
      {"10: express", 125, {tenth, express}, {L(Doc1, rows, 12), L(Doc6, rows, 15)}},
      {"10: Mercury kind, full", 125, {kind_mercury}, {L(Doc1, rows, 13)}},
      {"10: Mercury kind, express", 125, {kind_mercury, express}, {}},
      {"10: a woman",
       125,
       {woman,
        [](T& t) {
          t.Mark({kRara, kVenus}, "DOB");
          t.Fav(kVenus, 19);
        }},
       {L(Doc0, rows, 16)}},
      {"11: a man", 140, {}, {L(Doc0, rows, 18)}},
      {"11: a woman", 140, {woman}, {}},
      {"11: a man, rule 17 too",
       140,
       {[](T& t) {
         t.Afetic(kRara, 1);
         t.Mark({kJupiter}, "DOB");
         t.Fav(kJupiter, 1);
       }},
       {L(Doc0, rows, 17), L(Doc0, rows, 18)}},
      {"12",
       150,
       {[](T& t) {
         t.Fav(kSaturn, 86);
         t.Mark({kSaturn}, "DOB");
       }},
       {L(Doc0, rows, 19)}},
      {"13: a man",
       165,
       {[](T& t) {
         t.Pag({kJupiter, kVenus});
         t.Unfav(kSaturn, 1);
         t.Afetic(kSaturn, 1);
         t.Mark({kRara, kVenus}, "DOB");
       }},
       {L(Doc2, rows, 20), L(Doc7, rows, 21)}},
      {"14: a woman", 180, {fourteenth, woman}, {L(Doc0, rows, 22)}},
      {"14: no sex given", 180, {fourteenth, [](T& t) { t.s.Sex.Clear(); }}, {L(Doc0, rows, 22)}},
      {"14: a man", 180, {fourteenth}, {}},
      {"15: a woman",
       190,
       {woman,
        [](T& t) {
          t.Afetic(kSun, 100);
          t.Fav(kJupiter, 10);
          t.Mark({kJupiter}, "DOB");
          t.Fav(kSun, 9);
        }},
       {L(Doc0, rows, 23)}},
      {"17: a woman, row 26 within 25",
       220,
       {woman,
        [](T& t) {
          t.Afetic(kUranus, 56);
          t.Afetic(kNeptune, 56);
          t.Afetic(kVenus, 81);
          t.Mark({kVenus, kRara, kChiron, kSun, kMercury}, "DOB");
          t.Fav(kJupiter, 6);
          t.Karmic(kVenus, 1);
        }},
       {L(Doc9, rows, 24), L(Doc1, rows, 25), L(Doc4, rows, 26)}},
      {"19",
       245,
       {[](T& t) {
         t.Mark({kJupiter}, "DOB");
         t.Afetic(kJupiter, 61);
         t.Unfav(kNeptune, 14);
         t.Unfav(kRara, 10);
       }},
       {L(Doc9, rows, 27), L(Doc6, rows, 28)}},
      {"20: a man, Saturn outside the fifth sign",
       260,
       {twentieth},
       {L(Doc3, rows, 29), L(Doc4, rows, 30), L(Doc5, rows, 31)}},
      {"20: a man, express", 260, {twentieth, express}, {L(Doc4, rows, 30), L(Doc5, rows, 31)}},
      {"21: a man", 270, {}, {L(Doc0, rows, 32)}},
      {"21: a woman", 270, {woman}, {}},
      {"21: a man, a turn on as before the year 300", 630, {}, {L(Doc0, rows, 32)}},
      {"23: a man", 300, {[](T& t) { t.Mark({kSun}, "DOB"); }}, {L(Doc0, rows, 33)}},
      {"24: a man",
       310,
       {[](T& t) {
         t.Mark({kSaturn, kMars, kJupiter, kMercury}, "DOB");
         t.Karmic(kSaturn, 1);
         t.Afetic(kUranus, 56);
         t.Afetic(kNeptune, 56);
         t.Fav(kJupiter, 8);
         t.Karmic(kJupiter, 6);
       }},
       {L(Doc0, rows, 34), L(Doc0, rows, 35)}},
      {"26: a man", 340, {twenty_sixth}, {L(Doc7, rows, 36)}},
      {"26: a woman", 340, {twenty_sixth, woman}, {L(Doc0, rows, 37)}},
      {"on the bound 13 20", DegreesAndMinutes(800), {&T::Generous}, {}},
      {"3 at 30", 30, {&T::Generous}, {}},
      {"27 at 350", 350, {&T::Generous}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    Place(kRara, c.rara);
    Rising(kAries);  // Saturn at 0, Aries; the fifth sign Leo
    for (const Step& step : c.set) step(*this);
    EXPECT_EQ(Run({rows}), c.lines);
  }
}

TEST_F(RussianSectionTest, TheLordsByTheirSignsStillRunForARaraOnADivisionBound) {
  Place(kRara, DegreesAndMinutes(800));
  Place(kSun, 70);
  Place(kJupiter, 75);  // both in Gemini
  Rising(kAries);
  s.Sex.Clear();  // the lord of the seventh in the first would speak of a wife
  EXPECT_EQ(Run(InterpretRaraNakshatra), (std::vector<Line>{{Chapter::Doc5, "Birth of two male children"}}));
}

TEST_F(RussianSectionTest, ALordExactlyOnASignsStartIsInTheHouseOfThatSign) {
  const Rows lord10 = HouseLordBySignRules(10);
  // Aries rising: Saturn rules Capricorn, house 10; Cancer is house 4.
  for (auto [saturn, lines] :
       std::vector<std::pair<double, std::vector<Line>>>{{90, {L(Chapter::Doc4, lord10, 6)}}, {89.999, {}}}) {
    Place(kSaturn, saturn);
    Rising(kAries);
    Afetic(kJupiter, 71);
    Mark({kSaturn, kRara}, "DOB");
    EXPECT_EQ(Run({lord10}), lines) << saturn;
    EXPECT_EQ(s.SiderealCount2, lines.empty() ? 0 : 1) << saturn;
  }
}

TEST_F(RussianSectionTest, TheLordOfTheFourthInTheEighth) {
  const Rows lord4 = HouseLordBySignRules(4);
  // The Rara rules Cancer, house 4 of an Aries ascendant; at 220 it is in
  // Scorpio, house 8.
  Place(kRara, 220);
  Rising(kAries);
  Karmic(kPluto, -1);
  Unfav(kPluto, 2);
  EXPECT_EQ(Run({lord4}), (std::vector<Line>{{Chapter::Doc17, "Некоторое время Вам придется жить, скрываясь."}}));

  Unfav(kLilith, 1);
  Unfav(kSaturn, 10);
  Karmic(kSaturn, -1);
  EXPECT_EQ(Run({lord4}), (std::vector<Line>{L(Chapter::Doc17, lord4, 6), L(Chapter::Doc8, lord4, 10)}));
}

TEST_F(RussianSectionTest, TheLordOfTheFourthInTheTwelfthWithALeoAscendant) {
  const Rows lord4 = HouseLordBySignRules(4);
  using enum Chapter;
  struct Case {
    double jupiter, jupiter_aspects;
    const char* saturn;
    std::vector<Line> lines;
  };
  // Mars, lord of Scorpio, at 100 in Cancer, house 12.
  for (const Case& c : std::vector<Case>{{56, 0, "DOB", {L(Doc4, lord4, 15), L(Doc4, lord4, 18)}},
                                         {56, 9, "DOB", {L(Doc4, lord4, 15), L(Doc4, lord4, 18)}},
                                         {56, 9, "POR", {L(Doc4, lord4, 15), L(Doc4, lord4, 17), L(Doc4, lord4, 18)}},
                                         {55, 9, "POR", {}}}) {
    Place(kMars, 100);
    Rising(kLeo);
    Afetic(kJupiter, c.jupiter);
    Fav(kJupiter, c.jupiter_aspects);
    Mark({kSaturn}, c.saturn);
    EXPECT_EQ(Run({lord4}), c.lines) << c.jupiter << " " << c.jupiter_aspects << " " << c.saturn;
  }
}

TEST_F(RussianSectionTest, TheLordOfTheTenthRaisesTheTalliesByItsHouse) {
  struct Case {
    const char* name;
    int rising;
    int lord;
    double longitude;
    int count1, count2;
  };
  // Aries rising: Saturn lord of the tenth; Capricorn rising: Venus; Cancer
  // rising: Mars.
  for (const Case& c : std::vector<Case>{{"house 9", kAries, kSaturn, 250, 0, 1},
                                         {"house 9, Capricorn rising", kCapricorn, kVenus, 160, 0, 0},
                                         {"house 6", kAries, kSaturn, 160, 1, 0},
                                         {"house 1", kCancer, kMars, 100, 0, 1},
                                         {"house 8", kAries, kSaturn, 220, 0, 0}}) {
    Place(c.lord, c.longitude);
    Rising(c.rising);
    ASSERT_EQ(s.HouseLord[10], c.lord) << c.name;
    Run({HouseLordBySignRules(10)});
    EXPECT_EQ(s.SiderealCount1, c.count1) << c.name;
    EXPECT_EQ(s.SiderealCount2, c.count2) << c.name;
  }
}

TEST_F(RussianSectionTest, MarsInTheTenthSignRaisesAndWritesAllFourOrNone) {
  const Rows closing = HouseLordClosingRules();
  for (bool strong : {false, true}) {
    Place(kMars, 280);  // Capricorn, the tenth sign of Aries
    Rising(kAries);
    if (strong) {
      Afetic(kVenus, 91);
      Karmic(kMars, 3);
      Afetic(kPluto, 46);
      Karmic(kSun, 6);
      Afetic(kSun, 81);
      Afetic(kUranus, 56);
      Mark({kJupiter}, "DOB");
    }
    std::vector<Line> lines;
    if (strong)
      for (int row : {6, 7, 8, 9}) lines.push_back(L(Chapter::Doc0, closing, row));
    EXPECT_EQ(Run({closing}), lines) << strong;
    EXPECT_EQ(s.SiderealCount2, 1) << strong;
  }
}

TEST_F(RussianSectionTest, TheWanderingRuleComparesJupitersKarmicStatusWithZero) {
  const Rows closing = HouseLordClosingRules();
  // Aries rising, Mars its lord in Cancer: both cardinal.
  for (auto [karmic, writes] : std::vector<std::pair<double, bool>>{{0, false}, {0.5, true}}) {
    Place(kMars, 100);
    Rising(kAries);
    Cosmic(kJupiter, 2);
    Cosmic(kMercury, 2);
    Cosmic(kSaturn, 1);
    Afetic(kMercury, 2);
    Afetic(kSaturn, 1);
    Karmic(kJupiter, karmic);
    s.KarmicStatus[0] = Cell(-5.0);  // belongs to no body and is not read
    EXPECT_EQ(Run({closing}), writes ? std::vector<Line>{L(Chapter::Doc9, closing, 3)} : std::vector<Line>{}) << karmic;
  }
}

// Leo rising: the Sun and Jupiter in Gemini (house 11), the Rara in
// Scorpio (house 4), Venus, lord of the tenth, in Leo (house 1), Mercury,
// lord of the eleventh, in Aries (house 9), Mars in Taurus (house 10).
class WholeSectionTest : public RussianSectionTest {
 protected:
  WholeSectionTest() {
    Place(kSun, 70);
    Place(kJupiter, 75);
    Place(kRara, 220);
    Place(kVenus, 130);
    Place(kMercury, 10);
    Place(kMars, 40);
    Rising(kLeo);
  }
};

// Scores and marks unset.
TEST_F(WholeSectionTest, ARussianRunWritesTheTwoMaleChildrenAndRaisesFiveTimes) {
  EXPECT_EQ(Run(RussianRaraAndJupiterSection), (std::vector<Line>{{Chapter::Doc5, "Birth of two male children"}}));
  EXPECT_EQ(s.SiderealCount2, 5);  // the Rara, the two lords, Mars, Jupiter
  EXPECT_EQ(s.SiderealCount1, 0);
}

TEST_F(WholeSectionTest, AnEnglishRunWritesNothingOfTheSectionAndRaisesNoTally) {
  s.Language = Cell(int16_t{1});
  Generous();
  EXPECT_TRUE(Run(RussianRaraAndJupiterSection).empty());
  EXPECT_EQ(s.SiderealCount1, 0);
  EXPECT_EQ(s.SiderealCount2, 0);
}

TEST_F(WholeSectionTest, AnUnwritableChapterIsNamedOnceAndTheOtherLinesAreWritten) {
  // The Rara, lord of house 4 of an Aries ascendant, in Scorpio, house 8:
  // at Pluto's values row 6 writes to chapter 17.
  Rising(kAries);
  Karmic(kPluto, -1);
  Unfav(kPluto, 2);
  TestFolder folder;
  testing::FakeMainView view;
  ReportFiles report(s, view, folder.path());
  std::filesystem::create_directory(folder / "17.doc");
  RussianRaraAndJupiterSection(s, report);
  ASSERT_EQ(view.messages.size(), 1u);
  EXPECT_NE(view.messages[0].find("17.doc"), std::string::npos) << view.messages[0];
  std::ifstream in(folder / "5.doc", std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  EXPECT_EQ(bytes.str(), ToCp1251("Birth of two male children") + "\r\n");
}

}  // namespace
}  // namespace zorvic

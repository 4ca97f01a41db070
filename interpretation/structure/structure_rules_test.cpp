#include "interpretation/structure/structure_rules.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "interpretation/common/rule_call.h"
#include "interpretation/structure/cosmogram_sentences.h"
#include "interpretation/structure/structure_fixture.h"
#include "interpretation/structure/structure_scores.h"
#include "interpretation/structure/structure_texts.h"

namespace zorvic {
namespace {

using namespace structure;
using namespace structure_texts;
using testing::StructureFixture;
using Texts = std::vector<std::string>;
using Routine = void (*)(ChartState&, ChapterWriter&);

void SetA(ChartState& s, int body, double v) { s.AfeticStatus[body] = Cell(v); }
void SetK(ChartState& s, int body, double v) { s.KarmicStatus[body] = Cell(v); }
void SetC(ChartState& s, int body, double v) { s.CosmicStatus[body] = Cell(v); }

struct RuleCase {
  const char* name;
  Routine routine;
  std::function<void(ChartState&)> setup;
  Texts russian_full, russian_express, english;
};

Texts T(std::initializer_list<std::string_view> texts) { return Texts(texts.begin(), texts.end()); }

void ConcentratedEmotion(ChartState& s) {
  s.BodyLongitude[kRara] = Cell(95.0);
  s.LoopJ = 4;
  SetA(s, kMercury, 40), SetA(s, kVenus, 50), SetA(s, kNeptune, 60), SetA(s, kSaturn, 55), SetA(s, kRara, 45);
  SetC(s, kVenus, 1), SetC(s, kSun, 3), SetC(s, kRara, 2);
}

TEST(StructureRulesTest, EachRuleAtItsBoundaryInRussianFullExpressAndEnglish) {
  const RuleCase cases[] = {
      {"Chiron at 25: no eastern sentence", RuleEasternHemisphere, [](ChartState& s) { SetA(s, kChiron, 25); },
       {}, {}, {}},
      {"Chiron above 25", RuleEasternHemisphere, [](ChartState& s) { SetA(s, kChiron, 25.5); }, T({kEastText}), {},
       {}},
      {"the loner follows the eastern sentence", RuleEasternHemisphere,
       [](ChartState& s) {
         SetA(s, kChiron, 26), SetA(s, kSaturn, 60), SetA(s, kVenus, 50), SetK(s, kSaturn, 1);
         s.KindnessMark[kJupiter] = "POR", s.KindnessMark[kSaturn] = "POR";
       },
       T({kEastText, kLonerText}), {}, {}},
      {"southern: Jupiter's karmic score 7 after the half point is not above 7", RuleSouthernHemisphere,
       [](ChartState& s) {
         s.KindnessMark[kSun] = "DOB";
         SetA(s, kJupiter, 65.5), SetA(s, kMars, 70.5), SetA(s, kPluto, 70.5), SetK(s, kJupiter, 6.5);
         s.ZoneTally1 = Cell(2.0), s.ZoneTally2 = Cell(1.0);
       },
       {}, {}, {}},
      {"southern, Russian only: in an express report too", RuleSouthernHemisphere,
       [](ChartState& s) {
         s.KindnessMark[kSun] = "DOB";
         SetA(s, kJupiter, 65.5), SetA(s, kMars, 70.5), SetA(s, kPluto, 70.5), SetK(s, kJupiter, 7);
         s.ZoneTally1 = Cell(2.0), s.ZoneTally2 = Cell(1.0);
         SetA(s, kSun, 86), s.ElementTallyFire = Cell(5.0), s.ElementTallyEarth = Cell(4.0);
       },
       T({kSouthPotentialText, kLifeSumText}), T({kSouthPotentialText, kLifeSumText}), {}},
      {"water with Pluto at 65", RuleWaterDominant,
       [](ChartState& s) { SetA(s, kPluto, 65), SetA(s, kNeptune, 70), SetK(s, kMercury, 1); }, {}, {}, {}},
      {"water with Pluto above 65, Neptune at 65", RuleWaterDominant,
       [](ChartState& s) { SetA(s, kPluto, 65.5), SetA(s, kNeptune, 65), SetK(s, kMercury, 1); },
       T({kWaterStrongText, kWaterPersonText}), {}, {}},
      {"water with Neptune above 65", RuleWaterDominant,
       [](ChartState& s) { SetA(s, kPluto, 65.5), SetA(s, kNeptune, 65.5), SetK(s, kMercury, 1); },
       T({kWaterStrongText, kWaterPersonText, kWaterMysteryText}), {}, {}},
      {"air needs Mercury marked kind", RuleAirDominant,
       [](ChartState& s) { SetA(s, kVenus, 89), SetA(s, kNeptune, 44), SetK(s, kMercury, 2); }, {}, {}, {}},
      {"air with Mercury kind", RuleAirDominant,
       [](ChartState& s) {
         SetA(s, kVenus, 89), SetA(s, kNeptune, 44), SetK(s, kMercury, 2);
         s.KindnessMark[kMercury] = "DOB";
       },
       T({kAirActivityText, kAirPrismText}), {}, {}},
      {"mutable cross", RuleMutableCross,
       [](ChartState& s) { SetA(s, kMercury, 60), SetA(s, kNeptune, 59), SetA(s, kVenus, 59.5); },
       T({kMutableCrossText}), {}, {}},
      {"the end seen in all", RuleQuadrantOldAge,
       [](ChartState& s) {
         s.AnaretaBody = Cell(int16_t{7});
         SetA(s, kSaturn, 60), SetA(s, kJupiter, 59), SetC(s, kSaturn, 1), SetA(s, kSun, 59);
       },
       T({kEndText}), {}, {}},
      {"wisdom from childhood needs the Sun kind too", RuleQuadrantOldAge,
       [](ChartState& s) {
         s.KindnessMark[kSaturn] = "DOB", s.KindnessMark[kMercury] = "DOB";
         SetA(s, kSaturn, 76), SetA(s, kUranus, 41), SetA(s, kNeptune, 41);
       },
       T({kWisdomText}), {}, {}},
      {"the emotional nature, sex not given", RuleSignConcentrationLarge, ConcentratedEmotion,
       T({kEmotionText, kEmotionOtherText, kDeceivedText}), {}, {}},
      {"the emotional nature of a woman", RuleSignConcentrationLarge,
       [](ChartState& s) {
         ConcentratedEmotion(s);
         s.Sex = Cell(int16_t{2});
       },
       T({kEmotionText, kEmotionFemaleText, kDeceivedText}), {}, {}},
      {"the emotional nature of a man", RuleSignConcentrationLarge,
       [](ChartState& s) {
         ConcentratedEmotion(s);
         s.Sex = Cell(int16_t{1});
       },
       T({kEmotionText, kEmotionOtherText, kDeceivedText}), {}, {}},
      {"peace and balance in Scorpio", RuleSignConcentration,
       [](ChartState& s) { s.LoopJ = 8, s.LoopI = 7, s.UnfavAspectTotal[kChiron] = Cell(8.5); },
       T({kPeaceBalanceText}), {}, {}},
  };
  enum Run { kRussianFull, kRussianExpress, kEnglish };
  for (const RuleCase& c : cases) {
    for (Run run : {kRussianFull, kRussianExpress, kEnglish}) {
      SCOPED_TRACE(std::string(c.name) + (run == kRussianFull ? ", Russian full" : run == kEnglish ? ", English" : ", express"));
      StructureFixture f;
      f.PlaceAll(200);
      if (run == kRussianExpress) f.Express();
      if (run == kEnglish) f.English();
      c.setup(f.state);
      c.routine(f.state, f.chapters);
      EXPECT_EQ(f.Sentences(), run == kRussianFull ? c.russian_full : run == kEnglish ? c.english : c.russian_express);
    }
  }
}

// The driver's own sentences on the doriphory, D degrees behind the Sun.
TEST(StructureRulesTest, TheDriversSentencesAtTheirBoundaries) {
  struct Case {
    const char* name;
    double d;
    std::function<void(ChartState&)> setup;
    Texts russian_full, russian_express;
  };
  auto speech = [](ChartState& s) {
    for (int b : {kSun, kSaturn, kMercury}) s.KindnessMark[b] = "POR";
    SetK(s, kMercury, -5);
  };
  const Case cases[] = {
      {"rule 7 at 0.3", 0.3, [](ChartState& s) { SetK(s, kMercury, 5); }, {}, {}},
      {"rule 7 below 0.3", 0.2, [](ChartState& s) { SetK(s, kMercury, 5); }, T({kCloseDoriphoryText}), {}},
      {"rule 8 at 0.3", 0.3, speech, {}, {}},
      {"rule 8 above 0.3, Russian only", 0.5, speech, T({kSpeechText}), T({kSpeechText})},
      {"rule 11 at 3", 3, [](ChartState& s) { SetA(s, kVenus, 100); }, {}, {}},
      {"rule 11 above 3", 3.5, [](ChartState& s) { SetA(s, kVenus, 100); }, T({kEarlyCreativityText}),
       T({kEarlyCreativityText})},
      {"rule 13 follows rule 12", 91,
       [](ChartState& s) {
         SetA(s, kUranus, 51), s.KindnessMark[kRara] = "POR";
         s.UnfavAspectTotal[kPluto] = Cell(13.5), s.UnfavAspectTotal[kNeptune] = Cell(18.5);
       },
       T({kLifelongSearchText, kSevereErrorsText}), T({kLifelongSearchText, kSevereErrorsText})},
      {"rule 13 alone is not written", 89,
       [](ChartState& s) {
         SetA(s, kUranus, 51), s.KindnessMark[kRara] = "POR";
         s.UnfavAspectTotal[kPluto] = Cell(13.5), s.UnfavAspectTotal[kNeptune] = Cell(18.5);
       },
       {}, {}},
  };
  for (const Case& c : cases) {
    for (int run = 0; run < 3; ++run) {
      SCOPED_TRACE(std::string(c.name) + (run == 0 ? ", Russian full" : run == 1 ? ", express" : ", English"));
      StructureFixture f;
      f.PlaceAll(200);
      if (run == 1) f.Express();
      if (run == 2) f.English();
      f.Place({{kSun, 100}, {kMercury, 100 - c.d}});
      f.state.WorkIndex = kMercury;
      c.setup(f.state);
      RuleCall(f.state, f.chapters).Run(CosmogramDriverRules(), 7, 13);
      EXPECT_EQ(f.Sentences(), run == 0 ? c.russian_full : run == 1 ? c.russian_express : Texts{});
    }
  }
  // The weak water sentence carries the Russian gate.
  for (bool english : {false, true}) {
    StructureFixture f;
    if (english) f.English();
    f.state.KindnessMark[kVenus] = "POR", f.state.KindnessMark[kRara] = "POR";
    SetA(f.state, kSaturn, 50);
    RuleCall(f.state, f.chapters).Run(CosmogramDriverRules(), 2, 2);
    EXPECT_EQ(f.Sentences(), english ? Texts{} : T({kWeakWaterText}));
  }
}

TEST(StructureRulesTest, ScoreChangesComeBeforeTheGateAndTheCrossNodesAfterIt) {
  for (bool english : {false, true}) {
    SCOPED_TRACE(english);
    StructureFixture f;
    if (english) f.English();
    f.Place({{kRahu, 40}, {kKetu, 220}});  // Taurus and Scorpio: fixed signs
    RuleFixedCross(f.state, f.chapters);
    EXPECT_EQ(f.K(kRara), 2);
    EXPECT_EQ(f.K(kPluto), 1);
    EXPECT_EQ(f.K(kRahu), english ? 0 : 1);
    EXPECT_EQ(f.K(kKetu), english ? 0 : 1);
  }
  StructureFixture f;
  f.Express();
  SetK(f.state, kJupiter, 9), SetC(f.state, kJupiter, 5), SetK(f.state, kMercury, 1);
  f.state.FavAspectTotal[kJupiter] = Cell(3.0);
  RuleFireDominant(f.state, f.chapters);
  EXPECT_EQ(f.K(kJupiter), 11);
  EXPECT_EQ(f.K(kRara), -2);
  EXPECT_EQ(f.K(kPluto), -1);
  EXPECT_TRUE(f.Sentences().empty());
}

TEST(StructureRulesTest, AdjustersAtTheirBoundaries) {
  struct Case {
    const char* name;
    void (*routine)(ChartState&);
    double rahu, ketu;
    double rahu_change, ketu_change;
  };
  const Case cases[] = {
      {"zone yang, Rahu at 120", ScoreBodiesInZoneYang, 120, 300, 0, 0},
      {"zone yin, Rahu at 120", ScoreBodiesInZoneYin, 120, 300, 0, 0},
      {"zone yin, Rahu at 121", ScoreBodiesInZoneYin, 121, 301, 1, 0},
      {"zone den, Ketu at 240", ScoreBodiesInZoneDen, 60, 240, 0, 0},
      {"cardinal, Ketu in Aquarius", RuleCardinalCross, 120, 300, 0, 0},
      {"cardinal, Ketu in Capricorn", RuleCardinalCross, 100, 280, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StructureFixture f;
    f.Place({{kRahu, c.rahu}, {kKetu, c.ketu}});
    c.routine(f.state);
    EXPECT_EQ(f.K(kRahu), c.rahu_change);
    EXPECT_EQ(f.K(kKetu), c.ketu_change);
  }
  // Selena in a fire sign while fire dominates; Lilith in water.
  StructureFixture f;
  for (int sign = 1; sign <= 12; ++sign) f.state.SignElement[sign] = Cell(double((sign - 1) % 4 == 0 ? 1 : 2));
  f.Place({{kSelena, 125}, {kLilith, 95}});
  f.state.WorkIndex = 1;
  for (int body : {kSelena, kLilith}) {
    f.state.WorkIndex2 = body;
    ScoreBodyInElement(f.state);
  }
  EXPECT_EQ(f.K(kSelena), 1);
  EXPECT_EQ(f.K(kLilith), 0);
  // Both the cardinal cross and the yang zone weakest: Sun, Mars, Jupiter -2.
  PenalizeYangBodies(f.state);
  PenalizeYangBodies(f.state);
  EXPECT_EQ(f.K(kSun) + f.K(kMars) + f.K(kJupiter), -6);
}

TEST(StructureRulesTest, TheConcentrationMarksAcrossPasses) {
  // English: the concentration rule scores and sets its mark; the large
  // one leaves its mark unset.
  StructureFixture f;
  f.English();
  f.state.LoopJ = 4;
  RuleSignConcentration(f.state, f.chapters);
  RuleSignConcentrationLarge(f.state, f.chapters);
  EXPECT_EQ(f.state.CosmogramFlag1.Number(), 1);
  EXPECT_TRUE(f.state.CosmogramFlag2.IsNothing());

  // The duality sentence turns the large rule's 7 into 2, and the next
  // count with a sign above 3 calls it again.
  StructureFixture g;
  for (int i = 2; i <= 10; ++i) g.Place({{i, 196.0 + 4 * i}});
  g.Place({{kSun, 92}, {kMercury, 88}, {kVenus, 87.5}});
  g.state.CosmogramFlag2 = Cell(int16_t{7});
  SetA(g.state, kMercury, 91);
  g.driver.FindSolarLeaders();
  EXPECT_EQ(g.state.WorkIndex, kMercury);
  EXPECT_EQ(g.state.CosmogramFlag2.Number(), 2);
  EXPECT_EQ(g.Lines(Chapter::Doc1), Texts{std::string(kDualityText)});
  g.PlaceAll(10);
  g.driver.CountBodiesPerSign();
  EXPECT_EQ(g.state.CosmogramFlag2.Number(), 7);
}

}  // namespace
}  // namespace zorvic

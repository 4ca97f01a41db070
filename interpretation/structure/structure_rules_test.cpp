#include "interpretation/structure/structure_rules.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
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
  // clang-format off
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
  // clang-format on
  enum Run { kRussianFull, kRussianExpress, kEnglish };
  for (const RuleCase& c : cases) {
    for (Run run : {kRussianFull, kRussianExpress, kEnglish}) {
      SCOPED_TRACE(std::string(c.name) + (run == kRussianFull ? ", Russian full"
                                          : run == kEnglish   ? ", English"
                                                              : ", express"));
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
  // clang-format off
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
  // clang-format on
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
  // clang-format off
  const Case cases[] = {
      {"zone yang, Rahu at 120", ScoreBodiesInZoneYang, 120, 300, 0, 0},
      {"zone yin, Rahu at 120", ScoreBodiesInZoneYin, 120, 300, 0, 0},
      {"zone yin, Rahu at 121", ScoreBodiesInZoneYin, 121, 301, 1, 0},
      {"zone den, Ketu at 240", ScoreBodiesInZoneDen, 60, 240, 0, 0},
      {"cardinal, Ketu in Aquarius", RuleCardinalCross, 120, 300, 0, 0},
      {"cardinal, Ketu in Capricorn", RuleCardinalCross, 100, 280, 1, 1},
  };
  // clang-format on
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

// --- Each rule just on the holding and just on the failing side ------------
//
// A case sets every comparison of its rule just on the holding side, then
// moves the rule's tightest comparison just to the failing side. What the
// case lists is written in the runs its gates admit, nothing in the others.

void SetU(ChartState& s, int body, double v) { s.UnfavAspectTotal[body] = Cell(v); }
void SetF(ChartState& s, int body, double v) { s.FavAspectTotal[body] = Cell(v); }
void Mark(ChartState& s, std::initializer_list<int> bodies, const char* mark) {
  for (int body : bodies) s.KindnessMark[body] = mark;
}

enum class Admitted { kRussianFull, kRussian, kEvery };
using Written = std::vector<std::pair<Chapter, std::string_view>>;
using Call = std::function<void(ChartState&, ChapterWriter&)>;
using Prepare = std::function<void(ChartState&)>;

struct Boundary {
  const char* name;
  Call routine;
  Admitted gates;
  Prepare holding;  // every comparison just on its holding side
  Prepare failing;  // then the tightest one just on its failing side
  Written held, failed;
};

void ExpectAtTheirBoundaries(std::span<const Boundary> cases) {
  enum Run { kRussianFull, kRussianExpress, kEnglish };
  for (const Boundary& c : cases) {
    for (bool fail : {false, true}) {
      for (Run run : {kRussianFull, kRussianExpress, kEnglish}) {
        SCOPED_TRACE(std::string(c.name) + (fail ? ", failing side" : ", holding side") +
                     (run == kRussianFull ? ", Russian full"
                      : run == kEnglish   ? ", English"
                                          : ", express"));
        StructureFixture f;
        f.PlaceAll(200);
        if (run == kRussianExpress) f.Express();
        if (run == kEnglish) f.English();
        c.holding(f.state);
        if (fail) c.failing(f.state);
        c.routine(f.state, f.chapters);
        const bool admitted = c.gates == Admitted::kEvery || run == kRussianFull ||
                              (run == kRussianExpress && c.gates == Admitted::kRussian);
        Written written;
        for (const auto& line : f.chapters.lines)
          if (line.chapter != Chapter::Statist) written.emplace_back(line.chapter, line.text);
        EXPECT_EQ(written, admitted ? (fail ? c.failed : c.held) : Written{});
      }
    }
  }
}

using enum Chapter;

void WaterMystery(ChartState& s) { SetK(s, kMercury, 1), SetA(s, kPluto, 65.000001), SetA(s, kNeptune, 65.000001); }
void AirActivity(ChartState& s) {
  SetA(s, kVenus, 89.999999), Mark(s, {kMercury}, "DOB"), SetK(s, kMercury, 1.000001);
  SetA(s, kNeptune, 44.999999);
}
void JupiterInTaurusFirst(ChartState& s) {
  s.BodyLongitude[kSun] = Cell(30.0);
  SetA(s, kJupiter, 80.000001), SetC(s, kJupiter, 15.000001);
}

TEST(StructureRulesTest, ElementAndCrossRulesAtTheirBoundaries) {
  // clang-format off
  const Boundary cases[] = {
      {"fire: Jupiter's karmic score 5 once fire added 2", RuleFireDominant, Admitted::kRussianFull,
       [](ChartState& s) {
         SetK(s, kJupiter, 3.000001), SetC(s, kJupiter, 1), SetF(s, kJupiter, 1), SetK(s, kMercury, 0.000001);
       },
       [](ChartState& s) { SetK(s, kJupiter, 3); }, {{Doc8, kFireIdeaText}}, {}},
      {"water: Pluto at 65", RuleWaterDominant, Admitted::kRussianFull, WaterMystery,
       [](ChartState& s) { SetA(s, kPluto, 65); },
       {{Doc4, kWaterStrongText}, {Doc4, kWaterPersonText}, {Doc4, kWaterMysteryText}}, {}},
      {"water: Neptune at 65 ends at rule 2", RuleWaterDominant, Admitted::kRussianFull, WaterMystery,
       [](ChartState& s) { SetA(s, kNeptune, 65); },
       {{Doc4, kWaterStrongText}, {Doc4, kWaterPersonText}, {Doc4, kWaterMysteryText}},
       {{Doc4, kWaterStrongText}, {Doc4, kWaterPersonText}}},
      {"air: Mercury's karmic score 3 once air added 2", RuleAirDominant, Admitted::kRussianFull, AirActivity,
       [](ChartState& s) { SetK(s, kMercury, 1); }, {{Doc3, kAirActivityText}, {Doc3, kAirPrismText}}, {}},
      {"air: Venus at 90", RuleAirDominant, Admitted::kRussianFull, AirActivity,
       [](ChartState& s) { SetA(s, kVenus, 90); }, {{Doc3, kAirActivityText}, {Doc3, kAirPrismText}}, {}},
      {"earth: Mercury's karmic score 4 once earth took 2", RuleEarthDominant, Admitted::kRussianFull,
       [](ChartState& s) {
         SetC(s, kSaturn, 1), SetA(s, kSaturn, 50), SetA(s, kMercury, 49), SetK(s, kMercury, 6.000001);
       },
       [](ChartState& s) { SetK(s, kMercury, 6); }, {{Doc9, kEarthActiveText}}, {}},
      {"fixed: Jupiter at 80", RuleFixedCross, Admitted::kRussianFull, JupiterInTaurusFirst,
       [](ChartState& s) { SetA(s, kJupiter, 80); }, {{Doc1, kFixedCrossText}}, {}},
      {"fixed: the Sun at the last point of Aries", RuleFixedCross, Admitted::kRussianFull, JupiterInTaurusFirst,
       [](ChartState& s) { s.BodyLongitude[kSun] = Cell(29.999999); }, {{Doc1, kFixedCrossText}}, {}},
      {"mutable: Mercury's karmic score once the cross added 2 equals Saturn's", RuleMutableCross,
       Admitted::kRussianFull,
       [](ChartState& s) {
         SetK(s, kSaturn, 1.999999), SetA(s, kMercury, 60), SetA(s, kNeptune, 59.999999), SetA(s, kVenus, 59);
       },
       [](ChartState& s) { SetK(s, kSaturn, 2); }, {{Doc1, kMutableCrossText}}, {}},
  };
  // clang-format on
  ExpectAtTheirBoundaries(cases);
}

// The node step of the fixed and mutable crosses, past their gate only.
TEST(StructureRulesTest, TheCrossNodeStepsAtTheEdgesOfTheirSigns) {
  struct Case {
    const char* name;
    Routine routine;
    double rahu, ketu;
    double rahu_change, ketu_change;  // in a Russian full report
  };
  // clang-format off
  const Case cases[] = {
      {"fixed: Rahu at 30 (Taurus), Ketu just before it", RuleFixedCross, 30, 29.999999, 1, 0},
      {"fixed: Rahu in Pisces, Ketu at 300 (Aquarius)", RuleFixedCross, 330, 300, 0, 1},
      {"mutable: Rahu at 60 (Gemini), Ketu just before it", RuleMutableCross, 60, 59.999999, 1, 0},
      {"mutable: Rahu in Pisces, Ketu at 360 (Aries)", RuleMutableCross, 330, 360, 1, 0},
  };
  // clang-format on
  for (const Case& c : cases) {
    for (int run = 0; run < 3; ++run) {
      SCOPED_TRACE(std::string(c.name) + (run == 0 ? ", Russian full" : run == 1 ? ", express" : ", English"));
      StructureFixture f;
      if (run == 1) f.Express();
      if (run == 2) f.English();
      f.Place({{kRahu, c.rahu}, {kKetu, c.ketu}});
      c.routine(f.state, f.chapters);
      EXPECT_EQ(f.K(kRahu), run == 0 ? c.rahu_change : 0);
      EXPECT_EQ(f.K(kKetu), run == 0 ? c.ketu_change : 0);
    }
  }
}

void Childhood(ChartState& s) { Mark(s, {kSun}, "POR"), SetA(s, kRara, 50), SetA(s, kSun, 49.999999); }
void Southern(ChartState& s) {
  Mark(s, {kSun}, "DOB");
  SetA(s, kJupiter, 65.000001), SetA(s, kMars, 70.000001), SetA(s, kPluto, 70.000001), SetK(s, kJupiter, 6.500001);
  s.ZoneTally1 = Cell(2.0), s.ZoneTally2 = Cell(1.0);
  SetA(s, kSun, 85.000001), s.ElementTallyFire = Cell(4.000001), s.ElementTallyEarth = Cell(4.0);
}
void TheEnd(ChartState& s) {
  s.AnaretaBody = Cell(int16_t{7});
  SetA(s, kSaturn, 60), SetA(s, kJupiter, 59.999999), SetC(s, kSaturn, 0.000001), SetA(s, kSun, 59.999999);
}
void Wisdom(ChartState& s) {
  Mark(s, {kSaturn, kMercury, kSun}, "DOB");
  SetA(s, kSaturn, 75.000001), SetA(s, kUranus, 40.000001), SetA(s, kNeptune, 40.000001);
  SetA(s, kVenus, 75), SetA(s, kMercury, 75);
}

void Loner(ChartState& s) {
  SetA(s, kChiron, 26), SetA(s, kSaturn, 50.000001), SetA(s, kVenus, 50), SetK(s, kSaturn, 0.000001);
  Mark(s, {kJupiter, kSaturn}, "POR");
}
void Hoard(ChartState& s) {
  SetK(s, kLilith, 0.000001), SetA(s, kSaturn, 99.000001);
  s.ElementTallyEarth = Cell(4.000001), s.ElementTallyFire = Cell(4.0);
}
void YouthCycles(ChartState& s) {
  SetK(s, kVenus, -0.000001), SetA(s, kVenus, 90.000001), SetU(s, kJupiter, 8.000001);
  SetU(s, kSun, 9.000001), SetK(s, kSun, -0.000001), SetK(s, kJupiter, -0.000001);
}
void MaturitySyndrome(ChartState& s) {
  Mark(s, {kSun, kJupiter}, "POR"), SetU(s, kRahu, 9.000001), SetU(s, kSun, 2.000001), SetF(s, kChiron, 2);
  SetU(s, kMars, 9.000001), SetC(s, kJupiter, 0.000001);
}
void Pessimism(ChartState& s) {
  TheEnd(s), Mark(s, {kJupiter}, "POR");
  SetK(s, kLilith, 0.000001), SetK(s, kSaturn, -0.000001), SetK(s, kJupiter, -0.000001);
}

TEST(StructureRulesTest, HemisphereAndQuadrantRulesAtTheirBoundaries) {
  // clang-format off
  const Boundary cases[] = {
      {"east: Chiron at 25", RuleEasternHemisphere, Admitted::kRussianFull,
       [](ChartState& s) { SetA(s, kChiron, 25.000001); }, [](ChartState& s) { SetA(s, kChiron, 25); },
       {{Doc1, kEastText}}, {}},
      {"east: Saturn's karmic score equal to Mercury's", RuleEasternHemisphere, Admitted::kRussianFull, Loner,
       [](ChartState& s) { SetK(s, kSaturn, 0); }, {{Doc1, kEastText}, {Doc1, kLonerText}}, {{Doc1, kEastText}}},
      {"east: the loner not reached without the eastern sentence", RuleEasternHemisphere, Admitted::kRussianFull, Loner,
       [](ChartState& s) { SetA(s, kChiron, 25); }, {{Doc1, kEastText}, {Doc1, kLonerText}}, {}},
      {"south: Jupiter at 65", RuleSouthernHemisphere, Admitted::kRussian, Southern,
       [](ChartState& s) { SetA(s, kJupiter, 65); }, {{Doc10, kSouthPotentialText}, {Doc4, kLifeSumText}}, {}},
      {"south: equal zone counters", RuleSouthernHemisphere, Admitted::kRussian, Southern,
       [](ChartState& s) { s.ZoneTally1 = Cell(1.0); }, {{Doc10, kSouthPotentialText}, {Doc4, kLifeSumText}}, {}},
      {"south: the Sun at 85", RuleSouthernHemisphere, Admitted::kRussian, Southern,
       [](ChartState& s) { SetA(s, kSun, 85); }, {{Doc10, kSouthPotentialText}, {Doc4, kLifeSumText}},
       {{Doc10, kSouthPotentialText}}},
      {"south: equal fire and earth tallies", RuleSouthernHemisphere, Admitted::kRussian, Southern,
       [](ChartState& s) { s.ElementTallyFire = Cell(4.0); }, {{Doc10, kSouthPotentialText}, {Doc4, kLifeSumText}},
       {{Doc10, kSouthPotentialText}}},
      {"north: Saturn at 99", RuleNorthernHemisphere, Admitted::kRussianFull, Hoard,
       [](ChartState& s) { SetA(s, kSaturn, 99); }, {{Doc4, kHoardText}}, {}},
      {"north: equal earth and fire tallies", RuleNorthernHemisphere, Admitted::kRussianFull, Hoard,
       [](ChartState& s) { s.ElementTallyEarth = Cell(4.0); }, {{Doc4, kHoardText}}, {}},
      {"childhood: Neptune at 65", RuleQuadrantChildhood, Admitted::kRussianFull,
       [](ChartState& s) { Childhood(s), SetA(s, kNeptune, 65.000001); },
       [](ChartState& s) { SetA(s, kNeptune, 65); }, {{Doc1, kThinkingHeading}, {Doc1, kChildThinkingText}}, {}},
      {"childhood: the Rara equal to the Sun", RuleQuadrantChildhood, Admitted::kRussianFull,
       [](ChartState& s) { Childhood(s), SetA(s, kNeptune, 65.000001); },
       [](ChartState& s) { SetA(s, kSun, 50); }, {{Doc1, kThinkingHeading}, {Doc1, kChildThinkingText}}, {}},
      {"childhood: Saturn's unfavourable total 7", RuleQuadrantChildhood, Admitted::kRussianFull,
       [](ChartState& s) { Mark(s, {kUranus}, "POR"), SetU(s, kMars, 9.000001), SetU(s, kSaturn, 7.000001); },
       [](ChartState& s) { SetU(s, kSaturn, 7); }, {{Doc1, kChildhoodFullText}}, {}},
      {"youth: Venus at 90", RuleQuadrantYouth, Admitted::kRussianFull, YouthCycles,
       [](ChartState& s) { SetA(s, kVenus, 90); }, {{Doc1, kYouthCyclesText}, {Doc1, kYouthBefore42Text}}, {}},
      {"youth: Jupiter's karmic score 0", RuleQuadrantYouth, Admitted::kRussianFull, YouthCycles,
       [](ChartState& s) { SetK(s, kJupiter, 0); }, {{Doc1, kYouthCyclesText}, {Doc1, kYouthBefore42Text}}, {}},
      {"maturity: the Sun's karmic score 0", RuleQuadrantMaturity, Admitted::kRussianFull,
       [](ChartState& s) { SetU(s, kSun, 7.000001), SetU(s, kMercury, 8.000001), SetK(s, kSun, -0.000001); },
       [](ChartState& s) { SetK(s, kSun, 0); }, {{Doc12, kEgoismText}}, {}},
      {"maturity: Saturn's favourable total 7, whatever rule 9 does", RuleQuadrantMaturity, Admitted::kRussianFull,
       [](ChartState& s) { SetF(s, kSaturn, 7.000001); }, [](ChartState& s) { SetF(s, kSaturn, 7); },
       {{Doc1, kMaturityText}}, {}},
      {"maturity: Rahu's unfavourable total 9", RuleQuadrantMaturity, Admitted::kRussianFull, MaturitySyndrome,
       [](ChartState& s) { SetU(s, kRahu, 9); }, {{Doc1, kMaturitySyndromeText}}, {}},
      {"maturity: the Sun's unfavourable total equal to Chiron's favourable", RuleQuadrantMaturity,
       Admitted::kRussianFull, MaturitySyndrome,
       [](ChartState& s) { SetU(s, kSun, 2); }, {{Doc1, kMaturitySyndromeText}}, {}},
      {"old age: Saturn equal to the Sun", RuleQuadrantOldAge, Admitted::kRussianFull, TheEnd,
       [](ChartState& s) { SetA(s, kSun, 60); }, {{Doc1, kEndText}}, {}},
      {"old age: the anareta Uranus, not Saturn", RuleQuadrantOldAge, Admitted::kRussianFull, TheEnd,
       [](ChartState& s) { s.AnaretaBody = Cell(int16_t{8}); }, {{Doc1, kEndText}}, {}},
      {"old age: Jupiter's karmic score 0 after the end", RuleQuadrantOldAge, Admitted::kRussianFull, Pessimism,
       [](ChartState& s) { SetK(s, kJupiter, 0); }, {{Doc1, kEndText}, {Doc1, kPessimismText}}, {{Doc1, kEndText}}},
      {"old age: pessimism not reached without the end", RuleQuadrantOldAge, Admitted::kRussianFull, Pessimism,
       [](ChartState& s) { SetC(s, kSaturn, 0); }, {{Doc1, kEndText}, {Doc1, kPessimismText}}, {}},
      {"old age: Saturn at 75", RuleQuadrantOldAge, Admitted::kRussianFull, Wisdom,
       [](ChartState& s) { SetA(s, kSaturn, 75); }, {{Doc1, kWisdomText}, {Doc1, kEarlyWisdomText}}, {}},
      {"old age: Neptune at 40", RuleQuadrantOldAge, Admitted::kRussianFull, Wisdom,
       [](ChartState& s) { SetA(s, kNeptune, 40); }, {{Doc1, kWisdomText}, {Doc1, kEarlyWisdomText}},
       {{Doc1, kEarlyWisdomText}}},
      {"old age: Saturn equal to Mercury", RuleQuadrantOldAge, Admitted::kRussianFull, Wisdom,
       [](ChartState& s) { SetA(s, kMercury, 75.000001); }, {{Doc1, kWisdomText}, {Doc1, kEarlyWisdomText}},
       {{Doc1, kWisdomText}}},
      {"old age: the Sun not kind", RuleQuadrantOldAge, Admitted::kRussianFull, Wisdom,
       [](ChartState& s) { Mark(s, {kSun}, "POR"); }, {{Doc1, kWisdomText}, {Doc1, kEarlyWisdomText}},
       {{Doc1, kWisdomText}}},
      {"old age: Mercury not kind skips both", RuleQuadrantOldAge, Admitted::kRussianFull, Wisdom,
       [](ChartState& s) { Mark(s, {kMercury}, "POR"); }, {{Doc1, kWisdomText}, {Doc1, kEarlyWisdomText}}, {}},
  };
  // clang-format on
  ExpectAtTheirBoundaries(cases);
}

void EmotionInCancer(ChartState& s) {
  ConcentratedEmotion(s);
  s.BodyLongitude[kRara] = Cell(90.0);
}
void OutsideImpulse(ChartState& s) {
  s.LoopJ = 4;
  SetC(s, kPluto, 9.000001), SetA(s, kSaturn, 44.999999), SetA(s, kMars, 44.999999);
}

void ContradictoryInTaurus(ChartState& s) {
  s.LoopJ = 2, s.LoopI = 7, Mark(s, {kSun}, "POR"), SetU(s, kSaturn, 13.000001), SetC(s, kVenus, -3.999999);
  SetA(s, kPluto, 50), SetA(s, kRara, 49.999999), SetA(s, kChiron, 15.000001);
}
void AlchemyInAries(ChartState& s) {
  s.LoopJ = 1, s.LoopI = 1, SetC(s, kPluto, 5.000001), SetA(s, kPluto, 70.000001);
  SetA(s, kUranus, 55.000001);
}
void Circumstances(ChartState& s) {
  OutsideImpulse(s), SetA(s, kNeptune, 49.999999), SetA(s, kSun, 1.000001), SetA(s, kVenus, 1);
}

TEST(StructureRulesTest, SignConcentrationRulesAtTheirBoundaries) {
  // clang-format off
  const Boundary cases[] = {
      {"three in Scorpio: Chiron's unfavourable total 8", RuleSignConcentration, Admitted::kRussianFull,
       [](ChartState& s) { s.LoopJ = 8, s.LoopI = 7, SetU(s, kChiron, 8.000001); },
       [](ChartState& s) { SetU(s, kChiron, 8); }, {{Doc7, kPeaceBalanceText}}, {}},
      {"three in Sagittarius", RuleSignConcentration, Admitted::kRussianFull,
       [](ChartState& s) { s.LoopJ = 8, s.LoopI = 7, SetU(s, kChiron, 8.000001); },
       [](ChartState& s) { s.LoopJ = 9; }, {{Doc7, kPeaceBalanceText}}, {}},
      {"three in Taurus: Venus's cosmic score once Taurus added 4 equals Mercury's", RuleSignConcentration,
       Admitted::kRussianFull, ContradictoryInTaurus,
       [](ChartState& s) { SetC(s, kVenus, -4); }, {{Doc1, kContradictoryText}}, {}},
      {"three in Taurus: Chiron at 15", RuleSignConcentration, Admitted::kRussianFull, ContradictoryInTaurus,
       [](ChartState& s) { SetA(s, kChiron, 15); }, {{Doc1, kContradictoryText}}, {}},
      {"three in Leo: Saturn at 85", RuleSignConcentration, Admitted::kRussianFull,
       [](ChartState& s) { s.LoopJ = 5, s.LoopI = 1, SetA(s, kSaturn, 85.000001), SetA(s, kPluto, 70.000001); },
       [](ChartState& s) { SetA(s, kSaturn, 85); }, {{Doc1, kConcentratedLifeText}}, {}},
      {"three in Leo: Jupiter at 80", RuleSignConcentration, Admitted::kRussianFull,
       [](ChartState& s) { s.LoopJ = 5, s.LoopI = 1, Mark(s, {kSaturn, kSun}, "DOB"), SetA(s, kJupiter, 80.000001); },
       [](ChartState& s) { SetA(s, kJupiter, 80); }, {{Doc1, kWholePersonText}}, {}},
      {"three in Aries: Pluto's cosmic score 9 once Aries added 4", RuleSignConcentration, Admitted::kRussianFull,
       AlchemyInAries,
       [](ChartState& s) { SetC(s, kPluto, 5); }, {{Doc12, kAlchemyText}}, {}},
      {"three in Aries: Uranus at 55", RuleSignConcentration, Admitted::kRussianFull, AlchemyInAries,
       [](ChartState& s) { SetA(s, kUranus, 55); }, {{Doc12, kAlchemyText}}, {}},
      {"Rahu brings Leo to three; Chiron would not", RuleSignConcentration, Admitted::kRussianFull,
       [](ChartState& s) { s.LoopJ = 5, s.LoopI = kRahu; }, [](ChartState& s) { s.LoopI = kChiron; },
       {{Doc1, kRealisationText}}, {}},
      {"Ketu brings Leo to three; Selena would not", RuleSignConcentration, Admitted::kRussianFull,
       [](ChartState& s) { s.LoopJ = 5, s.LoopI = kKetu; }, [](ChartState& s) { s.LoopI = kSelena; },
       {{Doc1, kRealisationText}}, {}},
      {"three in Pisces; in Aquarius none", RuleSignConcentration, Admitted::kRussianFull,
       [](ChartState& s) { s.LoopJ = 12, s.LoopI = 1; }, [](ChartState& s) { s.LoopJ = 11; },
       {{Doc1, kRealisationText}}, {}},
      {"many in Cancer: the Rara at the first point of Cancer, then at the last of Gemini",
       RuleSignConcentrationLarge, Admitted::kRussianFull, EmotionInCancer,
       [](ChartState& s) { s.BodyLongitude[kRara] = Cell(89.999999); },
       {{Doc1, kEmotionText}, {Doc1, kEmotionOtherText}, {Doc1, kDeceivedText}}, {}},
      {"many in Cancer: Venus's cosmic score equal to Mercury's", RuleSignConcentrationLarge, Admitted::kRussianFull,
       [](ChartState& s) { EmotionInCancer(s), SetC(s, kVenus, 0.000001), SetC(s, kMercury, 0); },
       [](ChartState& s) { SetC(s, kVenus, 0); },
       {{Doc1, kEmotionText}, {Doc1, kEmotionOtherText}, {Doc1, kDeceivedText}}, {}},
      {"many in Cancer, a woman: Mercury equal to the Rara", RuleSignConcentrationLarge, Admitted::kRussianFull,
       [](ChartState& s) { EmotionInCancer(s), s.Sex = Cell(int16_t{2}), SetA(s, kMercury, 44.999999); },
       [](ChartState& s) { SetA(s, kMercury, 45); },
       {{Doc1, kEmotionText}, {Doc1, kEmotionFemaleText}, {Doc1, kDeceivedText}}, {}},
      {"many in Cancer: Saturn at 50 after the emotional nature", RuleSignConcentrationLarge,
       Admitted::kRussianFull,
       [](ChartState& s) { EmotionInCancer(s), Mark(s, {kRara}, "POR"), SetA(s, kSaturn, 49.999999); },
       [](ChartState& s) { SetA(s, kSaturn, 50); },
       {{Doc1, kEmotionText}, {Doc1, kEmotionOtherText}, {Doc1, kDeceivedText}, {Doc1, kDriftText}},
       {{Doc1, kEmotionText}, {Doc1, kEmotionOtherText}, {Doc1, kDeceivedText}}},
      {"many in Cancer: Mars at 45", RuleSignConcentrationLarge, Admitted::kRussianFull, OutsideImpulse,
       [](ChartState& s) { SetA(s, kMars, 45); }, {{Doc1, kOutsideImpulseText}}, {}},
      {"many in Cancer: Pluto's cosmic score 9", RuleSignConcentrationLarge, Admitted::kRussianFull, OutsideImpulse,
       [](ChartState& s) { SetC(s, kPluto, 9); }, {{Doc1, kOutsideImpulseText}}, {}},
      {"many in Cancer: the Sun at the first point of Cancer", RuleSignConcentrationLarge, Admitted::kRussianFull,
       [](ChartState& s) { OutsideImpulse(s), s.BodyLongitude[kSun] = Cell(89.999999); },
       [](ChartState& s) { s.BodyLongitude[kSun] = Cell(90.0); }, {{Doc1, kOutsideImpulseText}}, {}},
      {"many in Cancer: Neptune at 50 after the outside impulse", RuleSignConcentrationLarge,
       Admitted::kRussianFull, Circumstances,
       [](ChartState& s) { SetA(s, kNeptune, 50); }, {{Doc1, kOutsideImpulseText}, {Doc1, kCircumstancesText}},
       {{Doc1, kOutsideImpulseText}}},
      {"many in Cancer: the Sun equal to Venus after the outside impulse", RuleSignConcentrationLarge,
       Admitted::kRussianFull, Circumstances,
       [](ChartState& s) { SetA(s, kSun, 1); }, {{Doc1, kOutsideImpulseText}, {Doc1, kCircumstancesText}},
       {{Doc1, kOutsideImpulseText}}},
      {"many in Cancer: Mars's unfavourable total 9", RuleSignConcentrationLarge, Admitted::kRussianFull,
       [](ChartState& s) {
         s.LoopJ = 4, Mark(s, {kUranus}, "POR"), SetU(s, kMars, 9.000001), SetC(s, kVenus, 0.000001);
         SetA(s, kNeptune, 0.000001);
       },
       [](ChartState& s) { SetU(s, kMars, 9); }, {{Doc1, kOftenContradictoryText}}, {}},
      {"many in Cancer: the Rara at 99", RuleSignConcentrationLarge, Admitted::kRussianFull,
       [](ChartState& s) {
         s.LoopJ = 4, Mark(s, {kRara, kSun, kNeptune}, "POR"), SetA(s, kRara, 99.000001);
         SetA(s, kNeptune, 9.000001), SetC(s, kSun, 0.000001);
       },
       [](ChartState& s) { SetA(s, kRara, 99); }, {{Doc1, kUnreliableText}}, {}},
  };
  // clang-format on
  ExpectAtTheirBoundaries(cases);
}

// Venus and Mars both within a degree of the doriphory Mercury: the loop
// writes the duality for Venus, the first of them, and stops.
TEST(StructureRulesTest, TheDualitySentenceOnlyForTheFirstCloseBody) {
  StructureFixture f;
  f.PlaceAll(200);
  f.Place({{kSun, 100}, {kMercury, 88}, {kVenus, 87.5}, {kMars, 87.2}});
  SetA(f.state, kMercury, 91);
  f.driver.FindSolarLeaders();
  EXPECT_EQ(f.state.WorkIndex, kMercury);
  EXPECT_EQ(f.Lines(Chapter::Doc1), Texts{std::string(kDualityText)});
  EXPECT_EQ(f.state.CosmogramFlag2.Number(), 2);
}

// The driver's own sentences, each run as the driver runs it: rule 13 with
// rule 12, 15 with 14, 17 with 16.
Call DriverSentences(int first, int last) {
  return [first, last](ChartState& s, ChapterWriter& chapters) {
    RuleNumber from, to;
    from.number = static_cast<int16_t>(first);
    to.number = static_cast<int16_t>(last);
    RuleCall(s, chapters).Run(CosmogramDriverRules(), from, to);
  };
}
// Mercury the doriphory, d degrees behind the Sun at 200.
void Doriphory(ChartState& s, double d) {
  s.BodyLongitude[kSun] = Cell(200.0);
  s.BodyLongitude[kMercury] = Cell(200 - d);
  s.WorkIndex = kMercury;
}
// Mercury the doriphory in Gemini, the Sun in Cancer, Venus just under a
// degree behind Mercury.
void Duality(ChartState& s) {
  s.BodyLongitude[kSun] = Cell(100.0);
  s.BodyLongitude[kMercury] = Cell(88.0);
  s.BodyLongitude[kVenus] = Cell(87.000001);
  s.WorkIndex = kMercury, s.LoopI = kVenus;
  SetA(s, kMercury, 90.000001);
  s.BodyElement[kMercury] = Cell(3.0), s.BodyElement[kVenus] = Cell(4.0);
}
void Speech(ChartState& s) {
  Doriphory(s, 0.300001);
  Mark(s, {kSun, kSaturn, kMercury}, "POR"), SetK(s, kPluto, 9.999999), SetK(s, kMercury, -4.000001);
}
void BlockedEnergy(ChartState& s) {
  s.WorkIndex = kMercury;
  SetU(s, kMercury, 13.000001), SetU(s, kSaturn, 13.000001), SetC(s, kSun, -3.000001), SetK(s, kVenus, -0.000001);
}
void LowPath(ChartState& s) {
  BlockedEnergy(s);
  SetK(s, kLilith, 0.000001), SetC(s, kLilith, 9.000001), SetA(s, kLilith, 26.000001), SetU(s, kSun, 9.000001);
}

void WeakFire(ChartState& s) {
  SetA(s, kMars, 39.999999), s.ZoneTally2 = Cell(1.0), SetA(s, kPluto, 49.999999), SetC(s, kMars, -4.000001);
  SetK(s, kSaturn, 0.000001), SetA(s, kSaturn, 40);
}
void LateCreativity(ChartState& s) {
  Doriphory(s, 60.000001), SetA(s, kSaturn, 0.000001), s.ElementTallyWater = Cell(0.999999);
}

TEST(StructureRulesTest, TheDriversOwnSentencesAtTheirBoundaries) {
  // clang-format off
  const Boundary cases[] = {
      {"weakest fire: Mars's cosmic score -4", DriverSentences(1, 1), Admitted::kRussian, WeakFire,
       [](ChartState& s) { SetC(s, kMars, -4); }, {{Doc1, kWeakFireText}}, {}},
      {"weakest fire: equal zone counters", DriverSentences(1, 1), Admitted::kRussian, WeakFire,
       [](ChartState& s) { s.ZoneTally1 = Cell(1.0); }, {{Doc1, kWeakFireText}}, {}},
      {"weakest water: the Rara equal to Saturn", DriverSentences(2, 2), Admitted::kRussian,
       [](ChartState& s) { Mark(s, {kVenus, kRara}, "POR"), SetA(s, kSaturn, 50), SetA(s, kRara, 49.999999); },
       [](ChartState& s) { SetA(s, kRara, 50); }, {{Doc4, kWeakWaterText}}, {}},
      {"weakest air: Mercury at 50", DriverSentences(3, 3), Admitted::kRussian,
       [](ChartState& s) { SetA(s, kMercury, 49.999999), SetA(s, kSaturn, 50); },
       [](ChartState& s) { SetA(s, kMercury, 50); }, {{Doc3, kWeakAirText}}, {}},
      {"weakest earth: Saturn's karmic score -4", DriverSentences(4, 4), Admitted::kRussian,
       [](ChartState& s) { SetA(s, kSaturn, 44.999999), Mark(s, {kSaturn}, "POR"), SetK(s, kSaturn, -4.000001); },
       [](ChartState& s) { SetK(s, kSaturn, -4); }, {{Doc1, kWeakEarthText}}, {}},
      {"south over north by exactly 1.5", DriverSentences(5, 5), Admitted::kRussianFull,
       [](ChartState& s) { s.YangSum = Cell(1.500001), s.YinSum = Cell(1.0); },
       [](ChartState& s) { s.YangSum = Cell(1.5); }, {{Doc11, kSouthText}}, {}},
      {"Proserpina in Taurus", DriverSentences(6, 6), Admitted::kRussianFull,
       [](ChartState& s) { s.LoopJ = 3, SetF(s, kSaturn, 9.000001); }, [](ChartState& s) { s.LoopJ = 2; },
       {{Doc1, kConcentrationText}}, {}},
      {"Saturn's favourable total 9", DriverSentences(6, 6), Admitted::kRussianFull,
       [](ChartState& s) { s.LoopJ = 3, SetF(s, kSaturn, 9.000001); }, [](ChartState& s) { SetF(s, kSaturn, 9); },
       {{Doc1, kConcentrationText}}, {}},
      {"the doriphory 0.3 degrees behind, close", DriverSentences(7, 7), Admitted::kRussianFull,
       [](ChartState& s) { Doriphory(s, 0.299999), SetK(s, kMercury, 4.000001); },
       [](ChartState& s) { Doriphory(s, 0.3); }, {{Doc5, kCloseDoriphoryText}}, {}},
      {"Mercury's karmic score 4", DriverSentences(7, 7), Admitted::kRussianFull,
       [](ChartState& s) { Doriphory(s, 0.299999), SetK(s, kMercury, 4.000001); },
       [](ChartState& s) { SetK(s, kMercury, 4); }, {{Doc5, kCloseDoriphoryText}}, {}},
      {"the doriphory 0.3 degrees behind, speech", DriverSentences(8, 8), Admitted::kRussian, Speech,
       [](ChartState& s) { Doriphory(s, 0.3); }, {{Doc3, kSpeechText}}, {}},
      {"the doriphory 3 degrees behind", DriverSentences(8, 8), Admitted::kRussian,
       [](ChartState& s) { Speech(s), Doriphory(s, 2.999999); }, [](ChartState& s) { Doriphory(s, 3); },
       {{Doc3, kSpeechText}}, {}},
      {"Pluto's karmic score 10", DriverSentences(8, 8), Admitted::kRussian, Speech,
       [](ChartState& s) { SetK(s, kPluto, 10); }, {{Doc3, kSpeechText}}, {}},
      {"Venus the doriphory", DriverSentences(8, 8), Admitted::kRussian, Speech,
       [](ChartState& s) { s.BodyLongitude[kVenus] = s.BodyLongitude[kMercury], s.WorkIndex = kVenus; },
       {{Doc3, kSpeechText}}, {}},
      {"the doriphory 3 degrees behind, early", DriverSentences(11, 11), Admitted::kRussian,
       [](ChartState& s) { Doriphory(s, 3.000001), SetA(s, kVenus, 99.000001); },
       [](ChartState& s) { Doriphory(s, 3); }, {{Doc5, kEarlyCreativityText}}, {}},
      {"the doriphory 60 degrees behind", DriverSentences(9, 9), Admitted::kRussian, LateCreativity,
       [](ChartState& s) { Doriphory(s, 60); }, {{Doc5, kLateCreativityText}}, {}},
      {"a water tally of 1", DriverSentences(9, 9), Admitted::kRussian, LateCreativity,
       [](ChartState& s) { s.ElementTallyWater = Cell(1.0); }, {{Doc5, kLateCreativityText}}, {}},
      {"the doriphory 170 degrees behind", DriverSentences(10, 10), Admitted::kRussian,
       [](ChartState& s) { Doriphory(s, 170.000001), SetU(s, kNeptune, 13.000001); },
       [](ChartState& s) { Doriphory(s, 170); }, {{Doc5, kFalseSearchText}}, {}},
      {"the doriphory 28 degrees behind", DriverSentences(11, 11), Admitted::kRussian,
       [](ChartState& s) { Doriphory(s, 27.999999), SetA(s, kVenus, 99.000001); },
       [](ChartState& s) { Doriphory(s, 28); }, {{Doc5, kEarlyCreativityText}}, {}},
      {"Venus at 99", DriverSentences(11, 11), Admitted::kRussian,
       [](ChartState& s) { Doriphory(s, 27.999999), SetA(s, kVenus, 99.000001); },
       [](ChartState& s) { SetA(s, kVenus, 99); }, {{Doc5, kEarlyCreativityText}}, {}},
      {"Uranus at 50", DriverSentences(12, 13), Admitted::kRussian,
       [](ChartState& s) { Doriphory(s, 90.000001), SetA(s, kUranus, 50.000001); },
       [](ChartState& s) { SetA(s, kUranus, 50); }, {{Doc9, kLifelongSearchText}}, {}},
      {"the doriphory 90 degrees behind", DriverSentences(12, 13), Admitted::kRussian,
       [](ChartState& s) { Doriphory(s, 90.000001), SetA(s, kUranus, 50.000001); },
       [](ChartState& s) { Doriphory(s, 90); }, {{Doc9, kLifelongSearchText}}, {}},
      {"Neptune's unfavourable total 18 after the lifelong search", DriverSentences(12, 13), Admitted::kRussian,
       [](ChartState& s) {
         Doriphory(s, 90.000001), SetA(s, kUranus, 50.000001);
         SetU(s, kPluto, 13.000001), Mark(s, {kRara}, "POR"), SetU(s, kNeptune, 18.000001);
       },
       [](ChartState& s) { SetU(s, kNeptune, 18); }, {{Doc9, kLifelongSearchText}, {Doc12, kSevereErrorsText}},
       {{Doc9, kLifelongSearchText}}},
      {"a body a degree from the doriphory", DriverSentences(14, 15), Admitted::kRussianFull, Duality,
       [](ChartState& s) { s.BodyLongitude[kVenus] = Cell(87.0); }, {{Doc1, kDualityText}}, {}},
      {"Mercury at 90", DriverSentences(14, 15), Admitted::kRussianFull, Duality,
       [](ChartState& s) { SetA(s, kMercury, 90); }, {{Doc1, kDualityText}}, {}},
      {"the doriphory across 0 degrees from the body", DriverSentences(14, 15), Admitted::kRussianFull,
       [](ChartState& s) {
         Duality(s);
         s.BodyLongitude[kSun] = Cell(10.0), s.BodyLongitude[kMercury] = Cell(359.5);
         s.BodyLongitude[kVenus] = Cell(0.499999);
       },
       [](ChartState& s) { s.BodyLongitude[kVenus] = Cell(0.5); }, {{Doc1, kDualityText}}, {}},
      {"the doriphory in the Sun's sign", DriverSentences(14, 15), Admitted::kRussianFull, Duality,
       [](ChartState& s) { s.BodyLongitude[kSun] = Cell(89.0); }, {{Doc1, kDualityText}}, {}},
      {"Neptune's karmic score -5 after the duality", DriverSentences(14, 15), Admitted::kRussianFull,
       [](ChartState& s) { Duality(s), SetK(s, kNeptune, -5.000001); }, [](ChartState& s) { SetK(s, kNeptune, -5); },
       {{Doc1, kDualityText}, {Doc5, kCreativeBreakText}}, {{Doc1, kDualityText}}},
      {"the body of the doriphory's element", DriverSentences(14, 15), Admitted::kRussianFull,
       [](ChartState& s) { Duality(s), SetK(s, kNeptune, -5.000001); },
       [](ChartState& s) { s.BodyElement[kVenus] = Cell(3.0); }, {{Doc1, kDualityText}, {Doc5, kCreativeBreakText}},
       {{Doc1, kDualityText}}},
      {"the Sun's cosmic score -3", DriverSentences(16, 17), Admitted::kRussian, BlockedEnergy,
       [](ChartState& s) { SetC(s, kSun, -3); }, {{Doc5, kBlockedEnergyText}}, {}},
      {"the doriphory's unfavourable total 13", DriverSentences(16, 17), Admitted::kRussian, BlockedEnergy,
       [](ChartState& s) { SetU(s, kMercury, 13); }, {{Doc5, kBlockedEnergyText}}, {}},
      {"Lilith at 26 after the blocked energy", DriverSentences(16, 17), Admitted::kRussian, LowPath,
       [](ChartState& s) { SetA(s, kLilith, 26); }, {{Doc5, kBlockedEnergyText}, {Doc5, kLowPathText}},
       {{Doc5, kBlockedEnergyText}}},
      {"Lilith's cosmic score 9 after the blocked energy", DriverSentences(16, 17), Admitted::kRussian, LowPath,
       [](ChartState& s) { SetC(s, kLilith, 9); }, {{Doc5, kBlockedEnergyText}, {Doc5, kLowPathText}},
       {{Doc5, kBlockedEnergyText}}},
      {"the low path not reached without the blocked energy", DriverSentences(16, 17), Admitted::kRussian, LowPath,
       [](ChartState& s) { SetK(s, kVenus, 0); }, {{Doc5, kBlockedEnergyText}, {Doc5, kLowPathText}}, {}},
  };
  // clang-format on
  ExpectAtTheirBoundaries(cases);
}

// The adjusters, and the score steps the rule routines take before their
// gates, change alike in every run. Changes in body order 1..16.
template <Routine routine>
void WithoutChapters(ChartState& s) {
  RecordedChapters chapters;
  routine(s, chapters);
}

TEST(StructureRulesTest, EveryScoreChangeBodyByBodyAndAtItsEdgesInEveryRun) {
  using Changes = std::array<double, 16>;
  struct Case {
    const char* name;
    void (*routine)(ChartState&);
    Prepare setup;
    Changes changes;
    double (StructureFixture::*score)(int) const = &StructureFixture::K;
  };
  auto concentrated = [](int sign) { return [sign](ChartState& s) { s.LoopJ = sign, s.LoopI = 1; }; };
  constexpr auto kCosmic = &StructureFixture::C;
  auto nodes = [](double rahu, double ketu) {
    return [rahu, ketu](ChartState& s) {
      s.BodyLongitude[kRahu] = Cell(rahu);
      s.BodyLongitude[kKetu] = Cell(ketu);
    };
  };
  // WorkIndex the element code, WorkIndex2 the body at the longitude.
  auto in_element = [](int code, int body, double longitude) {
    return [=](ChartState& s) {
      const int elements[] = {1, 4, 3, 2};  // Aries fire, Taurus earth, Gemini air, Cancer water, ...
      for (int sign = 1; sign <= 12; ++sign) s.SignElement[sign] = Cell(double(elements[(sign - 1) % 4]));
      s.BodyLongitude[body] = Cell(longitude);
      s.WorkIndex = code, s.WorkIndex2 = body;
    };
  };
  //                 Sun  Rara Merc  Ven Mars  Jup  Sat  Ura  Nep  Plu  Chi Rahu Ketu  Sel  Lil  Pros
  // clang-format off
  const Case cases[] = {
      {"Selena at the first point of Leo, fire", ScoreBodyInElement, in_element(1, kSelena, 120),
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0}},
      {"Selena at the last point of Cancer, fire", ScoreBodyInElement, in_element(1, kSelena, 119.999999),
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"Lilith at the last point of Cancer, water", ScoreBodyInElement, in_element(2, kLilith, 119.999999),
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0}},
      {"Lilith at 360 (Aries), fire", ScoreBodyInElement, in_element(1, kLilith, 360),
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0}},
      {"yang elements", ScoreYangElements, nodes(0, 0),
       {1, -1, 0, -1, 1, 1, -1, 0, -1, -0.5, 0, 0, 0, 0, 0, -1}},
      {"yin elements", ScoreYinElements, nodes(0, 0),
       {-1, 1, -1, 1, -1, -1, 1, -1, 1, 0.5, -1, 0, 0, 0, 0, 1}},
      {"cardinal: Rahu at 90 (Cancer), Ketu just before it", RuleCardinalCross, nodes(90, 89.999999),
       {2, 0, 0, 0, 2, 2, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0}},
      {"cardinal: Rahu at 120 (Leo), Ketu at 270 (Capricorn)", RuleCardinalCross, nodes(120, 270),
       {2, 0, 0, 0, 2, 2, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0}},
      {"yang zone", ScoreYangZone, nodes(0, 0), {1, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"yin zone", ScoreYinZone, nodes(0, 0), {0, 1, 0, 1, 0, 0, 1, 0, 1, 0.5, 0, 0, 0, 0, 0, 1}},
      {"nodes in the yang zone: Rahu at 0, Ketu at 120", ScoreBodiesInZoneYang, nodes(0, 120),
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0}},
      {"nodes in the yang zone: Rahu just under 120, Ketu at 360", ScoreBodiesInZoneYang, nodes(119.999999, 360),
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0}},
      {"nodes in the yin zone: Rahu at 120, Ketu just under 240", ScoreBodiesInZoneYin, nodes(120, 239.999999),
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0}},
      {"nodes in the yin zone: Rahu just over 120, Ketu at 240", ScoreBodiesInZoneYin, nodes(120.000001, 240),
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0}},
      {"nodes in the neutral zone: Rahu at 240, Ketu just over it", ScoreBodiesInZoneDen, nodes(240, 240.000001),
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0}},
      {"nodes in the neutral zone: Rahu just under 360, Ketu at 360", ScoreBodiesInZoneDen, nodes(359.999999, 360),
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0}},
      {"yang bodies penalised", PenalizeYangBodies, nodes(0, 0), {-1, 0, 0, 0, -1, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"yin bodies penalised", PenalizeYinBodies, nodes(0, 0), {0, 0, 0, -1, 0, 0, -1, 0, 0, 0, 0, 0, 0, 0, 0, -1}},
      {"neutral bodies penalised", PenalizeDenBodies, nodes(0, 0),
       {0, 0, -1, 0, 0, 0, 0, -1, 0, 0, -1, 0, 0, 0, 0, 0}},
      {"western hemisphere", RuleWesternHemisphere, nodes(0, 0),
       {-0.5, 0.5, -0.5, 0.5, -0.5, -0.5, 0.5, -0.5, 0.5, 0.5, -0.5, 0, 0, 0, 0, 0.5}},
      {"yang quadrants", ScoreQuadrantsYang, nodes(0, 0),
       {0.5, -0.5, 0.5, -0.5, 0.5, 0.5, -0.5, 1, 0, 0, 0.5, 0, 0, 0, 0, -0.5}},
      {"yin quadrants", ScoreQuadrantsYin, nodes(0, 0),
       {-0.5, 0.5, -0.5, 0.5, -0.5, -0.5, 0.5, -0.5, 0, 0.5, 0, 0, 0, 0, 0, 1}},
      {"fire dominant", WithoutChapters<RuleFireDominant>, nodes(0, 0),
       {2, -2, 0, 0, 2, 2, 0, 0, -2, -1, 0, 0, 0, 0, 0, 0}},
      {"water dominant", WithoutChapters<RuleWaterDominant>, nodes(0, 0),
       {-2, 2, 0, 0, -2, -2, 0, 0, 2, 1, 0, 0, 0, 0, 0, 0}},
      {"air dominant", WithoutChapters<RuleAirDominant>, nodes(0, 0),
       {0, 0, 2, -2, 0, 0, -2, 2, 0, 0, 2, 0, 0, 0, 0, -2}},
      {"earth dominant", WithoutChapters<RuleEarthDominant>, nodes(0, 0),
       {0, 0, -2, 2, 0, 0, 2, -2, 0, 0, -2, 0, 0, 0, 0, 2}},
      {"fixed cross, nodes in Aries", WithoutChapters<RuleFixedCross>, nodes(0, 0),
       {0, 2, 0, 2, 0, 0, 2, 0, 2, 1, 0, 0, 0, 0, 0, 2}},
      {"mutable cross, nodes in Aries", WithoutChapters<RuleMutableCross>, nodes(0, 0),
       {0, 0, 2, 0, 0, 0, 0, 2, 0, 0, 2, 0, 0, 0, 0, 0}},
      {"southern half", WithoutChapters<RuleSouthernHemisphere>, nodes(0, 0),
       {0.5, -0.5, 0.5, -0.5, 0.5, 0.5, -0.5, 0.5, -0.5, 0, 0.5, 0, 0, 0, 0, -0.5}},
      {"three in Aries", WithoutChapters<RuleSignConcentration>, concentrated(1),
       {0, 0, 0, -4, 4, 0, 0, 0, 0, 4, -4, 0, 0, 0, 0, 0}, kCosmic},
      {"three in Taurus", WithoutChapters<RuleSignConcentration>, concentrated(2),
       {0, 0, 0, 4, -4, 0, 0, 0, 0, -4, 4, 0, 0, 0, 0, 0}, kCosmic},
      {"three in Gemini", WithoutChapters<RuleSignConcentration>, concentrated(3),
       {0, 0, 4, 0, 0, -4, 0, 0, -3, 0, 0, 0, 0, 0, 0, 4}, kCosmic},
      {"three in Cancer", WithoutChapters<RuleSignConcentration>, concentrated(4),
       {0, 4, 0, 0, 0, 0, -4, -3, 0, 0, 0, 0, 0, 0, 0, 0}, kCosmic},
      {"three in Leo", WithoutChapters<RuleSignConcentration>, concentrated(5),
       {4, 0, 0, 0, 0, 0, 0, -4, 0, 0, 0, 0, 0, 0, 0, 0}, kCosmic},
      {"three in Virgo", WithoutChapters<RuleSignConcentration>, concentrated(6),
       {0, 0, 4, 0, 0, -4, 0, 0, -3, 0, 0, 0, 0, 0, 0, 4}, kCosmic},
      {"three in Libra", WithoutChapters<RuleSignConcentration>, concentrated(7),
       {0, 0, 0, 4, -4, 0, 0, 0, 0, -4, 4, 0, 0, 0, 0, 0}, kCosmic},
      {"three in Scorpio", WithoutChapters<RuleSignConcentration>, concentrated(8),
       {0, 0, 0, -4, 4, 0, 0, 0, 0, 4, -4, 0, 0, 0, 0, 0}, kCosmic},
      {"three in Sagittarius", WithoutChapters<RuleSignConcentration>, concentrated(9),
       {0, 0, -4, 0, 0, 4, 0, 0, 4, 0, 0, 0, 0, 0, 0, -4}, kCosmic},
      {"three in Capricorn", WithoutChapters<RuleSignConcentration>, concentrated(10),
       {0, -4, 0, 0, 0, -4, 4, 2, 0, 0, 0, 0, 0, 0, 0, 0}, kCosmic},
      {"three in Aquarius", WithoutChapters<RuleSignConcentration>, concentrated(11),
       {-4, 0, 0, 0, 0, 0, 3, 4, 0, 0, 0, 0, 0, 0, 0, 0}, kCosmic},
      {"three in Pisces", WithoutChapters<RuleSignConcentration>, concentrated(12),
       {0, 0, -4, 0, 0, 4, 0, 0, 4, 0, 0, 0, 0, 0, 0, -4}, kCosmic},
  };
  // clang-format on
  for (const Case& c : cases) {
    for (int run = 0; run < 3; ++run) {
      SCOPED_TRACE(std::string(c.name) + (run == 0 ? ", Russian full" : run == 1 ? ", express" : ", English"));
      StructureFixture f;
      if (run == 1) f.Express();
      if (run == 2) f.English();
      c.setup(f.state);
      c.routine(f.state);
      Changes changes;
      for (int body = 1; body <= 16; ++body) changes[body - 1] = (f.*c.score)(body);
      EXPECT_EQ(changes, c.changes);
    }
  }
}

}  // namespace
}  // namespace zorvic

#include "interpretation/structure/structure_rules.h"

#include "interpretation/common/rule_call.h"
#include "interpretation/structure/structure_scores.h"
#include "interpretation/structure/structure_texts.h"

namespace zorvic::structure {

using namespace rule_notation;
using namespace structure_texts;

namespace {

bool SignIn(const ChartState& s, int body, std::initializer_list<int> signs) {
  const int sign = BodySign(s, body);
  for (int x : signs)
    if (x == sign) return true;
  return false;
}

void ScoreNodesInSigns(ChartState& s, std::initializer_list<int> signs) {
  if (SignIn(s, kRahu, signs)) AddTo(s.KarmicStatus[kRahu], 1);
  if (SignIn(s, kKetu, signs)) AddTo(s.KarmicStatus[kKetu], 1);
}

void ScoreNodesInZone(ChartState& s, double above, double below) {
  for (int node : {kRahu, kKetu}) {
    const double l = Longitude(s, node);
    if (l > above && l < below) AddTo(s.KarmicStatus[node], 1);
  }
}

bool RussianFull(const ChartState& s) { return Admits(RuFull, s); }

// The element and cross rules end at their gate when it fails.
bool RunGated(ChartState& s, ChapterWriter& chapters, std::span<const RuleRow> rows) {
  if (!RussianFull(s)) return false;
  RunRules(rows, s, chapters);
  return true;
}

// --- Element and cross rules ------------------------------------------------

// clang-format off
constexpr RuleRow kFireDominant[] = {
    {1, RuFull, [](const ChartState& s) {
       return K(s, kJupiter) > 5 && C(s, kJupiter) > C(s, kSaturn) && Fav(s, kJupiter) > Unfav(s, kSaturn) &&
              K(s, kMercury) > 0;
     }, Doc8, kFireIdeaText},
};
// clang-format on

// clang-format off
constexpr RuleRow kWaterDominant[] = {
    {2, RuFull, [](const ChartState& s) { return K(s, kMercury) > 0 && A(s, kPluto) > 65; }, Doc4,
     kWaterStrongText},
    {2, RuFull, NoTest, Doc4, kWaterPersonText},
    {3, After(2), [](const ChartState& s) { return A(s, kNeptune) > 65; }, Doc4, kWaterMysteryText},
};
// clang-format on

// clang-format off
constexpr RuleRow kAirDominant[] = {
    {4, RuFull, [](const ChartState& s) {
       return A(s, kVenus) < 90 && Dob(s, kMercury) && K(s, kMercury) > 3 && A(s, kNeptune) < 45;
     }, Doc3, kAirActivityText},
    {4, RuFull, NoTest, Doc3, kAirPrismText},
};
// clang-format on

// clang-format off
constexpr RuleRow kEarthDominant[] = {
    {5, RuFull, [](const ChartState& s) {
       return C(s, kSaturn) > C(s, kMars) && A(s, kSaturn) > A(s, kMercury) && K(s, kMercury) > 4;
     }, Doc9, kEarthActiveText},
};
// clang-format on

// clang-format off
constexpr RuleRow kFixedCross[] = {
    {6, RuFull, [](const ChartState& s) {
       return BodySign(s, kSun) == 2 && A(s, kJupiter) > 80 && C(s, kJupiter) > 15;
     }, Doc1, kFixedCrossText},
};
// clang-format on

// clang-format off
constexpr RuleRow kMutableCross[] = {
    {7, RuFull, [](const ChartState& s) {
       return K(s, kMercury) > K(s, kSaturn) && A(s, kMercury) > A(s, kNeptune) && A(s, kMercury) > A(s, kVenus);
     }, Doc1, kMutableCrossText},
};
// clang-format on

// --- Hemisphere and quadrant rules ------------------------------------------

// clang-format off
constexpr RuleRow kEasternHemisphere[] = {
    {1, RuFull, [](const ChartState& s) { return A(s, kChiron) > 25; }, Doc1, kEastText},
    {2, After(1), [](const ChartState& s) {
       return A(s, kSaturn) > A(s, kVenus) && K(s, kSaturn) > K(s, kMercury) && Por(s, kJupiter) && Por(s, kSaturn);
     }, Doc1, kLonerText},
};
// clang-format on

// clang-format off
constexpr RuleRow kSouthernHemisphere[] = {
    {3, Ru, [](const ChartState& s) {
       return Dob(s, kSun) && A(s, kJupiter) > 65 && A(s, kMars) > 70 &&
              s.ZoneTally1.Number() > s.ZoneTally2.Number() && A(s, kPluto) > 70 && K(s, kJupiter) > 7;
     }, Doc10, kSouthPotentialText},
    {4, After(3), [](const ChartState& s) {
       return A(s, kSun) > 85 && s.ElementTallyFire.Number() > s.ElementTallyEarth.Number();
     }, Doc4, kLifeSumText},
};
// clang-format on

// clang-format off
constexpr RuleRow kNorthernHemisphere[] = {
    {5, RuFull, [](const ChartState& s) {
       return K(s, kLilith) > K(s, kSelena) && A(s, kSaturn) > 99 &&
              s.ElementTallyEarth.Number() > s.ElementTallyFire.Number();
     }, Doc4, kHoardText},
};
// clang-format on

// clang-format off
constexpr RuleRow kQuadrantChildhood[] = {
    {6, RuFull, [](const ChartState& s) {
       return Por(s, kSun) && A(s, kRara) > A(s, kSun) && A(s, kNeptune) > 65;
     }, Doc1, kThinkingHeading},
    {6, RuFull, NoTest, Doc1, kChildThinkingText},
    {7, RuFull, [](const ChartState& s) {
       return Por(s, kUranus) && Unfav(s, kMars) > 9 && Unfav(s, kSaturn) > 7;
     }, Doc1, kChildhoodFullText},
};
// clang-format on

// clang-format off
constexpr RuleRow kQuadrantYouth[] = {
    {8, RuFull, [](const ChartState& s) {
       return K(s, kVenus) < 0 && A(s, kVenus) > 90 && Unfav(s, kJupiter) > 8 && Unfav(s, kSun) > 9 &&
              K(s, kSun) < 0 && K(s, kJupiter) < 0;
     }, Doc1, kYouthCyclesText},
    {8, RuFull, NoTest, Doc1, kYouthBefore42Text},
};
// clang-format on

// clang-format off
constexpr RuleRow kQuadrantMaturity[] = {
    {9, RuFull, [](const ChartState& s) {
       return Unfav(s, kSun) > 7 && Unfav(s, kMercury) > 8 && K(s, kSun) < 0;
     }, Doc12, kEgoismText},
    {10, RuFull, [](const ChartState& s) { return Fav(s, kSaturn) > 7; }, Doc1, kMaturityText},
    {11, RuFull, [](const ChartState& s) {
       return Por(s, kSun) && Por(s, kJupiter) && Unfav(s, kRahu) > 9 && Unfav(s, kSun) > Fav(s, kChiron) &&
              Unfav(s, kMars) > 9 && C(s, kJupiter) > C(s, kSaturn);
     }, Doc1, kMaturitySyndromeText},
};
// clang-format on

// clang-format off
constexpr RuleRow kQuadrantOldAge[] = {
    {12, RuFull, [](const ChartState& s) {
       return s.AnaretaBody.Number() == kSaturn && A(s, kSaturn) > A(s, kJupiter) &&
              C(s, kSaturn) > C(s, kJupiter) && A(s, kSaturn) > A(s, kSun);
     }, Doc1, kEndText},
    {13, After(12), [](const ChartState& s) {
       return Por(s, kJupiter) && K(s, kLilith) > K(s, kSelena) && K(s, kSaturn) < 0 && K(s, kJupiter) < 0;
     }, Doc1, kPessimismText},
    {14, RuFull, [](const ChartState& s) {
       return Dob(s, kSaturn) && Dob(s, kMercury) && A(s, kSaturn) > 75 && A(s, kUranus) > 40 &&
              A(s, kNeptune) > 40;
     }, Doc1, kWisdomText},
    {15, RuFull, [](const ChartState& s) {
       return Dob(s, kSaturn) && Dob(s, kMercury) && Dob(s, kSun) && A(s, kSaturn) > A(s, kVenus) &&
              A(s, kSaturn) > A(s, kMercury);
     }, Doc1, kEarlyWisdomText},
};
// clang-format on

// --- Sign concentration -----------------------------------------------------

// clang-format off
constexpr RuleRow kSignConcentration[] = {
    {1, RuFull, [](const ChartState& s) { return s.LoopJ == 8 && Unfav(s, kChiron) > 8; }, Doc7,
     kPeaceBalanceText},
    {2, RuFull, [](const ChartState& s) {
       return Por(s, kSun) && Unfav(s, kSaturn) > 13 && C(s, kVenus) > C(s, kMercury) &&
              A(s, kPluto) > A(s, kRara) && A(s, kChiron) > 15;
     }, Doc1, kContradictoryText},
    {3, RuFull, [](const ChartState& s) { return A(s, kSaturn) > 85 && A(s, kPluto) > 70; }, Doc1,
     kConcentratedLifeText},
    {4, RuFull, [](const ChartState& s) { return Dob(s, kSaturn) && Dob(s, kSun) && A(s, kJupiter) > 80; }, Doc1,
     kWholePersonText},
    {5, RuFull, [](const ChartState& s) {
       return C(s, kPluto) > 9 && A(s, kPluto) > 70 && A(s, kUranus) > 55;
     }, Doc12, kAlchemyText},
    {6, RuFull, [](const ChartState& s) {
       return s.LoopI == kRahu || s.LoopI == kKetu || s.LoopJ == 12 || s.LoopJ == 13;
     }, Doc1, kRealisationText},
};
// clang-format on

// clang-format off
constexpr RuleRow kSignConcentrationLarge[] = {
    {7, RuFull, [](const ChartState& s) {
       return BodySign(s, kRara) == s.LoopJ && A(s, kVenus) > A(s, kMercury) && C(s, kVenus) > C(s, kMercury) &&
              A(s, kNeptune) > A(s, kSaturn) && C(s, kSun) > C(s, kRara) && A(s, kMercury) < A(s, kRara) &&
              A(s, kNeptune) > A(s, kMercury) && C(s, kRara) > C(s, kMercury);
     }, Doc1, kEmotionText},
    {7, RuFull & Female, NoTest, Doc1, kEmotionFemaleText},
    {7, RuFull & NotFemale, NoTest, Doc1, kEmotionOtherText},
    {7, RuFull, NoTest, Doc1, kDeceivedText},
    {8, After(7), [](const ChartState& s) { return Por(s, kRara) && A(s, kSaturn) < 50; }, Doc1, kDriftText},
    {9, RuFull, [](const ChartState& s) {
       return BodySign(s, kSun) != s.LoopJ && BodySign(s, kRara) != s.LoopJ && C(s, kPluto) > 9 && A(s, kSaturn) < 45 &&
              A(s, kMars) < 45;
     }, Doc1, kOutsideImpulseText},
    {10, After(9), [](const ChartState& s) { return A(s, kNeptune) < 50 && A(s, kSun) > A(s, kVenus); }, Doc1,
     kCircumstancesText},
    {11, RuFull, [](const ChartState& s) {
       return Por(s, kUranus) && Unfav(s, kMars) > 9 && C(s, kVenus) > C(s, kMercury) && A(s, kNeptune) > A(s, kSun);
     }, Doc1, kOftenContradictoryText},
    {12, RuFull, [](const ChartState& s) {
       return Por(s, kRara) && Por(s, kSun) && Por(s, kNeptune) && A(s, kRara) > 99 && A(s, kNeptune) > 9 &&
              C(s, kSun) > C(s, kJupiter);
     }, Doc1, kUnreliableText},
};
// clang-format on

static_assert(RulesInOrder(kFireDominant) && RulesInOrder(kWaterDominant) && RulesInOrder(kAirDominant) &&
              RulesInOrder(kEarthDominant) && RulesInOrder(kFixedCross) && RulesInOrder(kMutableCross));
static_assert(RulesInOrder(kEasternHemisphere) && RulesInOrder(kSouthernHemisphere) &&
              RulesInOrder(kNorthernHemisphere) && RulesInOrder(kQuadrantChildhood) && RulesInOrder(kQuadrantYouth) &&
              RulesInOrder(kQuadrantMaturity) && RulesInOrder(kQuadrantOldAge));
static_assert(RulesInOrder(kSignConcentration) && RulesInOrder(kSignConcentrationLarge));

}  // namespace

// --- Score adjusters ----------------------------------------------------------

void ScoreBodyInElement(ChartState& s) {
  const int body = s.WorkIndex2;
  if (s.SignElement[BodySign(s, body)].Number() == s.WorkIndex) AddTo(s.KarmicStatus[body], 1);
}

void ScoreYangElements(ChartState& s) {
  AddEach(s.KarmicStatus, kYangBodies, 1);
  AddEach(s.KarmicStatus, kYinBodies, -1);
  AddTo(s.KarmicStatus[kPluto], -0.5);
}

void ScoreYinElements(ChartState& s) {
  AddEach(s.KarmicStatus, kYinBodies, 1);
  AddTo(s.KarmicStatus[kPluto], 0.5);
  AddEach(s.KarmicStatus, kYangBodies, -1);
  AddEach(s.KarmicStatus, kNeutralBodies, -1);
}

void RuleCardinalCross(ChartState& s) {
  AddEach(s.KarmicStatus, kYangBodies, 2);
  ScoreNodesInSigns(s, {1, 4, 7, 10});
}

void ScoreYangZone(ChartState& s) { AddEach(s.KarmicStatus, kYangBodies, 1); }

void ScoreYinZone(ChartState& s) {
  AddEach(s.KarmicStatus, kYinBodies, 1);
  AddTo(s.KarmicStatus[kPluto], 0.5);
}

void ScoreBodiesInZoneYang(ChartState& s) { ScoreNodesInZone(s, -1, 120); }
void ScoreBodiesInZoneYin(ChartState& s) { ScoreNodesInZone(s, 120, 240); }
void ScoreBodiesInZoneDen(ChartState& s) { ScoreNodesInZone(s, 240, 361); }

void PenalizeYangBodies(ChartState& s) { AddEach(s.KarmicStatus, kYangBodies, -1); }
void PenalizeYinBodies(ChartState& s) { AddEach(s.KarmicStatus, {kVenus, kSaturn, kProserpina}, -1); }
void PenalizeDenBodies(ChartState& s) { AddEach(s.KarmicStatus, kNeutralBodies, -1); }

void RuleWesternHemisphere(ChartState& s) {
  AddEach(s.KarmicStatus, kYangBodies, -0.5);
  AddEach(s.KarmicStatus, kNeutralBodies, -0.5);
  AddEach(s.KarmicStatus, kYinBodies, 0.5);
  AddTo(s.KarmicStatus[kPluto], 0.5);
}

void ScoreQuadrantsYang(ChartState& s) {
  AddEach(s.KarmicStatus, {kSun, kMercury, kMars, kJupiter, kChiron}, 0.5);
  AddTo(s.KarmicStatus[kUranus], 1);
  AddEach(s.KarmicStatus, {kRara, kVenus, kSaturn, kProserpina}, -0.5);
}

void ScoreQuadrantsYin(ChartState& s) {
  AddEach(s.KarmicStatus, {kSun, kMercury, kMars, kJupiter, kUranus}, -0.5);
  AddEach(s.KarmicStatus, {kRara, kVenus, kSaturn, kPluto}, 0.5);
  AddTo(s.KarmicStatus[kProserpina], 1);
}

// --- Element and cross rules ------------------------------------------------

void RuleFireDominant(ChartState& s, ChapterWriter& chapters) {
  AddEach(s.KarmicStatus, kYangBodies, 2);
  AddEach(s.KarmicStatus, {kRara, kNeptune}, -2);
  AddTo(s.KarmicStatus[kPluto], -1);
  RunGated(s, chapters, kFireDominant);
}

void RuleWaterDominant(ChartState& s, ChapterWriter& chapters) {
  AddEach(s.KarmicStatus, {kRara, kNeptune}, 2);
  AddTo(s.KarmicStatus[kPluto], 1);
  AddEach(s.KarmicStatus, kYangBodies, -2);
  RunGated(s, chapters, kWaterDominant);
}

void RuleAirDominant(ChartState& s, ChapterWriter& chapters) {
  AddEach(s.KarmicStatus, kNeutralBodies, 2);
  AddEach(s.KarmicStatus, {kVenus, kSaturn, kProserpina}, -2);
  RunGated(s, chapters, kAirDominant);
}

void RuleEarthDominant(ChartState& s, ChapterWriter& chapters) {
  AddEach(s.KarmicStatus, {kVenus, kSaturn, kProserpina}, 2);
  AddEach(s.KarmicStatus, kNeutralBodies, -2);
  RunGated(s, chapters, kEarthDominant);
}

void RuleFixedCross(ChartState& s, ChapterWriter& chapters) {
  AddEach(s.KarmicStatus, kYinBodies, 2);
  AddTo(s.KarmicStatus[kPluto], 1);
  if (RunGated(s, chapters, kFixedCross)) ScoreNodesInSigns(s, {2, 5, 8, 11});
}

void RuleMutableCross(ChartState& s, ChapterWriter& chapters) {
  AddEach(s.KarmicStatus, kNeutralBodies, 2);
  if (RunGated(s, chapters, kMutableCross)) ScoreNodesInSigns(s, {3, 6, 9, 12});
}

// --- Hemisphere and quadrant rules ------------------------------------------

void RuleEasternHemisphere(ChartState& s, ChapterWriter& chapters) { RunRules(kEasternHemisphere, s, chapters); }

void RuleSouthernHemisphere(ChartState& s, ChapterWriter& chapters) {
  AddEach(s.KarmicStatus, kYangBodies, 0.5);
  AddEach(s.KarmicStatus, kNeutralBodies, 0.5);
  AddEach(s.KarmicStatus, kYinBodies, -0.5);
  RunRules(kSouthernHemisphere, s, chapters);
}

void RuleNorthernHemisphere(ChartState& s, ChapterWriter& chapters) { RunRules(kNorthernHemisphere, s, chapters); }
void RuleQuadrantChildhood(ChartState& s, ChapterWriter& chapters) { RunRules(kQuadrantChildhood, s, chapters); }
void RuleQuadrantYouth(ChartState& s, ChapterWriter& chapters) { RunRules(kQuadrantYouth, s, chapters); }
void RuleQuadrantMaturity(ChartState& s, ChapterWriter& chapters) { RunRules(kQuadrantMaturity, s, chapters); }
void RuleQuadrantOldAge(ChartState& s, ChapterWriter& chapters) { RunRules(kQuadrantOldAge, s, chapters); }

// --- Sign concentration -----------------------------------------------------

void RuleSignConcentration(ChartState& s, ChapterWriter& chapters) {
  auto& c = s.CosmicStatus;
  switch (s.LoopJ) {
    case 1:
    case 8: AddEach(c, {kMars, kPluto}, 4), AddEach(c, {kVenus, kChiron}, -4); break;
    case 2:
    case 7: AddEach(c, {kVenus, kChiron}, 4), AddEach(c, {kMars, kPluto}, -4); break;
    case 3:
    case 6: AddEach(c, {kMercury, kProserpina}, 4), AddTo(c[kJupiter], -4), AddTo(c[kNeptune], -3); break;
    case 4: AddTo(c[kRara], 4), AddTo(c[kSaturn], -4), AddTo(c[kUranus], -3); break;
    case 5: AddTo(c[kSun], 4), AddTo(c[kUranus], -4); break;
    case 9:
    case 12: AddEach(c, {kJupiter, kNeptune}, 4), AddEach(c, {kMercury, kProserpina}, -4); break;
    case 10: AddTo(c[kSaturn], 4), AddTo(c[kUranus], 2), AddEach(c, {kRara, kJupiter}, -4); break;
    case 11: AddTo(c[kUranus], 4), AddTo(c[kSaturn], 3), AddTo(c[kSun], -4); break;
    default: break;
  }
  s.CosmogramFlag1 = Cell(int16_t{1});
  if (!RussianFull(s)) return;
  RunRules(kSignConcentration, s, chapters);
}

void RuleSignConcentrationLarge(ChartState& s, ChapterWriter& chapters) {
  if (!RussianFull(s)) return;
  RuleCall call(s, chapters);
  call.Run(kSignConcentrationLarge, 7, 11);
  s.CosmogramFlag2 = Cell(int16_t{7});
  call.Run(kSignConcentrationLarge, 12, 12);
}

std::span<const RuleRow> FireDominantRules() { return kFireDominant; }
std::span<const RuleRow> WaterDominantRules() { return kWaterDominant; }
std::span<const RuleRow> AirDominantRules() { return kAirDominant; }
std::span<const RuleRow> EarthDominantRules() { return kEarthDominant; }
std::span<const RuleRow> FixedCrossRules() { return kFixedCross; }
std::span<const RuleRow> MutableCrossRules() { return kMutableCross; }
std::span<const RuleRow> EasternHemisphereRules() { return kEasternHemisphere; }
std::span<const RuleRow> SouthernHemisphereRules() { return kSouthernHemisphere; }
std::span<const RuleRow> NorthernHemisphereRules() { return kNorthernHemisphere; }
std::span<const RuleRow> QuadrantChildhoodRules() { return kQuadrantChildhood; }
std::span<const RuleRow> QuadrantYouthRules() { return kQuadrantYouth; }
std::span<const RuleRow> QuadrantMaturityRules() { return kQuadrantMaturity; }
std::span<const RuleRow> QuadrantOldAgeRules() { return kQuadrantOldAge; }
std::span<const RuleRow> SignConcentrationRules() { return kSignConcentration; }
std::span<const RuleRow> SignConcentrationLargeRules() { return kSignConcentrationLarge; }

}  // namespace zorvic::structure

#include "interpretation/patterns/pattern_rules.h"

#include <cmath>

#include "core/chart/house_lookup.h"
#include "core/state/body_numbers.h"
#include "core/state/longitude_circle.h"
#include "interpretation/common/rule_call.h"
#include "interpretation/patterns/pattern_scores.h"
#include "interpretation/patterns/status_texts.h"

namespace zorvic::patterns {

using namespace rule_notation;
using namespace status_texts;
using S = const ChartState&;

namespace {

bool Has(S s, int body) { return s.LoopI == body || s.LoopJ == body || s.LoopK == body; }
bool NoMarsOrSaturn(S s) { return !Has(s, kMars) && !Has(s, kSaturn); }
bool AllDob(S s, std::initializer_list<int> bodies) {
  for (int b : bodies)
    if (!Dob(s, b)) return false;
  return true;
}
bool AllPor(S s, std::initializer_list<int> bodies) {
  for (int b : bodies)
    if (!Por(s, b)) return false;
  return true;
}
bool In(S s, int body, int house) {
  return HouseHolds(s.HouseCusp, house, LongitudeInCircle(s.BodyLongitude[body].Number()));
}
bool Triangle(S s, int i, int j, int k) { return s.LoopI == i && s.LoopJ == j && s.LoopK == k; }

bool RussianFull(S s) { return Admits(RuFull, s); }
bool RussianRun(S s) { return Admits(Ru, s); }

// --- Grand trine, T-square, conjunct triangle ------------------------------

// clang-format off
constexpr RuleRow kGrandTrine[] = {
    {1, Ru, [](S s) {
       return Fav(s, kJupiter) > 8 && Dob(s, kSaturn) &&
              ((In(s, s.LoopI, 2) && In(s, s.LoopJ, 6) && In(s, s.LoopK, 10)) ||
               (In(s, s.LoopK, 2) && In(s, s.LoopI, 6) && In(s, s.LoopJ, 10)) ||
               (In(s, s.LoopJ, 2) && In(s, s.LoopK, 6) && In(s, s.LoopI, 10)));
     }, Doc2, kGtMoneyText},
    {2, Ru, [](S s) {
       return NoMarsOrSaturn(s) && A(s, kPluto) < 45 && s.ZoneTally2.Number() > s.ZoneTally1.Number() &&
              Por(s, kRara) && Por(s, kSaturn) && A(s, kMars) < 45 && Fav(s, kMars) < 4 && K(s, kSaturn) < 0;
     }, Doc1, kGtInertiaText},
    {3, Ru, [](S s) {
       return NoMarsOrSaturn(s) && K(s, kJupiter) > 5 && A(s, kJupiter) > 65 && K(s, kNeptune) > 3 &&
              Fav(s, kNeptune) > 6;
     }, Doc9, kGtCreativeForceText},
    {4, Ru & After(3), [](S s) { return A(s, kUranus) > 40; }, Doc9, kGtUseGiftsText},
    {5, Ru, [](S s) {
       return NoMarsOrSaturn(s) && Dob(s, kJupiter) && Dob(s, kVenus) && K(s, kPluto) > 0 && K(s, kUranus) > 0 &&
              K(s, kSaturn) > 0;
     }, Doc12, kGtHarmonicFlowText},
    {6, Ru, [](S s) {
       return NoMarsOrSaturn(s) && AllDob(s, {s.LoopI, s.LoopJ, s.LoopK}) && Dob(s, kSun) &&
              K(s, kSaturn) > K(s, kUranus) && A(s, kSaturn) > 80 && AllDob(s, {kRara, kSaturn, kMercury, kMars});
     }, Doc9, kGtStabilityText},
    {7, Ru, [](S s) {
       return NoMarsOrSaturn(s) && Fixed(s) > Mutable(s) && Fixed(s) > Cardinal(s) && A(s, kPluto) < 45 &&
              A(s, kSaturn) > 75;
     }, Doc1, kGtStagnationText},
    {8, RuFull, [](S s) {
       return NoMarsOrSaturn(s) && AllDob(s, {kSun, kRara, kSaturn}) && Fav(s, kSaturn) > 7;
     }, Doc1, kGtPotentialText},
    {9, Ru, [](S s) {
       return NoMarsOrSaturn(s) && Por(s, kJupiter) && A(s, kRara) > 99 && A(s, kRara) > A(s, kMars) &&
              A(s, kRara) > A(s, kPluto);
     }, Doc1, kGtTimidityText},
    {10, Ru, [](S s) { return NoMarsOrSaturn(s) && AllDob(s, {kSaturn, kJupiter, kSun}) && A(s, kUranus) < 45; },
     Doc1, kGtBlockedText},
    {11, Ru, [](S s) { return NoMarsOrSaturn(s) && AllDob(s, {kRara, kSun, kSaturn, kMars}); }, Doc4,
     kGtBalancedBlockText},
    {12, Ru & After(11), [](S s) { return Dob(s, kMercury); }, Doc1, kGtCalmLifeText},
    {13, Ru & After(12), [](S s) { return Fav(s, kJupiter) > 5; }, Doc1, kGtEnjoyLifeText},
    {14, Ru, [](S s) { return NoMarsOrSaturn(s) && Unfav(s, kSun) > 9; }, Doc5, kGtWorstCaseText},
};
// clang-format on

bool MercuryTriangle(S s) { return Triangle(s, kRara, kMercury, kUranus); }

// clang-format off
constexpr RuleRow kTSquare[] = {
    {1, RuFull, [](S s) { return A(s, kMars) > 70; }, Doc8, kTsExplosiveText},
    {2, Ru, [](S s) { return MercuryTriangle(s) && Unfav(s, kRara) > 5 && A(s, kPluto) > 55; }, Doc8,
     kTsSubconsciousText},
    {3, Ru, [](S s) {
       return MercuryTriangle(s) && K(s, kMercury) < -4 && Unfav(s, kMars) > 9 && K(s, kRara) < -3 &&
              Unfav(s, kUranus) > 13 && Unfav(s, kNeptune) > 5 && K(s, kNeptune) < -3;
     }, Doc8, kTsHysteriaText},
    {4, RuFull, [](S s) {
       return !MercuryTriangle(s) && C(s, kMars) > C(s, kRara) && C(s, kPluto) > C(s, kVenus) && A(s, kMars) > 70 &&
              Unfav(s, kMars) > 7 && A(s, kPluto) > 70 && Unfav(s, kSaturn) > Fav(s, kJupiter);
     }, Doc8, kTsBreakthroughText},
    {5, RuFull, [](S s) {
       return !MercuryTriangle(s) && A(s, kSaturn) > 85 &&
              ((s.LoopI == kRahu && s.LoopJ == kKetu) ||
               (s.LoopJ == kRahu && s.LoopK == kKetu && A(s, kRahu) > 20) ||
               (s.LoopI == kSaturn && s.LoopJ == kRahu && A(s, kRahu) > 20) ||
               (s.LoopI == kSaturn && s.LoopJ == kKetu));
     }, Doc1, kTsFatalText},
    {6, RuFull, [](S s) {
       return !MercuryTriangle(s) && C(s, kVenus) < 0 && K(s, kVenus) < 0 && Unfav(s, kVenus) > 9 &&
              Por(s, kNeptune) && (s.LoopI == kVenus || s.LoopJ == kVenus);
     }, Doc1, kTsFeelingsBlowsText},
    {7, Ru, [](S s) {
       return !MercuryTriangle(s) && C(s, kMars) < 0 && K(s, kPluto) < -3 && s.HourOrHarmonic.Number() == 4 &&
              s.LoopJ == kMars && Unfav(s, kMars) > 8 && Por(s, kPluto);
     }, Doc1, kTsWillBlowsText},
    {8, Ru, [](S s) { return Unfav(s, kMars) > 9 && AllPor(s, {kPluto, kRara, kSaturn}); }, Doc1,
     kTsInstabilityText},
    {9, Ru & After(8), [](S s) {
       return Unfav(s, kSaturn) > 9 && K(s, kPluto) < 0 && Unfav(s, kMars) > 9 && Por(s, kPluto) && Por(s, kRara);
     }, Doc1, kTsObstaclesText},
    {10, Ru, [](S s) {
       return AllDob(s, {kMercury, kRara, kSaturn}) && K(s, kJupiter) > 5 && Fav(s, kJupiter) > 9 &&
              Fav(s, kSun) > 9;
     }, Doc1, kTsSuccessPushText},
    {11, RuFull, [](S s) {
       return A(s, kPluto) > 70 && Unfav(s, kSaturn) > 7 && A(s, kMars) > A(s, kSaturn) && Por(s, kPluto) &&
              Por(s, kRara);
     }, Doc1, kTsStrivingText},
    {12, Ru & After(11), [](S s) {
       return C(s, kPluto) > 35 && A(s, kPluto) > 75 && Unfav(s, kSaturn) > 7 && Dob(s, kSaturn) &&
              A(s, kMars) > A(s, kSaturn) && Por(s, kPluto) && Por(s, kRara);
     }, Doc1, kTsDirectionText},
    {13, Ru, [](S s) { return AllPor(s, {s.LoopI, s.LoopJ, s.LoopK, kPluto}) && Unfav(s, kMars) > 9; }, Doc8,
     kTsCombatText},
    {14, Ru, [](S s) {
       return Unfav(s, kPluto) > 9 && Unfav(s, kSaturn) > 9 && Por(s, kMars) && Por(s, kUranus) &&
              (Anareta(s) == kSaturn || Anareta(s) == kPluto);
     }, Doc8, kTsShocksText},
};
// clang-format on

bool OuterPlanetsKind(S s) { return Dob(s, kPluto) && Dob(s, kSaturn) && K(s, kSaturn) > 0 && K(s, kPluto) > 0; }

// clang-format off
constexpr RuleRow kTriangleWithConjunction[] = {
    {1, RuFull, [](S s) {
       return Flag(s.TriangleWithConjunctionDone) != 1 && Por(s, kMars) && A(s, kPluto) > 65 &&
              Unfav(s, kPluto) > 8 && Unfav(s, kSaturn) > 9;
     }, Doc12, kTcSelfDefenceText},
    {1, RuFull, NoTest, Doc1, kTcRestraintText},
    {1, RuFull, NoTest, Doc1, kTcUnevenText},
    {2, RuFull & After(1), [](S s) { return Fixed(s) > Mutable(s) && Fixed(s) > Cardinal(s); }, Doc1,
     kTcStepwiseText},
    {3, After(1), [](S s) {
       return OuterPlanetsKind(s) && (Triangle(s, kRara, kSaturn, kRahu) || Triangle(s, kRara, kSaturn, kKetu) ||
                                      Triangle(s, kSaturn, kUranus, kNeptune) ||
                                      (s.LoopI == kRahu && s.LoopK == kKetu));
     }, Doc1, kTcDrawnInText},
    {4, After(1), [](S s) {
       return OuterPlanetsKind(s) && (Triangle(s, kRara, kVenus, kNeptune) || (s.LoopI == kRara && s.LoopK == kVenus));
     }, Doc1, kTcObserverText},
    {5, After(1), [](S s) {
       return OuterPlanetsKind(s) && FavPh(s, kSun) > UnfavPh(s, kSun) && FavPh(s, kSaturn) > UnfavPh(s, kSaturn);
     }, Doc1, kTcByChoiceText},
};
// clang-format on

// --- Harmonic-triangle pattern rules ---------------------------------------

// clang-format off
constexpr RuleRow kLessonTriangle[] = {
    {1, Always, [](S s) { return s.LoopI == kRara && (Has(s, kRahu) || Has(s, kKetu)); }, Doc12, kLtUnlearnedText},
    {2, Always, NoTest, Doc1, kLtFullUseText},
    {3, Always, NoTest, Doc8, kLtFirmFootingText},
    {4, Always, NoTest, Doc8, kLtArmedText},
    {5, Always, NoTest, Doc8, kLtAvoidStruggleText},
    {6, Always, NoTest, Doc8, kLtHiddenSourceText},
    {7, Always, [](S s) { return Fav(s, kNeptune) > 8 && Dob(s, kNeptune) && Dob(s, kMercury); }, Doc1,
     kLtIntuitionText},
    {8, Always, NoTest, Doc8, kLtFreedomText},
};
// clang-format on

// clang-format off
constexpr RuleRow kSemisextileTriangle[] = {
    {1, Always, [](S s) {
       return A(s, kNeptune) > 55 && Dob(s, kMercury) && C(s, kVenus) > 25 && Dob(s, kVenus) &&
              Fav(s, kNeptune) > Unfav(s, kSaturn);
     }, Doc3, kSsArtisticText},
    {2, Always, [](S s) { return AllDob(s, {kSaturn, kJupiter, kVenus}); }, Doc1, kSsSecretFieldText},
    {3, Always, [](S s) { return A(s, kNeptune) > 55 && A(s, kUranus) > 50; }, Doc9, kSsMissedChancesText},
    {4, After(3), [](S s) {
       return UnfavPh(s, kMercury) > 8 && Mutable(s) > Cardinal(s) && A(s, kMercury) < 55;
     }, Doc9, kSsReadingText},
    {5, After(3), NoTest, Doc9, kSsMissionText},
};
// clang-format on

// clang-format off
constexpr RuleRow kSmallTrine[] = {
    {1, Always, [](S s) { return Has(s, kNeptune) && A(s, kNeptune) > 55 && Dob(s, kNeptune); }, Doc1,
     kStBrightSupportText},
    {2, Always, [](S s) {
       return (s.LoopI == kVenus && Dob(s, kVenus) && Fav(s, kJupiter) > 8) ||
              (s.LoopI == kJupiter && Fav(s, kVenus) > 7 && Dob(s, kSaturn)) ||
              (s.LoopJ == kJupiter && Dob(s, kVenus) && Dob(s, kSaturn) && Fav(s, kJupiter) > 8);
     }, Doc1, kStCushionText},
    {3, Always, [](S s) {
       if (!(K(s, kVenus) < 0 && C(s, kVenus) < 0 && Por(s, kJupiter))) return false;
       const bool a = s.LoopI == kVenus && C(s, kVenus) > C(s, kSaturn) && Por(s, kVenus) && Unfav(s, kRara) > 8 &&
                      Por(s, kMars);
       const bool b = s.LoopJ == kVenus && K(s, kVenus) > K(s, kSaturn) && Unfav(s, kVenus) > 9 &&
                      Unfav(s, kRara) > 7 && Por(s, kMars);
       const bool c = s.LoopK == kVenus && Unfav(s, kVenus) > 9 && Unfav(s, kRara) > 8 &&
                      std::abs(K(s, kVenus)) > K(s, kSaturn);
       return a || b || c;
     }, Doc5, kStLazinessText},
    {4, Always, [](S s) {
       return s.LoopI == kVenus && s.LoopJ == kMars && Por(s, kRara) && Por(s, kMars) && C(s, kMars) > C(s, kSaturn) &&
              C(s, kVenus) > C(s, kSaturn);
     }, Doc5, kStIndulgenceText},
    {5, Always, [](S s) {
       return AllDob(s, {kSaturn, kJupiter, kVenus}) && Fav(s, kJupiter) > 9 && C(s, kVenus) > C(s, kSaturn);
     }, Doc1, kStTurnToLuckText},
};
// clang-format on

// clang-format off
constexpr RuleRow kUpheavalPattern[] = {
    {1, Always, [](S s) { return A(s, kMercury) > 55; }, Doc1, kUpInterestsText},
    {2, Always, [](S s) { return A(s, kPluto) > 45 && Mutable(s) > Fixed(s); }, Doc1, kUpTransformText},
    {3, After(2), [](S s) { return C(s, kRahu) > 13; }, Doc12, kUpPastLifeText},
    {4, After(2), [](S s) { return K(s, kPluto) < 0 && K(s, kJupiter) < 0; }, Doc1, kUpChangeableText},
};
// clang-format on

// --- Sign-occupancy pattern rules ------------------------------------------

// clang-format off
constexpr RuleRow kScatteredPattern[] = {
    {1, RuFull, [](S s) {
       return Flag(s.ScatteredPatternDone) != 1 && Por(s, kSaturn) && Fav(s, kJupiter) < 3 && A(s, kSaturn) < 45 &&
              Mutable(s) > Cardinal(s) && A(s, kUranus) < 45;
     }, Doc1, kScLittleOfAllText},
};
// clang-format on

// clang-format off
constexpr RuleRow kHoldingPattern[] = {
    {1, RuFull, [](S s) {
       return Dob(s, kPluto) && s.PagMarker[kJupiter] != "PAG" && Fav(s, kSaturn) > 8 && A(s, kPluto) > 65 &&
              Dob(s, kRara) && Dob(s, kVenus);
     }, Doc1, kHoHoldText},
    {2, Ru, [](S s) {
       return A(s, kPluto) > A(s, kRara) && A(s, kSaturn) > A(s, kRara) && Fav(s, kSaturn) > 8 && A(s, kSun) > 80 &&
              A(s, kMars) > A(s, kVenus);
     }, Doc1, kHoTractorText},
};
// clang-format on

// clang-format off
constexpr RuleRow kPolarityPattern[] = {
    {1, Always, NoTest, Doc8, kPoPolarityText},
    {2, Always, NoTest, Doc8, kPoStrengthsText},
    {3, Always, [](S s) { return Unfav(s, kMars) > 8; }, Doc8, kPoAggressionText},
    {4, Always, NoTest, Doc8, kPoLackText},
    {5, Always, [](S s) { return Por(s, kNeptune) && Por(s, kJupiter); }, Doc8, kPoIdeologyText},
    {6, Always, NoTest, Doc12, kPoPastLifeText},
    {7, Always, NoTest, Doc8, kPoUnconsciousText},
    {8, Always, [](S s) { return A(s, kUranus) > 65 && std::abs(K(s, kNeptune)) > 4; }, Doc4, kPoPsychologistText},
    {9, Always, NoTest, Doc8, kPoMissingPrincipleText},
};
// clang-format on

// clang-format off
constexpr RuleRow kPioneerPattern[] = {
    {1, Always, [](S s) {
       return Dob(s, kSaturn) && s.ElementTallyEarth.Number() > s.ElementTallyWater.Number() &&
              s.ElementTallyEarth.Number() > s.ElementTallyFire.Number() && A(s, kMars) > 65;
     }, Doc10, kPiPracticalText},
    {2, After(1), [](S s) { return Anareta(s) != kUranus; }, Doc11, kPiFearlessText},
};
// clang-format on

// clang-format off
constexpr RuleRow kSingleDirectionPattern[] = {
    {1, Always, [](S s) { return A(s, kPluto) > 70 && A(s, kSaturn) > 75; }, Doc1, kSdPersistentText},
    {2, After(1), [](S s) { return A(s, kJupiter) > 65; }, Doc1, kSdDependentText},
    {3, Always, [](S s) {
       return A(s, kMars) < 35 && A(s, kNeptune) > 65 && A(s, kMercury) < 55 && Por(s, kMercury);
     }, Doc11, kSdNarrowText},
};
// clang-format on

// clang-format off
constexpr RuleRow kScatteredChart[] = {
    {1, Always, [](S s) { return A(s, kJupiter) > A(s, kSaturn); }, Doc1, kRsDispersionText},
    {2, Always, NoTest, Doc1, kRsBasketText},
    {3, Always, [](S s) {
       const int a = Anareta(s);
       return a != kSaturn && a != kPluto && a != kMars && Dob(s, kPluto) && Unfav(s, kSaturn) < 8;
     }, Doc1, kRsNoWrecksText},
    {4, Always, NoTest, Doc1, kRsSupportText},
    {5, Always, NoTest, Doc1, kRsManySidedText},
    {6, Always, [](S s) { return A(s, kMercury) > A(s, kSaturn); }, Doc1, kRsNoFocusText},
};
// clang-format on

// clang-format off
constexpr RuleRow kConcentratedChart[] = {
    {1, Always, [](S s) {
       return A(s, kSaturn) > 70 && Fixed(s) > Mutable(s) && C(s, kSaturn) > C(s, kMercury);
     }, Doc1, kRcOneSphereText},
    {1, Always, NoTest, Doc1, kRcObstaclesText},
    {3, Always, [](S s) { return A(s, kSaturn) > 75 && Fixed(s) > Mutable(s) && Cardinal(s) > 3; }, Doc1,
     kRcSignificantText},
};
// clang-format on

static_assert(RulesInOrder(kGrandTrine) && RulesInOrder(kTSquare) && RulesInOrder(kTriangleWithConjunction) &&
              RulesInOrder(kLessonTriangle) && RulesInOrder(kSemisextileTriangle) && RulesInOrder(kSmallTrine) &&
              RulesInOrder(kUpheavalPattern) && RulesInOrder(kScatteredPattern) && RulesInOrder(kHoldingPattern) &&
              RulesInOrder(kPolarityPattern) && RulesInOrder(kPioneerPattern) &&
              RulesInOrder(kSingleDirectionPattern) && RulesInOrder(kScatteredChart) &&
              RulesInOrder(kConcentratedChart));

}  // namespace

void InterpretGrandTrine(ChartState& s, ChapterWriter& chapters) {
  Raise(s.GrandTrineDone);
  RunRules(kGrandTrine, s, chapters);
}

void InterpretTSquare(ChartState& s, ChapterWriter& chapters) {
  Raise(s.TSquareDone);
  if (K(s, s.LoopI) >= K(s, s.LoopJ))
    AddTo(s.CosmicStatus[s.LoopJ], -4);
  else
    AddTo(s.CosmicStatus[s.LoopI], 4);
  RunRules(kTSquare, s, chapters);
}

void InterpretTriangleWithConjunction(ChartState& s, ChapterWriter& chapters) {
  RunRules(kTriangleWithConjunction, s, chapters);
  Raise(s.TriangleWithConjunctionDone);
}

void InterpretLessonTriangle(ChartState& s, ChapterWriter& chapters) {
  if (RussianFull(s) && K(s, kMercury) > 0 && Dob(s, kSaturn)) RunRules(kLessonTriangle, s, chapters);
  Raise(s.LessonTriangleDone);
}

void InterpretSemisextileTriangle(ChartState& s, ChapterWriter& chapters) {
  if (Flag(s.SemisextileTriangleDone) == 1 || !RussianFull(s)) return;
  Raise(s.SemisextileTriangleDone);
  RunRules(kSemisextileTriangle, s, chapters);
}

void InterpretSmallTrine(ChartState& s, ChapterWriter& chapters) {
  if (Flag(s.SmallTrineDone) == 1 || !RussianFull(s)) return;
  Raise(s.SmallTrineDone);
  AddTo(s.CosmicStatus[s.LoopK], 1);
  RunRules(kSmallTrine, s, chapters);
}

void InterpretUpheavalPattern(ChartState& s, ChapterWriter& chapters) {
  if (RussianFull(s)) RunRules(kUpheavalPattern, s, chapters);
  Raise(s.UpheavalPatternDone);
}

void InterpretScatteredPattern(ChartState& s, ChapterWriter& chapters) {
  RunRules(kScatteredPattern, s, chapters);
  Raise(s.ScatteredPatternDone);
}

void InterpretHoldingPattern(ChartState& s, ChapterWriter& chapters) {
  Raise(s.HoldingPatternDone);
  RunRules(kHoldingPattern, s, chapters);
}

void InterpretPolarityPattern(ChartState& s, ChapterWriter& chapters) {
  if (RussianFull(s)) RunRules(kPolarityPattern, s, chapters);
  Raise(s.PolarityPatternDone);
}

void InterpretPioneerPattern(ChartState& s, ChapterWriter& chapters) {
  if (RussianRun(s)) RunRules(kPioneerPattern, s, chapters);
  Raise(s.PioneerPatternDone);
}

bool InterpretSingleDirectionPattern(ChartState& s, ChapterWriter& chapters) {
  return RussianFull(s) && !RunRules(kSingleDirectionPattern, s, chapters).empty();
}

void RuleScatteredChart(ChartState& s, ChapterWriter& chapters) {
  if (RussianRun(s)) RunRules(kScatteredChart, s, chapters);
  Raise(s.ModeFlags[30]);
}

void RuleConcentratedChart(ChartState& s, ChapterWriter& chapters) {
  if (RussianFull(s)) RunRules(kConcentratedChart, s, chapters);
  Raise(s.ModeFlags[29]);
}

std::span<const RuleRow> GrandTrineRules() { return kGrandTrine; }
std::span<const RuleRow> TSquareRules() { return kTSquare; }
std::span<const RuleRow> TriangleWithConjunctionRules() { return kTriangleWithConjunction; }
std::span<const RuleRow> LessonTriangleRules() { return kLessonTriangle; }
std::span<const RuleRow> SemisextileTriangleRules() { return kSemisextileTriangle; }
std::span<const RuleRow> SmallTrineRules() { return kSmallTrine; }
std::span<const RuleRow> UpheavalPatternRules() { return kUpheavalPattern; }
std::span<const RuleRow> ScatteredPatternRules() { return kScatteredPattern; }
std::span<const RuleRow> HoldingPatternRules() { return kHoldingPattern; }
std::span<const RuleRow> PolarityPatternRules() { return kPolarityPattern; }
std::span<const RuleRow> PioneerPatternRules() { return kPioneerPattern; }
std::span<const RuleRow> SingleDirectionPatternRules() { return kSingleDirectionPattern; }
std::span<const RuleRow> ScatteredChartRules() { return kScatteredChart; }
std::span<const RuleRow> ConcentratedChartRules() { return kConcentratedChart; }

}  // namespace zorvic::patterns

#include "interpretation/patterns/body_rules.h"

#include "core/chart/house_lookup.h"
#include "core/state/body_numbers.h"
#include "interpretation/patterns/dominant_rules.h"
#include "interpretation/patterns/few_aspect_rules.h"

namespace zorvic::patterns {
namespace {

using Routine = void (*)(ChartState&, ChapterWriter&);

// By body 1..10.
constexpr Routine kFewAspectRoutines[] = {
    RuleFewAspectsSun,     RuleFewAspectsRara,   RuleFewAspectsMercury, RuleFewAspectsVenus,   RuleFewAspectsMars,
    RuleFewAspectsJupiter, RuleFewAspectsSaturn, RuleFewAspectsUranus,  RuleFewAspectsNeptune, RuleFewAspectsPluto,
};

// By body 1..11.
constexpr Routine kDominantRoutines[] = {
    RuleDominantSun,     RuleDominantRara,    RuleDominantMercury, RuleDominantVenus,
    RuleDominantMars,    RuleDominantJupiter, RuleDominantSaturn,  RuleDominantUranus,
    RuleDominantNeptune, RuleDominantPluto,   RuleDominantChiron,
};

int HouseOf(ChartState& s, int body) {
  s.WorkAngle = s.BodyLongitude[body];
  HouseLookup(s).FindHouseOfPoint();
  return static_cast<int>(s.HouseOfPoint.Number());
}

}  // namespace

void FewAspectsStage(ChartState& s, ChapterWriter& chapters) {
  for (s.LoopI = kSun; s.LoopI <= kPluto; ++s.LoopI)
    if (s.AspectCountMa[s.LoopI].Number() < 2.5 && s.AspectCountMi[s.LoopI].Number() < 3)
      kFewAspectRoutines[s.LoopI - 1](s, chapters);
}

void LuminariesStage(ChartState& s, ChapterWriter& chapters) {
  s.WorkIndex = HouseOf(s, kSun);
  s.WorkRuler = HouseOf(s, kRara);
  if (s.WorkIndex > 6 && s.WorkIndex < 13 && s.WorkRuler > 6) RuleLuminariesAbove(s, chapters);
}

void DominantBodyStage(ChartState& s, ChapterWriter& chapters) {
  const double body = s.DominantBody.Number();
  for (int k = kSun; k <= kChiron; ++k)
    if (body == k) kDominantRoutines[k - 1](s, chapters);
}

}  // namespace zorvic::patterns

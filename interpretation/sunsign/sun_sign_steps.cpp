#include "interpretation/sunsign/sun_sign_steps.h"

#include <cmath>

#include "interpretation/common/rule_terms.h"

namespace zorvic {

void KeepCusp5Ruler(ChartState& state) { state.WorkRuler2 = BodyOf(rule_terms::Cusp5Ruler, state); }

void KeepCusp6Ruler(ChartState& state) { state.WorkRuler2 = BodyOf(rule_terms::Cusp6Ruler, state); }

void KeepCusp7Ruler(ChartState& state) { state.Ruler7 = BodyOf(rule_terms::Cusp7Ruler, state); }

void KeepCommonAspectSums(ChartState& state) {
  // The tallies are weighted reals; the whole-number cells get them rounded
  // half to even (the default rounding mode), the rules compare the reals.
  state.WorkIndex = static_cast<int32_t>(std::nearbyint(QuantityValue(rule_terms::FavCommonSum, state)));
  state.WorkIndex2 = static_cast<int32_t>(std::nearbyint(QuantityValue(rule_terms::UnfavCommonSum, state)));
  state.LoopI = 17;  // the body loop's counter as it leaves the loop
}

void KeepVenusSign(ChartState& state) { state.WorkIndex2 = SignOfLongitude(state.BodyLongitude[4].Number()); }

}  // namespace zorvic

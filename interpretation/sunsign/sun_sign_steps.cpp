#include "interpretation/sunsign/sun_sign_steps.h"

#include "interpretation/common/rule_terms.h"

namespace zorvic {

void KeepCusp5Ruler(ChartState& state) { state.WorkRuler2 = BodyOf(rule_terms::Cusp5Ruler, state); }

void KeepVenusSign(ChartState& state) { state.WorkIndex2 = SignOfLongitude(state.BodyLongitude[4].Number()); }

}  // namespace zorvic

#include "interpretation/sunsign/sun_sign_chapter.h"

#include "interpretation/common/rule_call.h"
#include "interpretation/sunsign/sun_sign_tables.h"

namespace zorvic {

void SunSignChapter::InterpretSunSign() {
  state_.WorkIndex = SignOfLongitude(state_.BodyLongitude[1].Number());
  RuleCall(state_, chapters_).Run(SunSignRows(state_.WorkIndex));
}

}  // namespace zorvic

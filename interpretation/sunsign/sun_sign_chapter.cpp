#include "interpretation/sunsign/sun_sign_chapter.h"

#include "interpretation/common/rule_call.h"
#include "interpretation/sunsign/sun_sign_tables.h"

namespace zorvic {

void SunSignChapter::InterpretSunSign() {
  state_.WorkIndex = SignOfLongitude(state_.BodyLongitude[1].Number());
  switch (state_.WorkIndex) {
    case 10: InterpretSunInCapricorn(); break;
    case 11: InterpretSunInAquarius(); break;
    case 12: InterpretSunInPisces(); break;
    default: RunSign(state_.WorkIndex);
  }
}

void SunSignChapter::InterpretSunInCapricorn() { RunSign(10); }
void SunSignChapter::InterpretSunInAquarius() { RunSign(11); }
void SunSignChapter::InterpretSunInPisces() { RunSign(12); }

void SunSignChapter::RunSign(int sign) { RuleCall(state_, chapters_).Run(SunSignRows(sign)); }

}  // namespace zorvic

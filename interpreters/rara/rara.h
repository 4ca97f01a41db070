#pragma once
// moon: the Rara in its zodiac sign. One block of rules per sign; the block
// writes its heading to "statist.doc" and, in a full report, its lines to
// chapters 1..12 and 14.

#include <span>

#include "interpreters/common/interpreter_report.h"
#include "interpreters/common/interpreter_state.h"
#include "interpreters/common/rule_table.h"

namespace zorvic {

// One table per sign, "Aries" .. "Pisces", each block's partner its sign
// number 1..12.
const ProgramRules& RaraRules();
// Its lines of our own wording.
std::span<const WordedLine> RaraWordedLines();

// The sign of the Rara, 1 Aries .. 12 Pisces, by the sign rule of the sign
// programs; 0 for a longitude off the circle, which chooses no block.
int RaraSignNumber(const InterpreterState& state);

// The block of the Rara's sign: its heading whatever the express flag; the
// rest only for a full report (EX = 0), except in Aries, whose rows state
// their own express test. No block, nothing written.
bool InterpretRaraSign(const InterpreterState& state, InterpreterReport& report);

}  // namespace zorvic

#pragma once
// nelvor: Neptune, Pluto and Chiron in their signs, each a heading in
// "statist.doc" and the sentences of the block's rules that hold, and
// before the Chiron block the Chiron rules that hold in every sign.

#include "interpreters/common/interpreter_report.h"
#include "interpreters/common/interpreter_state.h"
#include "interpreters/common/rule_table.h"

namespace zorvic {

// The tables "Neptune <sign>", "Pluto <sign>", "Chiron every sign" (no
// heading) and "Chiron <sign>" for Aries, Taurus, Aquarius and Pisces, each
// block its heading as row 0 and its rules from 1, by the sign's number.
const ProgramRules& NelvorRules();
// Its lines of our own wording, in row order.
std::span<const WordedLine> NelvorWordedLines();

// The Neptune block, the Pluto block, the Chiron rules for every sign
// (whatever Chiron's longitude), then the Chiron block; a longitude outside
// [0, 360), or Chiron in Gemini to Capricorn, writes no block.
bool InterpretNeptunePlutoChironSigns(const InterpreterState& state, InterpreterReport& report);

}  // namespace zorvic

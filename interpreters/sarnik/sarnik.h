#pragma once
// sarnik: Saturn in its sign, then Uranus in its sign, each a heading in
// "statist.doc" and the sentences of the block's rules that hold.

#include "interpreters/common/interpreter_report.h"
#include "interpreters/common/interpreter_state.h"
#include "interpreters/common/rule_table.h"

namespace zorvic {

// The tables "Saturn <sign>" (no Gemini) and "Uranus <sign>", each its
// heading as row 0 and its rules from 1, by the sign's number.
const ProgramRules& SarnikRules();
// Its lines of our own wording, in row order.
std::span<const WordedLine> SarnikWordedLines();

// The Saturn block chosen by the sign of Saturn, then the Uranus block
// chosen by the sign of Uranus; Saturn in Gemini, or a longitude outside
// [0, 360), writes nothing for that body.
bool InterpretSaturnUranusSigns(const InterpreterState& state, InterpreterReport& report);

}  // namespace zorvic

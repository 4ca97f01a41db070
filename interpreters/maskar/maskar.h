#pragma once
// maskar: Mars in its sign, then Jupiter in its sign, each a heading in
// "statist.doc" and the sentences of the block's rules that hold.

#include "interpreters/common/interpreter_report.h"
#include "interpreters/common/interpreter_state.h"
#include "interpreters/common/rule_table.h"

namespace zorvic {

// The tables "Mars <sign>" and "Jupiter <sign>", Aries .. Pisces, each its
// heading as row 0 and its rules from 1, by the sign's number.
const ProgramRules& MaskarRules();
// Its lines of our own wording, in row order.
std::span<const WordedLine> MaskarWordedLines();

// The Mars block chosen by the sign of Mars, then the Jupiter block chosen
// by the sign of Jupiter; a longitude outside [0, 360) writes nothing for
// that body.
bool InterpretMarsJupiterSigns(const InterpreterState& state, InterpreterReport& report);

}  // namespace zorvic

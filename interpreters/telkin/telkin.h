#pragma once
// telkin: Mercury and Venus in their signs, each a block heading to
// "statist.doc" and the sentences of its rules that hold; Mercury's lines
// before Venus's.

#include "interpreters/common/interpreter_report.h"
#include "interpreters/common/interpreter_state.h"
#include "interpreters/common/rule_table.h"

namespace zorvic {

// The tables "Mercury" and "Venus", by sign number.
const ProgramRules& TelkinRules();
// Its lines of our own wording, in row order.
std::span<const WordedLine> TelkinWordedLines();

// Mercury's block of its sign, then Venus's. A longitude whose sign number
// is not 1..12 (360 and beyond) chooses no block for that body.
bool InterpretMercuryAndVenus(const InterpreterState& state, InterpreterReport& report);

}  // namespace zorvic

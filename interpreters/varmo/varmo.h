#pragma once
// varmo: the conjunctions of the Sun and then of the Rara, each a block
// heading to "statist.doc" and the sentences of the partner's rules that
// hold, and a line for a body very close to the Sun.

#include "interpreters/common/interpreter_report.h"
#include "interpreters/common/interpreter_state.h"
#include "interpreters/common/rule_table.h"

namespace zorvic {

// The tables "Close" (no partner), "Sun" and "Rara" by partner; work values
// d and b.
const ProgramRules& VarmoRules();
// Its lines of our own wording, in row order.
std::span<const WordedLine> VarmoWordedLines();

// The Rara's orb with a partner: 9 degrees for a strong pair, else 7.
double RaraOrb(const InterpreterState& state, int partner);

// The Sun with the Rara .. Proserpina within 8 degrees, then the Rara with
// Mercury .. Proserpina within its orb. A pair with a longitude outside
// [0, 360) writes nothing.
bool InterpretSunAndRaraConjunctions(const InterpreterState& state, InterpreterReport& report);

}  // namespace zorvic

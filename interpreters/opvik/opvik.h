#pragma once
// opvik: the oppositions of the Rara, Mercury and Venus with the later
// bodies, written as block headings to "statist.doc" and, for the Rara, the
// sentences of the rules that hold.

#include "interpreters/common/interpreter_report.h"
#include "interpreters/common/interpreter_state.h"
#include "interpreters/common/rule_table.h"

namespace zorvic {

// The Rara table ("Rara", by partner), the Mercury and Venus headings
// ("Mercury", "Venus"); work values d, D and j.
const ProgramRules& OpvikRules();
// Its lines of our own wording, in row order.
std::span<const WordedLine> OpvikWordedLines();

// The three blocks over the chart: the Rara with bodies 3..16 at a folded
// separation of 172 or more; Mercury with 4..16 and Venus with 5..16 at a
// plain difference from 174 to 185, headings only. A pair with a longitude
// outside [0, 360) writes nothing.
bool InterpretOppositions(const InterpreterState& state, InterpreterReport& report);

}  // namespace zorvic

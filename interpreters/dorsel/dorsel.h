#pragma once
// dorsel: the conjunctions among the slower bodies, Mars to Lilith each with
// the bodies after it, written as block headings to "statist.doc" and the
// sentences of the rules that hold.

#include "interpreters/common/interpreter_report.h"
#include "interpreters/common/interpreter_state.h"
#include "interpreters/common/rule_table.h"

namespace zorvic {

// One table per first body ("Mars" .. "Lilith"), by partner; work values d,
// j and age.
const ProgramRules& DorselRules();
// Its lines of our own wording, in row order.
std::span<const WordedLine> DorselWordedLines();

// The eleven blocks over the chart, Mars first. `present_year` less the
// birth year is the age the upbringing advice of Mars with Saturn reads. A
// pair with a longitude outside [0, 360) writes nothing.
bool InterpretConjunctions(const InterpreterState& state, InterpreterReport& report, int present_year);

}  // namespace zorvic

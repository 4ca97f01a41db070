#pragma once
// The body-state pass of a Russian report: 147 rules on the motion of the
// planets, Mercury's and Venus's place from the Sun and the standing of
// single bodies in the scores, marks and tallies of the earlier drivers.
// Besides its sentences it lowers the afetic status of a retrograde Mercury
// (full report only), Mars, Jupiter and Saturn by one, once per pass as each
// block is entered; the later rules, the chart-type driver and "afet.txt"
// see the lowered values.

#include <span>

#include "core/report/chapter_writer.h"
#include "core/state/chart_state.h"
#include "interpretation/common/rule_row.h"

namespace zorvic::patterns {

// The rules in the order they run.
std::span<const RuleRow> BodyStateRules();

// Runs the rules in Russian; in any other language does nothing. Leaves the
// ruler of cusp 4 in WorkLord and, with Mercury retrograde in a full report,
// Mercury's sign in WorkIndex2.
void InterpretBodyStates(ChartState& state, ChapterWriter& chapters);

// The signed distance of a body from the Sun, folded into (-180, 180]: above
// 0 the body is ahead of the Sun, below 0 behind it, across 0 Aries as well.
double Elongation(double body_longitude, double sun_longitude);

// The ruling body of the sign on a house cusp (a cusp of 360 is in Aries).
int CuspRuler(const ChartState& state, int cusp);

}  // namespace zorvic::patterns

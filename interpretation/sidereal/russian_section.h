#pragma once
// The section of the sidereal driver that only Russian runs have: the Rara
// by its house, its nakshatra and the house lords by the signs they hold,
// then Jupiter by its house. Houses here go by sign: a point is in the house
// whose sign it holds, also on the first degree of that sign.

#include <span>

#include "core/report/chapter_writer.h"
#include "core/state/chart_state.h"
#include "interpretation/common/rule_row.h"

namespace zorvic {

// The house 1..12 whose sign the Rara's (Jupiter's) sign value is; 0 when
// no house has it.
int RaraHouse(const ChartState& state);
int JupiterHouse(const ChartState& state);
// The nakshatra 1..27 of a sidereal longitude in [0, 360): an open interval
// of 13 deg 20 min between bounds, the first everything below 13 deg 20 min;
// 0 for a longitude on a bound.
int NakshatraDivision(double longitude);

std::span<const RuleRow> RaraHouseRules();
std::span<const RuleRow> LaterRaraHouseRules();
std::span<const RuleRow> RaraNakshatraRules();
// The rows of the lord of house 4, 5, 6, 7, 8, 10, 11 or 12; none for the others.
std::span<const RuleRow> HouseLordBySignRules(int lord);
std::span<const RuleRow> HouseLordClosingRules();
std::span<const RuleRow> JupiterHouseRules();

// Russian runs only: the Rara by its house (the Rara in house 4 raises
// SiderealCount2 and in house 12 SiderealCount1 before their rules), then
// its nakshatra.
void InterpretRaraHouseRules(ChartState& state, ChapterWriter& chapters);
// Its rows, then the lords by sign.
void InterpretRaraNakshatra(ChartState& state, ChapterWriter& chapters);
// The lords of houses 4, 5, 6, 7, 8, 12, 10 and 11 in this order, then the
// closing rules; the rows have no language gate.
void InterpretHouseLordsBySign(ChartState& state, ChapterWriter& chapters);
// Russian runs only; Jupiter in house 11 raises SiderealCount2 before its rules.
void InterpretJupiterHouseRules(ChartState& state, ChapterWriter& chapters);

// The whole section: nothing in an English run.
void RussianRaraAndJupiterSection(ChartState& state, ChapterWriter& chapters);

}  // namespace zorvic

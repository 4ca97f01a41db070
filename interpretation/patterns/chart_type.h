#pragma once
// The chart-type driver, the last Russian driver of the status subsystem: it
// names the chart's type by where the two luminaries stand and how the other
// bodies crowd around them, prints each type's heading on the main window,
// writes the type's sentences, and then runs the outcome rules of the life.
// It runs once per driver pass (ChartTypeDone, cleared with the other
// once-only marks).

#include <span>
#include <string_view>

#include "core/report/chapter_writer.h"
#include "core/state/chart_state.h"
#include "core/view/main_view.h"
#include "interpretation/common/rule_row.h"

namespace zorvic::patterns {

// The headings as the main window shows them. The single types keep the line
// open, so the next heading continues it; the combined types end it.
inline constexpr std::string_view kCentredHeading = "Центрированный тип";
inline constexpr std::string_view kSolarHeading = " Солярный тип ";
inline constexpr std::string_view kPlanetaryHeading = " Планетарный тип ";
inline constexpr std::string_view kLunarHeading = " Лунарный тип ";
inline constexpr std::string_view kSolarPlanetaryHeading = " Cумма солярного и планетарного типов";
inline constexpr std::string_view kLunarPlanetaryHeading = " Лунарно-планетарный тип";
inline constexpr std::string_view kSolarLunarHeading = " Солярно-лунарный тип ";

// Russian only; nothing when ChartTypeDone is 1, which it then becomes.
void InterpretChartType(ChartState& state, MainView& view, ChapterWriter& chapters);

// The rule tables, one per block of the driver, in the order it runs them.
std::span<const RuleRow> CentredTypeRules();     // C1..C5
std::span<const RuleRow> SolarTypeRules();       // S1..S4
std::span<const RuleRow> PlanetaryTypeRules();   // P1 the planetary type, P2 its sum with the solar one
std::span<const RuleRow> LunarTypeRules();       // L1..L3
std::span<const RuleRow> SolarLunarTypeRules();  // 1..4
std::span<const RuleRow> DispersedTypeRules();   // D1, D2
std::span<const RuleRow> ChartOutcomeRules();    // 1..45, six of them block rows

// Bodies 1..16 in Aries (below 30 degrees, 360 as 0) marked "POR", and
// strictly between 30 and 60 marked "DOB": a body at exactly 30 is in neither.
int AriesCount(const ChartState& state);
int TaurusCount(const ChartState& state);

}  // namespace zorvic::patterns

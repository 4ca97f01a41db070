#pragma once
// The tables the status driver runs itself, for the registry of rule tables.

#include <span>

#include "interpretation/common/rule_row.h"

namespace zorvic {

std::span<const RuleRow> AfflictedDominantRuleTable();
std::span<const RuleRow> PerimeterRuleTable();
std::span<const RuleRow> QuintileSideRuleTable();

}  // namespace zorvic

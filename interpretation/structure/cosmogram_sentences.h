#pragma once
// The cosmogram driver's own sentences, for the registry of rule tables.

#include <span>

#include "interpretation/common/rule_row.h"

namespace zorvic {

std::span<const RuleRow> CosmogramDriverRules();

}  // namespace zorvic

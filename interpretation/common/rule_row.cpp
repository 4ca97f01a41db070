#include "interpretation/common/rule_row.h"

#include <string>

#include "core/state/run_flags.h"

namespace zorvic {

std::string RuleLabel(RuleNumber rule) {
  std::string label;
  if (rule.block) label += rule.block;
  label += std::to_string(rule.number);
  if (rule.twin) label += rule.twin;
  return label;
}

bool Admits(const Gate& gate, const ChartState& state) {
  const uint8_t language = Russian(state) ? Gate::kRussian : English(state) ? Gate::kEnglish : Gate::kOtherLanguage;
  const uint8_t report = state.ExpressMode.Number() == 0 ? Gate::kFull : Gate::kExpress;
  const double sex = state.Sex.Number();
  const uint8_t sexes = sex == 1 ? Gate::kMale : sex == 2 ? Gate::kFemale : Gate::kSexNotGiven;
  return (gate.languages & language) && (gate.reports & report) && (gate.sexes & sexes);
}

}  // namespace zorvic

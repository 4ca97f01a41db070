#include "tools/af_table/af_rule.h"

#include <memory>

#include "core/state/chart_state.h"

namespace zorvic::af_table {
namespace {

// The dignity tables exactly as every pass fills them.
const ChartState& Dignities() {
  static const std::unique_ptr<ChartState> state = [] {
    auto s = std::make_unique<ChartState>();
    FillConstantTables(*s);
    return s;
  }();
  return *state;
}

}  // namespace

int BaseValue(const AfRule& rule, int body, int sign) {
  const ChartState& d = Dignities();
  if (d.BodyRuledSign[body] == sign) return rule.neutral + rule.rulership;
  if (d.BodyExaltationSign[body] == sign) return rule.neutral + rule.exaltation;
  if (d.BodyDetrimentSign[body] == sign) return rule.neutral + rule.detriment;
  if (d.BodyFallSign[body] == sign) return rule.neutral + rule.fall;
  return rule.neutral;
}

std::vector<std::string> TableLines(const AfRule& rule) {
  std::vector<std::string> lines;
  for (int body = 1; body <= 16; ++body) {
    std::string line;
    for (int sign = 1; sign <= 12; ++sign) {
      if (sign > 1) line += ',';
      line += std::to_string(BaseValue(rule, body, sign));
    }
    lines.push_back(line);
  }
  return lines;
}

}  // namespace zorvic::af_table

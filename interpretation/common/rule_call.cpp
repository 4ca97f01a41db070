#include "interpretation/common/rule_call.h"

#include <algorithm>

#include "interpretation/common/rule_observer.h"

namespace zorvic {

RuleCall::RuleCall(ChartState& state, ChapterWriter& chapters) : state_(state), chapters_(chapters) {}

void RuleCall::Run(std::span<const RuleRow> rows) {
  for (size_t i = 0; i < rows.size(); ++i) {
    const RuleRow& row = rows[i];
    const bool further_line = i > 0 && rows[i - 1].number == row.number;
    ObservedRow seen(row);
    if (further_line && !Fired(row.number)) continue;
    if (!Admits(row.gate, state_)) continue;
    if (row.gate.after.IsRule() && !Fired(row.gate.after)) continue;
    seen.outcome.gates = true;
    if (row.test && !row.test(state_)) continue;
    if (!TermsHold(row.terms, state_)) continue;
    seen.outcome.test = true;
    if (row.step) {
      row.step(state_);
      continue;
    }
    if (!further_line) fired_.push_back(row.number);
    if (row.text.empty()) continue;  // a gate-only step
    state_.TextBuffer = row.text;
    chapters_.Append(row.chapter, state_.TextBuffer);
    seen.outcome.wrote = true;
  }
}

void RuleCall::Run(std::span<const RuleRow> rows, RuleNumber first, RuleNumber last) {
  const auto begin = std::find_if(rows.begin(), rows.end(), [&](const RuleRow& r) { return r.number >= first; });
  const auto end = std::find_if(begin, rows.end(), [&](const RuleRow& r) { return r.number > last; });
  Run(std::span<const RuleRow>(begin, end));
}

bool RuleCall::Fired(RuleNumber rule) const { return std::find(fired_.begin(), fired_.end(), rule) != fired_.end(); }

std::vector<RuleNumber> RunRules(std::span<const RuleRow> rows, ChartState& state, ChapterWriter& chapters) {
  RuleCall call(state, chapters);
  call.Run(rows);
  return call.FiredRules();
}

}  // namespace zorvic

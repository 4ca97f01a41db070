#pragma once
// A listener on the rule evaluator, for a tool that measures how often each
// rule is reached and fires over many charts. The program installs none:
// the evaluator then only tests one pointer per row.

#include "interpretation/common/rule_row.h"

namespace zorvic {

// What became of one row in one evaluation: its gate admitted the run (and
// the rule it follows, or its own first line, fired), its test and terms
// held, and it wrote its line.
struct RuleOutcome {
  bool gates = false;
  bool test = false;
  bool wrote = false;
};

// Called for every row the evaluator visits; the row is an element of the
// table it belongs to, so a listener finds the table by the row's address.
using RuleObserver = void (*)(const RuleRow& row, const RuleOutcome& outcome);

// Installs `observer` (nullptr removes it) and gives the one it replaces.
RuleObserver SetRuleObserver(RuleObserver observer);

namespace rule_observer_detail {
extern RuleObserver installed;
}  // namespace rule_observer_detail

// The outcome of one row, reported to the observer when the evaluation of
// the row ends, whichever way it ends.
class ObservedRow {
 public:
  explicit ObservedRow(const RuleRow& row) : row_(row) {}
  ~ObservedRow() {
    if (rule_observer_detail::installed) rule_observer_detail::installed(row_, outcome);
  }
  ObservedRow(const ObservedRow&) = delete;
  ObservedRow& operator=(const ObservedRow&) = delete;

  RuleOutcome outcome;

 private:
  const RuleRow& row_;
};

}  // namespace zorvic

#pragma once
// One call of a rule routine: runs its table in order, writes the lines of
// the rules that fire and remembers which fired, so that a later rule of the
// same call can follow one of them.

#include <span>
#include <vector>

#include "core/report/chapter_writer.h"
#include "core/state/chart_state.h"
#include "interpretation/common/rule_row.h"

namespace zorvic {

class RuleCall {
 public:
  RuleCall(ChartState& state, ChapterWriter& chapters);

  // Runs every row in order. A firing row puts its text into TextBuffer and
  // appends it to its chapter.
  void Run(std::span<const RuleRow> rows);
  // Runs the rows of rules first..last, for a routine whose own steps stand
  // between parts of its table.
  void Run(std::span<const RuleRow> rows, RuleNumber first, RuleNumber last);

  bool Fired(RuleNumber rule) const;
  // The rules that fired in this call, in order.
  const std::vector<RuleNumber>& FiredRules() const { return fired_; }

 private:
  ChartState& state_;
  ChapterWriter& chapters_;
  std::vector<RuleNumber> fired_;
};

// Runs a whole table as one call and gives the rules that fired.
std::vector<RuleNumber> RunRules(std::span<const RuleRow> rows, ChartState& state, ChapterWriter& chapters);

}  // namespace zorvic

#pragma once
// The form of an interpretation rule: a row of a rule table. A rule is
// reached when its gate admits the run (language, report, sex) and, where it
// chains, when the rule it follows fired in the same call; it fires when its
// test and its terms then hold, and firing appends its text as one line to
// its chapter. A rule that follows another with no terms of its own is a
// second sentence under that rule's test.
//
// A row that repeats the number of the row above it is a further line of
// that rule: it is reached only when the rule's first line was written, and
// its own gate and test apply as well (a sentence chosen by the sex).
//
// A block row writes nothing: when its test holds it counts as fired, so the
// rules within the block (After it) are tested.

#include <cstdint>
#include <span>
#include <string_view>

#include "core/state/chapter.h"
#include "core/state/chart_state.h"
#include "interpretation/common/rule_terms.h"

namespace zorvic {

// A rule's label as its table prints it: 12, "A12" (rules numbered within a
// block), "1e" (the English twin of rule 1). Labels order by block, number,
// then twin, so a twin follows its rule.
struct RuleNumber {
  char block = 0;
  int16_t number = 0;  // 0: no rule
  char twin = 0;

  constexpr RuleNumber() = default;
  consteval RuleNumber(int n) : number(static_cast<int16_t>(n)) {
    if (n < 1 || n > INT16_MAX) throw "a rule number is 1 or more";
  }
  consteval RuleNumber(const char* label) {
    const char* c = label;
    if (*c >= 'A' && *c <= 'Z') block = *c++;
    if (*c < '0' || *c > '9') throw "a rule label holds a number";
    int n = 0;
    while (*c >= '0' && *c <= '9') n = n * 10 + (*c++ - '0');
    if (*c >= 'a' && *c <= 'z') twin = *c++;
    if (*c != 0 || n < 1 || n > INT16_MAX) throw "a rule label is [A-Z]number[a-z]";
    number = static_cast<int16_t>(n);
  }

  constexpr bool IsRule() const { return number > 0; }
  friend constexpr auto operator<=>(const RuleNumber&, const RuleNumber&) = default;
};

// The rule's label as printed in its table.
std::string RuleLabel(RuleNumber rule);

// Which runs a rule is written in. Each mask holds the values it admits.
struct Gate {
  static constexpr uint8_t kRussian = 1, kEnglish = 2, kOtherLanguage = 4;  // Language < 1, = 1
  static constexpr uint8_t kFull = 1, kExpress = 2;                         // ExpressMode = 0, not 0
  static constexpr uint8_t kMale = 1, kFemale = 2, kSexNotGiven = 4;        // Sex = 1, = 2
  static constexpr uint8_t kAll = 7;

  uint8_t languages = kAll;
  uint8_t reports = kAll;
  uint8_t sexes = kAll;
  RuleNumber after{};  // reached only when this rule fired in the same call
};

// Both gates at once.
constexpr Gate operator&(Gate a, Gate b) {
  return {static_cast<uint8_t>(a.languages & b.languages), static_cast<uint8_t>(a.reports & b.reports),
          static_cast<uint8_t>(a.sexes & b.sexes), a.after.IsRule() ? a.after : b.after};
}

// Whether the gate admits the current run (the rule it follows aside).
bool Admits(const Gate& gate, const ChartState& state);

// A rule's chart test; none (nullptr) always holds.
using RuleTest = bool (*)(const ChartState&);

// A step of a routine between its rules: computes a value that later
// routines read from the shared scratch values.
using RuleStep = void (*)(ChartState&);

struct RuleRow {
  RuleNumber number;
  Gate gate;
  RuleTest test;
  Chapter chapter;
  std::string_view text;
  std::span<const Term> terms{};  // all must hold, as well as the test
  RuleStep step = nullptr;        // a step row runs this where its gate admits and writes nothing
  bool block = false;             // a block row: fires without writing
};

// The words of the gate column, the chapters and the empty test, for a
// table file to open with `using namespace rule_notation;`.
namespace rule_notation {
using enum Chapter;
inline constexpr Gate Always{};
inline constexpr Gate Ru{.languages = Gate::kRussian};
inline constexpr Gate En{.languages = Gate::kEnglish};
inline constexpr Gate Full{.reports = Gate::kFull};
inline constexpr Gate RuFull = Ru & Full;
inline constexpr Gate Male{.sexes = Gate::kMale};
inline constexpr Gate Female{.sexes = Gate::kFemale};
inline constexpr Gate NotFemale{.sexes = Gate::kMale | Gate::kSexNotGiven};
consteval Gate After(RuleNumber rule) { return {.after = rule}; }
inline constexpr RuleTest NoTest = nullptr;
}  // namespace rule_notation

// What is wrong with row i of a table in its order, or empty: numbers rise
// (a repeat continues the rule above), an "after" names an earlier rule, the
// chapter is one the program writes.
constexpr std::string_view RowOrderProblem(std::span<const RuleRow> rows, size_t i) {
  const RuleRow& row = rows[i];
  if (!row.number.IsRule()) return "has no rule number";
  if (i > 0 && row.number < rows[i - 1].number) return "is numbered below the row above";
  if (row.gate.after.IsRule()) {
    bool earlier = false;
    for (size_t k = 0; k < i; ++k) earlier = earlier || rows[k].number == row.gate.after;
    if (!earlier || !(row.gate.after < row.number)) return "follows a rule that is not above it";
  }
  if (!HasChapterWriter(row.chapter)) return "writes to a chapter without a writer";
  return {};
}

// For a table to assert at compile time.
constexpr bool RulesInOrder(std::span<const RuleRow> rows) {
  for (size_t i = 0; i < rows.size(); ++i)
    if (!RowOrderProblem(rows, i).empty()) return false;
  return true;
}

}  // namespace zorvic

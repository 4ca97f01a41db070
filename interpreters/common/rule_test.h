#pragma once
// The tests of the interpreter programs' rule tables, read from the text the
// tables write them in:
//
//   AF(4) > 70 and KO(4) < 4 and (HP(2) > 6 or W(2) = "POR")
//
// Values: L AF KA KO W W1 HH HP HHB HPB HPF CUSP HS RUL of an index, the
// scalars EX DOM ANA ALC EARTH FIRE AIR WATER CARD FIXED MUT YEAR DAY UTH AYA,
// numbers, quoted texts, ABS(x), SGN(x) (the integer part of x / 30 + 1),
// + - * / in doubles, and the program's own work values (d, D, j ...).
// Terms of our own: ARC(x, y), the folded separation 0..180; DIFF(x, y), the
// short-way difference x - y in (-180, 180]; INHOUSE(x, i), longitude x lies
// in house i by the cusps.
// Tests: > < = <> >= <=, "x is 3, 7 or 11", and, or (", or" too), not,
// parentheses; "always" and "(none)"; "as row k" and "row k's test" read the
// result of an earlier row of the same table; "as row k, and X"; a named
// sub-test (G) stands for its own test.
//
// Empty values count as 0 in numbers and as "" in texts; a text is compared
// exactly. An index that is not a whole number inside its array reads the
// empty element.

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "interpreters/common/interpreter_state.h"

namespace zorvic {

struct SubTest {
  std::string_view name;
  std::string_view test;
};

// What a test may name besides the notation: the program's work values, by
// their slot in the values given at evaluation, and the table's sub-tests.
struct TestNames {
  std::span<const std::string_view> work_values;
  std::span<const SubTest> sub_tests;
};

// What a test is evaluated over. `rows` holds the results of the rows tested
// so far in this run of the table, by row number.
struct TestContext {
  const InterpreterState& state;
  std::span<const double> work = {};
  std::span<const signed char> rows = {};  // 1 held, 0 failed, -1 not tested
};

class RuleTest {
 public:
  // The compiled test, or nothing with `error` saying what could not be read.
  static std::optional<RuleTest> Parse(std::string_view text, const TestNames& names = {},
                                       std::string* error = nullptr);

  bool Holds(const TestContext& context) const;
  // The test is "always": no test at all.
  bool Always() const;

  // The rows whose results this test reads.
  const std::vector<int>& RowsRead() const { return rows_read_; }

  struct Node;

 private:
  std::shared_ptr<const std::vector<Node>> nodes_;
  int root_ = 0;
  std::vector<int> rows_read_;
};

// SGN(x): the integer part of x / 30 + 1, in doubles (360 gives 13, -0.5
// gives 0).
double SignNumber(double longitude);

// The block a sign program (BodySign, RaraSignNumber) chooses for a
// longitude: SGN compared with 1 .. 12; 0 chooses no block.
int SignBlock(double longitude);

}  // namespace zorvic

#pragma once
// The rule tables of the interpreter programs as data: rows in the order the
// program tests and writes them, each with its test in the tables' notation
// (rule_test.h), its file and its line. A line quoted by the tables stands
// in the row as quoted; a line of our own wording sits in the program's one
// text table, found by the row's id "<table> <number>".

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "interpreters/common/interpreter_report.h"
#include "interpreters/common/rule_test.h"

namespace zorvic {

struct TableRow {
  int number;
  int partner;            // the body of the block's pair or sign; 0 where the table has none,
                          // and then no heading opens it
  std::string_view test;  // "(none)" for a heading
  std::string_view file;  // "statist" or a chapter number
  std::string_view line;  // as quoted; empty for a worded line
  // Where two rows write one sentence: the id of the row whose worded line
  // this row writes too.
  std::string_view line_of = {};
};

// A table's rows run 1, 2, 3 ...; a block whose rules count from 1 below
// its heading numbers the heading 0. A table whose rows have no partner and
// open with a rule has no heading at all: its rules hold whatever the pair
// or sign.
struct RuleTable {
  std::string_view name;
  std::span<const TableRow> rows;
  std::span<const SubTest> sub_tests = {};
};

struct WordedLine {
  std::string_view row;  // "<table> <number>"
  std::string_view text;
};

struct ProgramRules {
  std::string_view program;
  std::span<const std::string_view> files;        // what its rules append to
  std::span<const std::string_view> work_values;  // d, D, j ... in their slots
  std::span<const RuleTable> tables;
  std::span<const WordedLine> worded;
};

struct CompiledRow {
  int number = 0;
  int partner = 0;
  RuleTest test;
  std::string file;  // "statist.doc", "0.doc" .. "18.doc"
  std::string_view line;
};

struct CompiledTable {
  std::string_view name;
  std::vector<CompiledRow> rows;
  int last_row = 0;
};

class CompiledRules {
 public:
  // The program's tables ready to run. Everything that makes a table
  // unsound goes into `problems`, one sentence each naming the row: a test
  // that does not read, a reference to a row not before it, a file outside
  // the program's, a line missing or doubled, a block not opened by its
  // untested heading.
  static CompiledRules Compile(const ProgramRules& rules, std::vector<std::string>& problems);

  // The table of that name; an empty one when there is none.
  const CompiledTable& Table(std::string_view name) const;

 private:
  std::vector<CompiledTable> tables_;
};

// The tables compiled once per program run: each fault is said on the
// error output, and `sound` is false when there was any.
struct SoundRules {
  CompiledRules rules;
  bool sound = true;
};
SoundRules CompileAndSay(const ProgramRules& rules);

// A listener on WriteRows, for a tool that measures how often each row
// holds over many charts: called for every row tested, with whether its test
// held (and so its line was written). The programs install none.
using TableRowObserver = void (*)(const CompiledTable& table, const CompiledRow& row, bool held);
// Installs `observer` (nullptr removes it) and gives the one it replaces.
TableRowObserver SetTableRowObserver(TableRowObserver observer);

// Tests, in order, the rows of the table whose partner is `partner`; each
// that holds appends its line to its file. The number of lines written.
int WriteRows(const CompiledTable& table, int partner, const InterpreterState& state, std::span<const double> work,
              InterpreterReport& report);

// The sign programs' block of `body` for `longitude`: the table
// "<body> <sign>" (Aries .. Pisces) run for partner SignBlock(longitude).
// A longitude that chooses no block, or a sign without a table, writes
// nothing.
void WriteSignBlock(const CompiledRules& rules, std::string_view body, double longitude, const InterpreterState& state,
                    InterpreterReport& report);

// The faults of worded lines across programs: empty, no Cyrillic letter, a
// Latin letter, a placeholder or a character with no cp1251 code, fewer than
// two words, "ты" forms or a lower-case "вы"; and lines alike (case folded,
// "ё" as "е", punctuation and blanks dropped) to another worded or quoted
// line. One sentence each naming the row.
std::vector<std::string> CheckWordedLines(std::span<const ProgramRules* const> programs);

// A line reduced to what makes two lines alike.
std::u32string AlikeKey(std::string_view utf8);

}  // namespace zorvic

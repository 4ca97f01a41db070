#include "interpreters/rara/rara.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "interpreters/common/run_interpreter.h"
#include "interpreters/common/testing/exchange_set.h"
#include "platform/textfile/cp1251.h"

namespace zorvic {
namespace {

namespace fs = std::filesystem;
using Files = std::map<std::string, std::vector<std::string>>;

constexpr const char* kSigns[] = {"Aries", "Taurus",      "Gemini",    "Cancer",   "Leo",     "Virgo",
                                  "Libra", "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces"};

std::string Worded(std::string_view row) {
  for (const WordedLine& line : RaraWordedLines()) {
    if (line.row == row) return std::string(line.text);
  }
  ADD_FAILURE() << "no worded line " << row;
  return {};
}

// The row of a block: its file and its line, quoted or worded.
const RuleRow& Row(int sign, int number) {
  const RuleTable& table = RaraRules().tables[size_t(sign - 1)];
  EXPECT_EQ(table.name, kSigns[sign - 1]);
  return table.rows[size_t(number - 1)];
}

// What the block writes when exactly these rows hold, in row order.
Files Expected(int sign, const std::set<int>& rows) {
  Files files;
  for (int number : rows) {
    const RuleRow& row = Row(sign, number);
    const std::string file = row.file == "statist" ? "statist.doc" : std::string(row.file) + ".doc";
    files[file].push_back(row.line.empty() ? Worded(std::string(kSigns[sign - 1]) + " " + std::to_string(number))
                                           : std::string(row.line));
  }
  return files;
}

struct Written {
  int status = -1;
  Files files;
  std::set<std::string> names;  // every file in the folder after the run
};

// moon over a sparse chart in a folder of its own.
Written RunOver(std::initializer_list<testing::SparseValue> chart) {
  TestFolder folder;
  EXPECT_TRUE(testing::WriteSparseExchangeSet(folder.path(), chart));
  std::set<std::string> before;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder.path()))
    before.insert(entry.path().filename().string());
  Written run;
  run.status = RunInterpreter({"moon", InterpretRaraSign}, folder.path());
  for (const fs::directory_entry& entry : fs::directory_iterator(folder.path())) {
    const std::string name = entry.path().filename().string();
    if (before.count(name)) continue;
    run.names.insert(name);
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    std::string text = FromCp1251(bytes.str());
    std::vector<std::string>& lines = run.files[name];
    for (size_t end; (end = text.find("\r\n")) != std::string::npos; text.erase(0, end + 2))
      lines.push_back(text.substr(0, end));
    EXPECT_EQ(text, "") << name << " ends in part of a line";
  }
  return run;
}

std::set<int> Range(int first, int last) {
  std::set<int> rows;
  for (int row = first; row <= last; ++row) rows.insert(row);
  return rows;
}

std::set<int> Join(std::initializer_list<std::set<int>> parts) {
  std::set<int> rows;
  for (const std::set<int>& part : parts) rows.insert(part.begin(), part.end());
  return rows;
}

// The rows each block writes in a full report over an otherwise empty chart.
std::set<int> EmptyChartRows(int sign) {
  // Leo to Pisces: the heading alone for now.
  if (sign > 4) return {1};
  switch (sign) {
    case 1: return Join({{1, 2, 6, 7}, Range(12, 22), Range(24, 26)});
    case 2: return Join({{1, 2}, Range(10, 22), {31, 45}});
    case 3: return Join({{1, 2}, Range(11, 24), {36, 40, 45, 46, 47}});
    case 4: return Join({{1, 2, 3, 9}, Range(11, 16), Range(18, 20), {22, 23, 25, 26, 35}});
    case 5: return Join({{1, 2, 3, 4, 17, 18, 21}, Range(22, 36)});
    case 6: return Join({{1, 2}, Range(15, 30), {32}});
    case 7: return Join({{1, 2}, Range(22, 25), Range(30, 36), {41}});
    case 8: return Join({{1, 2, 3, 4, 6, 8, 9}, Range(11, 27), {38, 39}});
    case 9: return Join({Range(1, 4), {6, 7, 9, 10}, Range(12, 29)});
    case 10: return Join({Range(1, 3), Range(9, 25), {34, 35, 44}});
    case 11: return Join({{1, 2, 17, 18}, Range(23, 27), {29, 30}, Range(32, 47), {52}});
    case 12: return Join({Range(1, 3), Range(8, 23), {36, 45}});
  }
  return {};
}

double InSign(int sign) { return 30.0 * (sign - 1) + 15; }

TEST(Moon, AFullReportOverAnEmptyChartWritesTheRowsThatHoldForEmptyValues) {
  for (int sign = 1; sign <= 12; ++sign) {
    SCOPED_TRACE(kSigns[sign - 1]);
    const Written run = RunOver({{"L(2)", InSign(sign)}, {"EX", 0}});
    EXPECT_EQ(run.status, kInterpreterDone);
    EXPECT_EQ(run.files, Expected(sign, EmptyChartRows(sign)));
  }
  // An empty EX counts as 0.
  EXPECT_EQ(RunOver({{"L(2)", InSign(5)}}).files, Expected(5, EmptyChartRows(5)));
}

TEST(Moon, AnExpressReportKeepsTheHeadingAloneButAriesKeepsItsRowsWithoutTheExpressTest) {
  for (int sign = 1; sign <= 12; ++sign) {
    SCOPED_TRACE(kSigns[sign - 1]);
    EXPECT_EQ(RunOver({{"L(2)", InSign(sign)}, {"EX", 1}}).files, Expected(sign, {1}));
  }
  EXPECT_EQ(RunOver({{"L(2)", 10}, {"EX", 1}, {"AF(5)", 71}}).files, Expected(1, {1, 33}));
  // Row 23 of Aries needs the full report; rows 42 and 43 too.
  EXPECT_EQ(RunOver({{"L(2)", 10}, {"EX", 1}, {"W(2)", "POR"}, {"W(7)", "POR"}, {"HP(4)", 6}, {"KA(2)", -1}}).files,
            Expected(1, {1}));
  EXPECT_EQ(RunOver({{"L(2)", 10}, {"W(2)", "POR"}, {"W(7)", "POR"}, {"HP(4)", 6}, {"KA(2)", -1}}).files,
            Expected(1, Join({EmptyChartRows(1), {23}})));
  EXPECT_EQ(RunOver({{"L(2)", 10}, {"EX", 1}, {"AF(1)", 91}, {"AF(7)", 81}, {"KA(3)", 1}}).files, Expected(1, {1}));
  EXPECT_EQ(RunOver({{"L(2)", 10}, {"AF(1)", 91}, {"AF(7)", 81}, {"KA(3)", 1}}).files,
            Expected(1, Join({EmptyChartRows(1), {42, 43}})));
}

TEST(Moon, TheRarasLongitudeChoosesTheBlockOrNothingAtAll) {
  const struct {
    const char* name;
    std::initializer_list<testing::SparseValue> chart;
    int sign;  // 0: no file at all
  } cases[] = {
      {"0", {{"L(2)", 0}, {"EX", 1}}, 1},
      {"29.9999", {{"L(2)", 29.9999}, {"EX", 1}}, 1},
      {"30", {{"L(2)", 30}, {"EX", 1}}, 2},
      {"359.9999", {{"L(2)", 359.9999}, {"EX", 1}}, 12},
      {"empty", {{"EX", 1}}, 1},
      {"360", {{"L(2)", 360}}, 0},
      {"-0.5", {{"L(2)", -0.5}}, 0},
      {"720", {{"L(2)", 720}}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Written run = RunOver(c.chart);
    EXPECT_EQ(run.status, kInterpreterDone);
    if (c.sign == 0) {
      EXPECT_TRUE(run.names.empty());
    } else {
      EXPECT_EQ(run.files, Expected(c.sign, {1}));
    }
  }
  EXPECT_EQ(RunOver({{"L(2)", 359.9999}, {"EX", 1}}).files.at("statist.doc"),
            std::vector<std::string>{"     ЛУНА в РЫБАХ "});
}

// Rows written beyond those of the empty chart (negative: rows no longer
// written), with the values the block's own cases give.
TEST(Moon, TheSubtleRowsHoldExactlyForTheirValues) {
  const struct {
    const char* name;
    int sign;
    std::initializer_list<testing::SparseValue> chart;
    std::set<int> added;
  } cases[] = {
      {"Taurus 6 and 7 at HP(7) 8", 2, {{"L(2)", 45}, {"AF(2)", 50}, {"W(6)", "DOB"}, {"W(2)", "POR"}, {"HP(7)", 8}}, {6, 7}},
      {"Taurus 6 and 7 at HP(7) 9", 2, {{"L(2)", 45}, {"AF(2)", 50}, {"W(6)", "DOB"}, {"W(2)", "POR"}, {"HP(7)", 9}}, {}},
      {"Taurus 9 with FIXED over an empty MUT", 2,
       {{"L(2)", 45}, {"W(6)", "DOB"}, {"W(2)", "DOB"}, {"HH(7)", 6}, {"FIXED", 2}}, {9}},
      {"Taurus 9 with MUT 3", 2,
       {{"L(2)", 45}, {"W(6)", "DOB"}, {"W(2)", "DOB"}, {"HH(7)", 6}, {"FIXED", 2}, {"MUT", 3}}, {}},
      {"Gemini 34 by both marks", 3, {{"L(2)", 75}, {"W(2)", "POR"}, {"W(3)", "POR"}}, {34}},
      {"Gemini 34 through KO(0)", 3, {{"L(2)", 75}, {"W(2)", "POR"}, {"KO(3)", 5}, {"HP(3)", 10}, {"KO(2)", 2}}, {34}},
      {"Gemini 34 without W(2)", 3, {{"L(2)", 75}, {"W(3)", "POR"}, {"KO(3)", 5}, {"HP(3)", 10}, {"KO(2)", 2}}, {}},
      {"Gemini 38 and 39", 3,
       {{"L(2)", 75}, {"HP(3)", 14}, {"HP(2)", 10}, {"KA(3)", -3}, {"W(7)", "POR"}, {"KA(2)", -1}, {"KA(7)", -1}},
       {38, 39}},
      {"Gemini 38 alone", 3, {{"L(2)", 75}, {"HP(3)", 14}, {"HP(2)", 10}, {"KA(3)", -3}, {"KA(2)", -1}, {"KA(7)", -1}}, {38}},
      {"Gemini 38 and 39 at KA(3) -2", 3,
       {{"L(2)", 75}, {"HP(3)", 14}, {"HP(2)", 10}, {"KA(3)", -2}, {"W(7)", "POR"}, {"KA(2)", -1}, {"KA(7)", -1}}, {}},
      {"Gemini 31 with W(2) alone", 3, {{"L(2)", 75}, {"W(2)", "POR"}}, {}},
      {"Cancer 4 with the sum 29", 4,
       {{"L(2)", 105}, {"W(2)", "DOB"}, {"AF(2)", 71}, {"KA(2)", 1}, {"HH(6)", 15}, {"HP(6)", 14}}, {4, 21, 24}},
      {"Cancer 4 with the sum 30", 4,
       {{"L(2)", 105}, {"W(2)", "DOB"}, {"AF(2)", 71}, {"KA(2)", 1}, {"HH(6)", 15}, {"HP(6)", 15}}, {21, 24}},
      {"Cancer 30 at KO(2) 21", 4, {{"L(2)", 105}, {"W(2)", "DOB"}, {"AF(9)", 37}, {"KO(4)", 9}, {"KO(2)", 21}}, {21, 24, 30}},
      {"Cancer 30 at KO(2) 20", 4, {{"L(2)", 105}, {"W(2)", "DOB"}, {"AF(9)", 37}, {"KO(4)", 9}, {"KO(2)", 20}}, {21, 24}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::set<int> rows = EmptyChartRows(c.sign);
    for (int row : c.added) {
      if (row > 0) rows.insert(row);
      else rows.erase(-row);
    }
    EXPECT_EQ(RunOver(c.chart).files, Expected(c.sign, rows));
  }
}

TEST(Moon, TheTablesCompileWithoutAFault) {
  std::vector<std::string> problems;
  CompiledRules::Compile(RaraRules(), problems);
  EXPECT_EQ(problems, std::vector<std::string>{});
}

}  // namespace
}  // namespace zorvic

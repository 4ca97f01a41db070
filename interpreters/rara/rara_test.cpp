#include "interpreters/rara/rara.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "interpreters/common/testing/written_files.h"

namespace zorvic {
namespace {

using testing::Files;
using testing::Written;

constexpr const char* kSigns[] = {"Aries", "Taurus",  "Gemini",      "Cancer",    "Leo",      "Virgo",
                                  "Libra", "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces"};

std::string Worded(std::string_view row) { return testing::WordedOf(RaraWordedLines(), row); }

// The row of a block: its file and its line, quoted or worded.
const TableRow& Row(int sign, int number) {
  const RuleTable& table = RaraRules().tables[size_t(sign - 1)];
  EXPECT_EQ(table.name, kSigns[sign - 1]);
  return table.rows[size_t(number - 1)];
}

// What the block writes when exactly these rows hold, in row order.
Files Expected(int sign, const std::set<int>& rows) {
  Files files;  // every file the run made, by name
  for (int number : rows) {
    const TableRow& row = Row(sign, number);
    const std::string file = row.file == "statist" ? "statist.doc" : std::string(row.file) + ".doc";
    files[file].push_back(row.line.empty() ? Worded(std::string(kSigns[sign - 1]) + " " + std::to_string(number))
                                           : std::string(row.line));
  }
  return files;
}

// moon over a sparse chart in a folder of its own.
Written RunOver(std::initializer_list<testing::SparseValue> chart) {
  return testing::RunOver({"moon", InterpretRaraSign}, chart);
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
    // clang-format off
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
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Written run = RunOver(c.chart);
    EXPECT_EQ(run.status, kInterpreterDone);
    if (c.sign == 0) {
      EXPECT_TRUE(run.files.empty());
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
    // clang-format off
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
      {"Leo 5 and 6 with KO(4) = KO(7)", 5, {{"L(2)", 135}, {"W(6)", "DOB"}, {"W(2)", "DOB"}, {"KO(4)", 3}, {"KO(7)", 3}}, {5, 6}},
      {"Leo 5 to 7", 5, {{"L(2)", 135}, {"W(6)", "DOB"}, {"W(2)", "DOB"}, {"KO(4)", 1}}, {5, 6, 7}},
      {"Leo 7 without W(6)", 5, {{"L(2)", 135}, {"W(2)", "DOB"}, {"KO(4)", 1}}, {}},
      {"Leo 13 at AF(4) 85", 5, {{"L(2)", 135}, {"AF(5)", 60}, {"KO(4)", 10}, {"W(1)", "DOB"}, {"AF(4)", 85}}, {}},
      {"Leo 13 at AF(4) 86", 5, {{"L(2)", 135}, {"AF(5)", 60}, {"KO(4)", 10}, {"W(1)", "DOB"}, {"AF(4)", 86}}, {13}},
      {"Leo 42 and 43", 5,
       {{"L(2)", 135}, {"AF(5)", 51}, {"AF(1)", 81}, {"FIRE", 1}, {"AF(3)", 81}, {"AF(4)", 100}, {"AF(6)", 46},
        {"KO(4)", 1}, {"HP(5)", 10}, {"KA(4)", 1}},
       {42, 43}},
      {"Leo 43 at AF(4) 99", 5,
       {{"L(2)", 135}, {"AF(5)", 51}, {"AF(1)", 81}, {"FIRE", 1}, {"AF(3)", 81}, {"AF(4)", 99}, {"AF(6)", 46},
        {"KO(4)", 1}, {"HP(5)", 10}, {"KA(4)", 1}},
       {42}},
      {"Virgo 38 with the sum 20", 6,
       {{"L(2)", 165}, {"AF(6)", 72}, {"AF(8)", 65}, {"AF(9)", 80}, {"HH(1)", 10}, {"HH(4)", 18}, {"HH(5)", 10}, {"HP(5)", 10}},
       {38}},
      {"Virgo 38 with the sum 19", 6,
       {{"L(2)", 165}, {"AF(6)", 72}, {"AF(8)", 65}, {"AF(9)", 80}, {"HH(1)", 10}, {"HH(4)", 18}, {"HH(5)", 10}, {"HP(5)", 9}},
       {}},
      {"Virgo 11 with a mark of a leading blank", 6, {{"L(2)", 165}, {"W(4)", "POR"}, {"W(2)", " POR"}}, {}},
      {"Libra 17 in 1993", 7, {{"L(2)", 195}, {"YEAR", 1993}}, {}},
      {"Libra 17 in 1994", 7, {{"L(2)", 195}, {"YEAR", 1994}}, {17}},
      {"Libra 27 to 29", 7, {{"L(2)", 195}, {"AF(4)", 1}}, {27, 28, 29}},
      {"Libra 26 to 29", 7, {{"L(2)", 195}, {"AF(4)", 1}, {"KO(9)", 10}, {"AF(9)", 46}}, {26, 27, 28, 29}},
      {"Libra 39 and 40", 7, {{"L(2)", 195}, {"AF(4)", 1}, {"KO(4)", 8}, {"AF(2)", 51}}, {27, 28, 29, 39, 40}},
      {"Libra 42 and 43 at KA(4) -5", 7,
       {{"L(2)", 195}, {"HP(4)", 9}, {"W(2)", "POR"}, {"W(5)", "POR"}, {"HP(3)", 1}, {"KA(4)", -5}}, {42, 43}},
      {"Libra 42 and 43 at KA(4) -4", 7,
       {{"L(2)", 195}, {"HP(4)", 9}, {"W(2)", "POR"}, {"W(5)", "POR"}, {"HP(3)", 1}, {"KA(4)", -4}}, {}},
      {"Libra's key word", 7, {{"L(2)", 195}, {"W(9)", "DOB"}, {"KA(9)", 6}, {"KO(4)", 46}}, {16}},
      {"Scorpio 5 in 1990", 8, {{"L(2)", 225}, {"YEAR", 1990}}, {}},
      {"Scorpio 5 in 1991", 8, {{"L(2)", 225}, {"YEAR", 1991}}, {5}},
      {"Scorpio 28 at HP(2) 9", 8, {{"L(2)", 225}, {"HP(2)", 9}}, {28}},
      {"Scorpio 28 by both marks", 8, {{"L(2)", 225}, {"HP(2)", 8}, {"W(2)", "POR"}, {"W(5)", "POR"}}, {28, 36}},
      {"Scorpio 28 with one mark", 8, {{"L(2)", 225}, {"HP(2)", 8}, {"W(2)", "POR"}}, {}},
      {"Scorpio 43 at KO(5) -5", 8, {{"L(2)", 225}, {"W(2)", "POR"}, {"W(4)", "POR"}, {"KO(4)", -6}, {"KO(5)", -5}}, {43}},
      {"Scorpio 43 at KO(5) -4", 8, {{"L(2)", 225}, {"W(2)", "POR"}, {"W(4)", "POR"}, {"KO(4)", -6}, {"KO(5)", -4}}, {}},
      {"Sagittarius 42 and 47", 9, {{"L(2)", 255}, {"W(3)", "POR"}, {"W(4)", "POR"}, {"W(7)", "DOB"}}, {42, 47}},
      {"Sagittarius 42 to 47", 9,
       {{"L(2)", 255}, {"W(3)", "POR"}, {"W(4)", "POR"}, {"W(7)", "DOB"}, {"HP(3)", 14}, {"HP(7)", 14}, {"HP(6)", 9},
        {"W(6)", "POR"}, {"HP(2)", 9}, {"HP(5)", 8}},
       {42, 43, 44, 45, 46, 47}},
      {"Sagittarius 42 to 47 without W(7) DOB", 9,
       {{"L(2)", 255}, {"W(3)", "POR"}, {"W(4)", "POR"}, {"W(7)", "POR"}, {"HP(3)", 14}, {"HP(7)", 14}, {"HP(6)", 9},
        {"W(6)", "POR"}, {"HP(2)", 9}, {"HP(5)", 8}},
       {}},
      {"Sagittarius 48 by its second bracket", 9,
       {{"L(2)", 255}, {"ANA", 4}, {"HP(6)", 20}, {"HP(7)", 17}, {"HP(2)", 9}, {"KA(2)", -5}}, {48}},
      {"Sagittarius 5 in 1994", 9, {{"L(2)", 255}, {"YEAR", 1994}}, {}},
      {"Sagittarius 5 in 1995", 9, {{"L(2)", 255}, {"YEAR", 1995}}, {5}},
      {"Capricorn 4 alone", 10, {{"L(2)", 285}, {"HP(7)", 1}, {"KO(7)", 1}, {"HP(2)", 1}}, {4}},
      {"Capricorn 6 alone", 10, {{"L(2)", 285}, {"W(7)", "DOB"}, {"KO(7)", 26}}, {6}},
      {"Capricorn 4 to 6", 10,
       {{"L(2)", 285}, {"HP(7)", 1}, {"KO(7)", 26}, {"HP(2)", 1}, {"KO(5)", 1}, {"KO(10)", 1}, {"W(7)", "DOB"}}, {4, 5, 6}},
      {"Capricorn 11 at AF(2) 50", 10, {{"L(2)", 285}, {"HP(5)", 3}, {"HP(2)", 4}, {"AF(2)", 50}}, {-11}},
      {"Capricorn 11 at AF(2) 49", 10, {{"L(2)", 285}, {"HP(5)", 3}, {"HP(2)", 4}, {"AF(2)", 49}}, {}},
      {"Aquarius 19", 11, {{"L(2)", 315}, {"W(2)", "POR"}, {"W(5)", "POR"}, {"HP(4)", 8}, {"HP(6)", 6}, {"HP(3)", 6}}, {19}},
      {"Aquarius 19 and 20", 11,
       {{"L(2)", 315}, {"W(2)", "POR"}, {"W(5)", "POR"}, {"HP(4)", 8}, {"HP(6)", 6}, {"HP(3)", 6}, {"HP(2)", 10},
        {"HP(8)", 10}, {"KA(7)", -6}},
       {19, 20}},
      {"Aquarius 19 and 21", 11,
       {{"L(2)", 315}, {"W(2)", "POR"}, {"W(5)", "POR"}, {"HP(4)", 8}, {"HP(6)", 6}, {"HP(3)", 6}, {"KA(4)", -6},
        {"HP(2)", 16}, {"HP(1)", 10}, {"HP(7)", 10}},
       {19, 21}},
      {"Aquarius 19 to 21 without W(5)", 11,
       {{"L(2)", 315}, {"W(2)", "POR"}, {"HP(4)", 8}, {"HP(6)", 6}, {"HP(3)", 6}, {"KA(4)", -6}, {"HP(2)", 16},
        {"HP(1)", 10}, {"HP(7)", 10}, {"HP(8)", 10}, {"KA(7)", -6}},
       {}},
      {"Aquarius 22 at HPF(3) 1.6", 11,
       {{"L(2)", 315}, {"KA(8)", -1}, {"KA(3)", -1}, {"HP(5)", 10}, {"HPF(3)", 1.6}, {"HP(8)", 20}, {"KA(7)", -5}, {"HPF(7)", 2}},
       {22}},
      {"Aquarius 22 at HPF(3) 1.5", 11,
       {{"L(2)", 315}, {"KA(8)", -1}, {"KA(3)", -1}, {"HP(5)", 10}, {"HPF(3)", 1.5}, {"HP(8)", 20}, {"KA(7)", -5}, {"HPF(7)", 2}},
       {}},
      {"Pisces 4 in 1990", 12, {{"L(2)", 345}, {"YEAR", 1990}, {"W(2)", "DOB"}, {"HH(2)", 7}}, {4, 44}},
      {"Pisces 4 in 1989", 12, {{"L(2)", 345}, {"YEAR", 1989}, {"W(2)", "DOB"}, {"HH(2)", 7}}, {44}},
      {"Pisces 24", 12, {{"L(2)", 345}, {"AF(9)", 31}, {"KA(9)", 1}, {"WATER", 3}}, {24}},
      {"Pisces 24 at EARTH 2.5", 12, {{"L(2)", 345}, {"AF(9)", 31}, {"KA(9)", 1}, {"WATER", 3}, {"EARTH", 2.5}}, {}},
      {"Pisces 24 at WATER 2", 12, {{"L(2)", 345}, {"AF(9)", 31}, {"KA(9)", 1}, {"WATER", 2}}, {}},
      {"Pisces 48 alone", 12, {{"L(2)", 345}, {"W(2)", "POR"}, {"HP(9)", 9}}, {48}},
      {"Pisces 48 at HP(9) 8", 12, {{"L(2)", 345}, {"W(2)", "POR"}, {"HP(9)", 8}}, {}},
      {"Pisces 46 to 48", 12,
       {{"L(2)", 345}, {"W(2)", "POR"}, {"HP(9)", 9}, {"W(4)", "POR"}, {"KA(9)", -1}, {"HP(6)", 9}, {"W(10)", "POR"},
        {"KA(2)", -3}, {"AF(2)", 81}},
       {37, 46, 47, 48}},
      {"Pisces 46 and 48 without KA(2)", 12,
       {{"L(2)", 345}, {"W(2)", "POR"}, {"HP(9)", 9}, {"W(4)", "POR"}, {"KA(9)", -1}, {"HP(6)", 9}, {"W(10)", "POR"},
        {"AF(2)", 81}},
       {37, 46, 48}},
      // Chiron and the Rara or Venus across 0 degrees: the folded separation.
      {"Pisces 31: the Rara 359, Chiron 1", 12, {{"L(2)", 359}, {"L(11)", 1}, {"MUT", 2}, {"FIXED", 1}}, {31}},
      {"Pisces 31: Venus 0.5, Chiron 358.5", 12, {{"L(2)", 340}, {"L(4)", 0.5}, {"L(11)", 358.5}, {"MUT", 2}}, {31}},
      {"Pisces 31: Chiron 3 degrees off", 12, {{"L(2)", 340}, {"L(11)", 343}, {"MUT", 2}, {"FIXED", 1}}, {}},
      {"Pisces 31: Chiron 2.5 degrees off, MUT = FIXED", 12, {{"L(2)", 340}, {"L(11)", 342.5}, {"MUT", 1}, {"FIXED", 1}}, {}},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::set<int> rows = EmptyChartRows(c.sign);
    for (int row : c.added) {
      if (row > 0)
        rows.insert(row);
      else
        rows.erase(-row);
    }
    EXPECT_EQ(RunOver(c.chart).files, Expected(c.sign, rows));
  }
}

TEST(Moon, TheQuotedLinesStandAsTheReportQuotesThem) {
  const Written scorpio = RunOver({{"L(2)", 225}});
  ASSERT_GE(scorpio.files.at("1.doc").size(), 2u);
  EXPECT_EQ(scorpio.files.at("statist.doc"), std::vector<std::string>{"        ЛУНА в СКОРПИОНЕ"});
  EXPECT_EQ(scorpio.files.at("1.doc")[0], "ЛУНА в Вашем Гороскопе находится в Скорпионе.");
  EXPECT_EQ(scorpio.files.at("1.doc")[1], " Kлючевое слово - эмоциональное  самообладание.");
  EXPECT_EQ(RunOver({{"L(2)", 195}, {"W(9)", "DOB"}, {"KA(9)", 6}, {"KO(4)", 46}}).files.at("4.doc"),
            std::vector<std::string>{"Kлючевое слово - эмоциональная утонченность."});
}

TEST(Moon, CapricornsTwinsLineGoesToChapter14AndVirgoHasItsOwn) {
  const Written capricorn = RunOver({{"L(2)", 285}});
  EXPECT_EQ(capricorn.files.at("14.doc"), std::vector<std::string>{Worded("Capricorn 44")});
  const std::vector<std::string>& chapter1 = capricorn.files.at("1.doc");
  EXPECT_EQ(std::count(chapter1.begin(), chapter1.end(), Worded("Capricorn 44")), 0);

  const Written virgo = RunOver({{"L(2)", 165}});
  const std::vector<std::string>& virgo1 = virgo.files.at("1.doc");
  EXPECT_EQ(virgo1.back(), Worded("Virgo 32"));
  EXPECT_NE(Worded("Virgo 32"), Worded("Leo 3"));
  EXPECT_EQ(std::count(virgo1.begin(), virgo1.end(), Worded("Leo 3")), 0);
}

TEST(Moon, TheTablesCompileWithoutAFault) {
  std::vector<std::string> problems;
  CompiledRules::Compile(RaraRules(), problems);
  EXPECT_EQ(problems, std::vector<std::string>{});
}

}  // namespace
}  // namespace zorvic

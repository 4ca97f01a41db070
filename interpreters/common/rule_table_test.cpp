#include "interpreters/common/rule_table.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "interpreters/common/exchange_reader.h"
#include "interpreters/common/testing/exchange_set.h"
#include "platform/textfile/cp1251.h"

namespace zorvic {
namespace {

constexpr std::string_view kFiles[] = {"statist", "1", "5"};
constexpr std::string_view kWork[] = {"d"};

// A block with a chain of rows each nested in the one before.
// clang-format off
constexpr TableRow kChain[] = {
    {1, 0, "(none)", "statist", "   ЗАГОЛОВОК"},
    {2, 0, "AF(2) > 10", "1", ""},
    {3, 0, "as row 2", "5", "Строка три."},
    {4, 0, "as row 3, and W(2) = \"POR\"", "5", ""},
    {5, 0, "row 4's test and d < 3", "1", "Строка пять."},
    {6, 0, "always", "1", "Строка шесть."},
};
// clang-format on
// clang-format off
constexpr WordedLine kChainWorded[] = {
    {"Chain 2", "Вторая строка о силе."},
    {"Chain 4", "Четвертая строка о поражении."},
};
// clang-format on
constexpr RuleTable kChainTables[] = {{"Chain", kChain}};
const ProgramRules kChainRules{"test", kFiles, kWork, kChainTables, kChainWorded};

class RuleTableTest : public ::testing::Test {
 protected:
  // The lines the chain writes over a sparse chart, file by file.
  std::string Written(std::initializer_list<testing::SparseValue> values, double d) {
    TestFolder chart;
    EXPECT_TRUE(testing::WriteSparseExchangeSet(chart.path(), values));
    InterpreterState state;
    EXPECT_TRUE(LoadInterpreterState(state, chart.path()).ok());
    std::vector<std::string> problems;
    const CompiledRules rules = CompiledRules::Compile(kChainRules, problems);
    EXPECT_TRUE(problems.empty()) << problems.front();
    TestFolder out;
    {
      InterpreterReport report(out.path());
      const double work[] = {d};
      WriteRows(rules.Table("Chain"), 0, state, work, report);
    }
    std::string all;
    for (const char* name : {"statist.doc", "1.doc", "5.doc"}) {
      std::ifstream in(out.path() / name, std::ios::binary);
      std::ostringstream bytes;
      bytes << in.rdbuf();
      all += std::string(name) + ":" + FromCp1251(bytes.str());
    }
    return all;
  }
};

TEST_F(RuleTableTest, NestedRowsWriteExactlyWhenTheRowTheyReadWrote) {
  EXPECT_EQ(Written({}, 0), "statist.doc:   ЗАГОЛОВОК\r\n1.doc:Строка шесть.\r\n5.doc:");
  EXPECT_EQ(Written({{"AF(2)", 11}}, 0),
            "statist.doc:   ЗАГОЛОВОК\r\n1.doc:Вторая строка о силе.\r\nСтрока шесть.\r\n5.doc:Строка три.\r\n");
  EXPECT_EQ(Written({{"AF(2)", 11}, {"W(2)", "POR"}}, 2),
            "statist.doc:   ЗАГОЛОВОК\r\n1.doc:Вторая строка о силе.\r\nСтрока пять.\r\nСтрока шесть.\r\n"
            "5.doc:Строка три.\r\nЧетвертая строка о поражении.\r\n");
  EXPECT_EQ(Written({{"AF(2)", 11}, {"W(2)", "POR"}}, 3),
            "statist.doc:   ЗАГОЛОВОК\r\n1.doc:Вторая строка о силе.\r\nСтрока шесть.\r\n"
            "5.doc:Строка три.\r\nЧетвертая строка о поражении.\r\n");
  EXPECT_EQ(Written({{"AF(2)", 10}, {"W(2)", "POR"}}, 2), "statist.doc:   ЗАГОЛОВОК\r\n1.doc:Строка шесть.\r\n5.doc:");
}

std::vector<std::string>* observed_rows = nullptr;
void RecordRow(const CompiledTable& table, const CompiledRow& row, bool held) {
  observed_rows->push_back(std::string(table.name) + " " + std::to_string(row.number) + (held ? " held" : " failed"));
}

// An observer hears every row of the block run, whether it held or not, and
// nothing of a block not run.
TEST(RuleTableObserver, HearsEveryRowTestedOfTheBlockRun) {
  TestFolder chart;
  ASSERT_TRUE(testing::WriteSparseExchangeSet(chart.path(), {{"AF(2)", 11}, {"W(2)", "POR"}}));
  InterpreterState state;
  ASSERT_TRUE(LoadInterpreterState(state, chart.path()).ok());
  std::vector<std::string> problems;
  const CompiledRules rules = CompiledRules::Compile(kChainRules, problems);
  TestFolder out;
  InterpreterReport report(out.path());
  const double work[] = {3};
  std::vector<std::string> seen;
  observed_rows = &seen;
  EXPECT_EQ(SetTableRowObserver(RecordRow), nullptr);
  WriteRows(rules.Table("Chain"), 1, state, work, report);
  EXPECT_TRUE(seen.empty());
  WriteRows(rules.Table("Chain"), 0, state, work, report);
  EXPECT_EQ(SetTableRowObserver(nullptr), RecordRow);
  WriteRows(rules.Table("Chain"), 0, state, work, report);
  observed_rows = nullptr;
  EXPECT_EQ(seen, (std::vector<std::string>{"Chain 1 held", "Chain 2 held", "Chain 3 held", "Chain 4 held",
                                            "Chain 5 failed", "Chain 6 held"}));
}

TEST(RuleTableCompile, AnUnsoundTableIsNamedRowByRow) {
  // clang-format off
  static constexpr TableRow kBad[] = {
      {1, 0, "AF(2) > 1", "statist", "   ЗАГОЛОВОК"},  // a tested heading
      {2, 0, "AF(2) >", "1", "Раз два."},               // does not read
      {4, 0, "as row 4", "1", "Три четыре."},           // numbers skip; reads itself
      {5, 0, "always", "9", "Пять шесть."},             // not one of the files
      {6, 0, "always", "1", ""},                        // no line
      {7, 0, "(none)", "statist", "   ВТОРОЙ"},         // a heading inside the block
      {8, 3, "always", "1", "Восемь."},                 // a block without heading
  };
  // clang-format on
  static constexpr WordedLine kWorded[] = {{"Bad 5", "Лишняя строка."}, {"Bad 40", "Ничья строка."}};
  static constexpr RuleTable kTables[] = {{"Bad", kBad}};
  std::vector<std::string> problems;
  CompiledRules::Compile({"test", kFiles, {}, kTables, kWorded}, problems);
  // clang-format off
  const char* expected[] = {
      "test Bad 1: the block does not open with its untested heading",
      "test Bad 2: the test does not read",
      "test Bad 4: row numbers do not run",
      "test Bad 4: reads row 4, which is not before it",
      "test Bad 5: writes to \"9\"",
      "test Bad 5: has a quoted line and a worded one",
      "test Bad 6: has no line",
      "test Bad 7: a heading inside a block",
      "test Bad 8: the block does not open",
      "test Bad 40: worded for no row",
  };
  // clang-format on
  std::string all;
  for (const std::string& p : problems) all += p + "\n";
  for (const char* e : expected) EXPECT_NE(all.find(e), std::string::npos) << e << "\nin\n" << all;
  EXPECT_EQ(problems.size(), std::size(expected)) << all;
}

TEST(RuleTableCompile, ATableWithoutPartnersNeedsNoHeadingAndTwoRowsMayShareOneWordedLine) {
  static constexpr TableRow kNoBlock[] = {{1, 0, "AF(2) > 1", "1", ""}};
  // clang-format off
  static constexpr TableRow kShared[] = {
      {1, 3, "(none)", "statist", "   ЗАГОЛОВОК"},
      {2, 3, "AF(2) > 1", "1", ""},
      {3, 3, "not row 2's test and AF(2) > 0", "1", "", "Shared 2"},
      {4, 3, "always", "5", "", "Shared 2"},  // worded as well: a fault
      {5, 3, "always", "5", "", "Shared 9"},  // no such line
  };
  // clang-format on
  static constexpr WordedLine kWorded[] = {
      {"Lone 1", "Строка без заголовка."}, {"Shared 2", "Общая строка."}, {"Shared 4", "Своя строка."}};
  static constexpr RuleTable kTables[] = {{"Lone", kNoBlock}, {"Shared", kShared}};
  std::vector<std::string> problems;
  const CompiledRules compiled = CompiledRules::Compile({"test", kFiles, {}, kTables, kWorded}, problems);
  std::string all;
  for (const std::string& p : problems) all += p + "\n";
  EXPECT_EQ(all,
            "test Shared 4: worded, and writes another row's line too\n"
            "test Shared 5: has no line: neither quoted nor worded\n");
  EXPECT_EQ(compiled.Table("Lone").rows[0].line, "Строка без заголовка.");
  EXPECT_EQ(compiled.Table("Shared").rows[2].line, "Общая строка.");
}

TEST(RuleTableCompile, ASignBlockNumbersItsHeading0AndATableOfRulesForEverySignHasNone) {
  static constexpr TableRow kBlock[] = {
      {0, 4, "(none)", "statist", "   БЛОК"}, {1, 4, "AF(2) > 1", "1", "Первое."}, {2, 4, "as row 1", "5", "Второе."}};
  static constexpr TableRow kEvery[] = {{1, 0, "AF(2) > 1", "1", "Одно."}, {2, 0, "as row 1", "5", "Другое."}};
  static constexpr TableRow kEveryWithHeading[] = {{1, 0, "always", "1", "Третье."},
                                                   {2, 0, "(none)", "statist", "   Х"}};
  static constexpr TableRow kUnheaded0[] = {{0, 2, "always", "1", "Четвертое."}, {1, 2, "always", "1", "Пятое."}};
  static constexpr RuleTable kSound[] = {{"Block", kBlock}, {"Every", kEvery}};
  std::vector<std::string> problems;
  const CompiledRules rules = CompiledRules::Compile({"test", kFiles, {}, kSound, {}}, problems);
  EXPECT_TRUE(problems.empty()) << problems.front();
  EXPECT_EQ(rules.Table("Block").rows.size(), 3u);

  static constexpr RuleTable kUnsound[] = {{"Every", kEveryWithHeading}, {"Zero", kUnheaded0}};
  problems.clear();
  CompiledRules::Compile({"test", kFiles, {}, kUnsound, {}}, problems);
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_EQ(problems[0], "test Every 2: a heading or a second block in a table without headings");
  EXPECT_EQ(problems[1], "test Zero 0: the block does not open with its untested heading");
}

TEST(WordedLines, EachFaultAndLinesAlikeAreNamed) {
  // clang-format off
  static constexpr TableRow kRows[] = {
      {1, 0, "(none)", "statist", "   ЗАГОЛОВОК"},
      {2, 0, "always", "1", "Склонность к крайностям."},
  };
  // clang-format on
  static constexpr RuleTable kTables[] = {{"T", kRows}};
  const struct {
    const char* text;
    const char* fault;  // nullptr: sound
    // clang-format off
  } cases[] = {
      {"Вы легко увлекаетесь новым.", nullptr},
      {"Успех в искусстве", nullptr},
      {"", "is empty"},
      {"12 34.", "has no Cyrillic letter"},
      {"Вы любите Paris.", "holds a Latin letter"},
      {"Рaзум ясный.", "holds a Latin letter"},  // a Latin "a"
      {"Вы склонны к...", "placeholder"},
      {"Вы склонны к…", "placeholder"},
      {"Вы склонны <к>", "placeholder"},
      {"Вы [склонны]", "placeholder"},
      {"Вы склонны\nк риску.", "placeholder or a line break"},
      {"Вы любите ✓ порядок.", "no cp1251 code"},
      {"Склонность.", "fewer than two words"},
      {"Ты легко увлекаешься.", "\"ты\""},
      {"Твои друзья верны.", "\"ты\""},
      {"Друзья ценят вас.", "lower case"},
      {"Это ваш путь.", "lower case"},
      {"Склонность к  крайностям!", "lines alike"},  // a quoted line, blanks and stops dropped
      {"Склонность к крайностЯм", "lines alike"},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const WordedLine worded[] = {{"T 3", c.text}};
    const ProgramRules rules{"test", kFiles, {}, kTables, worded};
    const ProgramRules* programs[] = {&rules};
    const std::vector<std::string> problems = CheckWordedLines(programs);
    if (!c.fault) {
      EXPECT_TRUE(problems.empty()) << problems.front();
    } else {
      ASSERT_EQ(problems.size(), 1u);
      EXPECT_NE(problems[0].find(c.fault), std::string::npos) << problems[0];
    }
  }

  // Two programs wording one line the same way, "ё" as "е".
  const WordedLine first[] = {{"A 1", "Вы ещё найдёте свой путь."}};
  const WordedLine second[] = {{"B 1", "Вы еще найдете свой путь"}};
  const ProgramRules one{"one", kFiles, {}, {}, first}, two{"two", kFiles, {}, {}, second};
  const ProgramRules* programs[] = {&one, &two};
  const std::vector<std::string> problems = CheckWordedLines(programs);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0], "lines alike: one A 1, two B 1");
}

}  // namespace
}  // namespace zorvic

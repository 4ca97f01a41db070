#include "interpretation/common/rule_table_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zorvic {
namespace {

using namespace rule_notation;
using Problems = std::vector<std::string>;

TEST(RuleTableCheckTest, AWellFormedTableHasNoProblem) {
  // clang-format off
  constexpr RuleRow rows[] = {
      {1, Ru, NoTest, Doc0, "Вы будете богатым — и гордым."},
      {"1e", En, NoTest, Doc0, "The native will be wealthy."},
      {2, Ru, NoTest, Doc17, ""},
      {2, Female, NoTest, Doc17, " пригласить в ресторан"},
      {"A1", After(2), NoTest, Statist, "        СОЛНЦЕ в ОВНЕ"},
      {"A2", After("A1"), NoTest, Doc14, "Hатура противоречивая (с латинской H)."},
      {"B1", After("1e"), NoTest, Doc12, "№ 3"},
  };
  // clang-format on
  static_assert(RulesInOrder(rows));
  EXPECT_EQ(RuleTableProblems(rows), Problems{});
}

TEST(RuleTableCheckTest, TextsThatAChapterFileCannotHoldAreNamed) {
  // clang-format off
  constexpr RuleRow rows[] = {
      {1, Ru, NoTest, Doc1, "две\tколонки"},
      {2, Ru, NoTest, Doc1, "две строки\r\n"},
      {3, Ru, NoTest, Doc1, "звезда ★"},
      {4, Ru, NoTest, Doc1, "байт \xff"},
      {5, Ru, NoTest, Doc1, "перевод\nстроки"},
  };
  // clang-format on
  EXPECT_EQ(RuleTableProblems(rows), (Problems{
                                         "rule 1 has CR, LF or tab in its text",
                                         "rule 2 has CR, LF or tab in its text",
                                         "rule 3 has a character that cp1251 cannot hold",
                                         "rule 4 has a character that cp1251 cannot hold",
                                         "rule 5 has CR, LF or tab in its text",
                                     }));
}

TEST(RuleTableCheckTest, OrderFaultsAreNamed) {
  // clang-format off
  constexpr RuleRow rows[] = {
      {2, Ru, NoTest, Doc1, "a"},
      {1, Ru, NoTest, Doc1, "b"},          // below the row above
      {3, After(4), NoTest, Doc1, "c"},    // follows a later rule
      {4, After(3), NoTest, Doc13, "d"},   // an empty chapter
      {5, After(9), NoTest, Doc1, "e"},     // follows no rule
      {6, After("3e"), NoTest, Doc1, "f"},  // follows no rule of the table
      {7, Ru, NoTest, Doc18, "g"},          // the interpreter programs' chapter
  };
  // clang-format on
  static_assert(!RulesInOrder(rows));
  EXPECT_EQ(RuleTableProblems(rows), (Problems{
                                         "rule 1 is numbered below the row above",
                                         "rule 3 follows a rule that is not above it",
                                         "rule 4 writes to a chapter without a writer",
                                         "rule 5 follows a rule that is not above it",
                                         "rule 6 follows a rule that is not above it",
                                         "rule 7 writes to a chapter without a writer",
                                     }));
}

}  // namespace
}  // namespace zorvic

#include "interpreters/common/rule_test.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "interpreters/common/exchange_reader.h"
#include "interpreters/common/testing/exchange_set.h"

namespace zorvic {
namespace {

using testing::SparseChart;

constexpr std::string_view kWork[] = {"d", "j"};
constexpr SubTest kSubTests[] = {{"G", "AF(1) > 5 and W(1) = \"POR\""}};
const TestNames kNames{kWork, kSubTests};

struct Case {
  const char* test;
  bool holds;
  std::vector<double> work = {};  // d, j
};

void ExpectCases(const InterpreterState& state, std::initializer_list<Case> cases) {
  for (const Case& c : cases) {
    std::string error;
    const std::optional<RuleTest> test = RuleTest::Parse(c.test, kNames, &error);
    ASSERT_TRUE(test) << c.test << ": " << error;
    EXPECT_EQ(test->Holds({state, c.work}), c.holds) << c.test;
  }
}

TEST(RuleTest, EmptyValuesCountAsZeroAndAsTheEmptyText) {
  ExpectCases(SparseChart({}), {
                                   {"AF(2) < 10", true},
                                   {"AF(2) > 0", false},
                                   {"AF(2) = 0 and EX = 0", true},
                                   {"W(2) = \"POR\"", false},
                                   {"W(2) = \"DOB\" or W(2) = \"POR\"", false},
                                   {"W(2) = \"\"", true},
                                   {"W1(4) <> \"PAG\"", true},
                                   {"KO(0) = 0 and L(20) = 0", true},  // element 0 and beyond the records
                               });
}

TEST(RuleTest, TextsAreComparedExactly) {
  InterpreterState state = SparseChart({{"W(3)", "POR"}, {"W1(2)", "PAG"}});
  // The reader takes no mark but the three; a text is compared exactly all the same.
  state.HelperBodyMarks[2] = " POR";
  state.HelperBodyMarks[4] = "por";
  ExpectCases(state, {
                         {"W(2) = \"POR\"", false},
                         {"W(2) = \" POR\"", true},
                         {"W(3) = \"POR\"", true},
                         {"W(4) = \"POR\"", false},
                         {"W(4) <> \"POR\"", true},
                         {"W1(2) = \"PAG\" and W1(3) <> \"PAG\"", true},
                     });
}

TEST(RuleTest, SignNumberIsTheIntegerPartOfAThirtiethPlusOne) {
  const struct {
    double longitude;
    double sign;
  } cases[] = {{0, 1}, {29.99, 1}, {30, 2}, {359.99, 12}, {360, 13}, {-0.5, 0}, {-30.5, 0}, {725, 25}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.longitude);
    const std::string is_sign = "SGN(L(2)) = " + std::to_string(int(c.sign));
    ExpectCases(SparseChart({{"L(2)", c.longitude}}), {{is_sign.c_str(), true}});
  }
  ExpectCases(SparseChart({{"L(3)", 65}, {"L(4)", 185}, {"L(5)", 95}, {"L(6)", 150}}),
              {
                  {"SGN(L(3)) is 3, 7 or 11", true},
                  {"SGN(L(4)) is 3, 7 or 11", true},
                  {"SGN(L(5)) is 3, 7 or 11", false},
                  {"SGN(L(6)) is 3, 7, 11 or 6 and L(6) > 100", true},
              });
}

TEST(SignBlock, OnlySignsOneToTwelveChooseABlock) {
  const struct {
    double longitude;
    int block;
  } cases[] = {{0, 1},       {29.99, 1}, {30, 2},
               {359.99, 12}, {360, 0},   {-0.5, 0},
               {-30, 0},     {1e300, 0}, {std::numeric_limits<double>::quiet_NaN(), 0}};
  for (const auto& c : cases) EXPECT_EQ(SignBlock(c.longitude), c.block) << c.longitude;
}

TEST(RuleTest, ArithmeticIsInDoubles) {
  ExpectCases(SparseChart({{"HH(6)", 9}, {"HP(6)", 9}}), {
                                                             {"17/60 > 0.28 and 17/60 < 0.29", true},
                                                             {"d > 17/60", true, {0.2834}},
                                                             {"d > 17/60", false, {0.2833}},
                                                             {"HH(6) + HP(6) > 17", true},
                                                             {"HH(6) - HP(6) * 2 = -9", true},
                                                             {"-HH(6) < -8.5", true},
                                                         });
}

TEST(RuleTest, SeparationsAndHousesOnTheCircle) {
  ExpectCases(SparseChart({{"L(1)", 359}, {"L(2)", 1}, {"CUSP(4)", 350}, {"CUSP(5)", 20}}),
              {
                  {"ARC(L(1), L(2)) = 2 and ARC(L(2), L(1)) = 2", true},
                  {"DIFF(L(1), L(2)) = -2 and DIFF(L(2), L(1)) = 2", true},
                  {"ABS(L(1) - L(2)) = 358", true},
                  {"INHOUSE(350, 4)", true},
                  {"INHOUSE(5, 4)", true},
                  {"INHOUSE(20, 4)", false},
                  {"INHOUSE(21, 4)", false},
                  {"INHOUSE(20, 5)", true},
                  {"INHOUSE(5, 13) or INHOUSE(5, 3.5)", false},
              });
}

TEST(RuleTest, AnIndexOutsideItsArrayOrNotWholeReadsTheEmptyElement) {
  const InterpreterState state = SparseChart({{"KO(3)", 50}, {"CUSP(4)", 70}, {"AF(1)", 5}, {"W(1)", "DOB"}});
  const double nan = std::numeric_limits<double>::quiet_NaN();
  ExpectCases(state, {
                         {"KO(RUL(SGN(CUSP(4)))) = 0", true},
                         {"KO(RUL(SGN(CUSP(4)))) < 3", true},
                         {"KO(SGN(CUSP(4))) = 50", true},
                         {"AF(d) = 5", true, {1}},
                         {"AF(d) = 0 and W(d) = \"\"", true, {1e300}},
                         {"AF(d) = 0", true, {1.5}},
                         {"AF(d) = 0 and W(d) = \"\"", true, {nan}},
                         {"AF(d) = 0", true, {-1}},
                     });
}

TEST(RuleTest, RowsSubTestsAndTheJoinsOfTheTables) {
  const InterpreterState state = SparseChart({{"AF(1)", 6}, {"W(1)", "POR"}, {"AF(2)", 3}});
  const std::vector<signed char> rows = {-1, 1, 0};
  const struct {
    const char* test;
    bool holds;
    // clang-format off
  } cases[] = {
      {"as row 1", true},
      {"as row 2", false},
      {"as row 3", false},  // not tested yet
      {"as row 1, and AF(2) < 10", true},
      {"as row 1, and AF(2) > 5", false},
      {"row 1's test and AF(2) = 3", true},
      {"row 2's test", false},
      {"G and AF(2) < 5", true},
      {"not G", false},
      {"always", true},
      {"(none)", true},
      {"none (always)", true},
  };
  // clang-format on
  for (const auto& c : cases) {
    std::string error;
    const std::optional<RuleTest> test = RuleTest::Parse(c.test, kNames, &error);
    ASSERT_TRUE(test) << c.test << ": " << error;
    EXPECT_EQ(test->Holds({state, {}, rows}), c.holds) << c.test;
  }
}

TEST(RuleTest, OrBindsLooserThanAndAndCommasJoinAlternatives) {
  const char* pass_over =
      "(d < 8 and j = 8 and ABS(KA(8)) > 6 and AF(5) > 40 and ABS(KA(5)) > 5), or d > 7, or (d > 1 and j = 16), or "
      "(d > 3 and j > 11)";
  const InterpreterState state = SparseChart({{"KA(8)", -7}, {"AF(5)", 50}, {"KA(5)", 6}});
  ExpectCases(state, {
                         {pass_over, true, {5, 8}},
                         {pass_over, false, {7, 9}},
                         {pass_over, true, {7.01, 9}},
                         {pass_over, true, {1.5, 16}},
                         {pass_over, false, {3, 12}},
                         {"AF(5) > 60 and AF(5) > 0 or KA(5) = 6", true},
                         {"AF(5) > 60 and (AF(5) > 0 or KA(5) = 6)", false},
                     });
}

TEST(RuleTest, ATestThatDoesNotReadIsRefusedWithItsReason) {
  for (const char* bad : {"AF(2) >", "W(2) > 5", "W(2) = 5", "AF(2) = \"POR\"", "FOO(2) > 1", "AF(2) + W(3) > 1",
                          "AF(2)", "\"POR\" and EX = 0", "as row", "AF(2) > 1 and", "(AF(2) > 1", "SGN(L(2)) is",
                          "AF(2) > 1 AF(3) > 1", "W(2) = \"POR", "AF(2) > 1 # 2", "not AF(2)", "H and AF(2) > 1"}) {
    std::string error;
    EXPECT_FALSE(RuleTest::Parse(bad, kNames, &error)) << bad;
    EXPECT_FALSE(error.empty()) << bad;
  }
  static constexpr SubTest kItself[] = {{"G", "G and AF(1) > 1"}};
  std::string error;
  EXPECT_FALSE(RuleTest::Parse("G", {{}, kItself}, &error));
  EXPECT_NE(error.find("itself"), std::string::npos) << error;
}

}  // namespace
}  // namespace zorvic

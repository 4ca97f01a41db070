#include "platform/numtext/numtext.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zorvic {
namespace {

struct ReadCase {
  const char* text;
  double leading;
  std::optional<double> whole;  // the whole text as one number
};

TEST(NumberReading, LeadingAndWholeTextReadingsOfTexts) {
  // clang-format off
  const ReadCase cases[] = {
      {"12abc", 12, std::nullopt},
      {" 1 2", 12, 12},
      {"-3.5", -3.5, -3.5},
      {"+7", 7, 7},
      {"3,5", 3, std::nullopt},
      {"", 0, std::nullopt},
      {"   ", 0, std::nullopt},
      {"1e3", 1000, 1000},
      {"1E3", 1000, 1000},
      {"2.5E-2", 0.025, 0.025},
      {"1e", 1, std::nullopt},
      {"1e+", 1, std::nullopt},
      {"1ex", 1, std::nullopt},
      {".5", 0.5, 0.5},
      {"5.", 5, 5},
      {"1.2.3", 1.2, std::nullopt},
      {"-", 0, std::nullopt},
      {".", 0, std::nullopt},
      {"- 4", -4, -4},
      {"\t\n9", 9, 9},
      {"inf", 0, std::nullopt},
      {"nan", 0, std::nullopt},
      {"0x10", 0, std::nullopt},
      {"7 h", 7, std::nullopt},
      {"05", 5, 5},
      {" 10 \r\n", 10, 10},
      {"1e999", 0, 0},
      {"1e-999", 0, 0},
      {"-0", 0, 0},
      {"0.1", 0.1, 0.1},
      {"23.0694429166667", 23.0694429166667, 23.0694429166667},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("text \"") + c.text + "\"");
    EXPECT_EQ(ReadLeadingNumber(c.text), c.leading);
    EXPECT_FALSE(c.leading == 0 && std::signbit(ReadLeadingNumber(c.text)));
    EXPECT_EQ(TryReadLenientNumber(c.text), c.whole);
    EXPECT_EQ(ReadLenientNumber(c.text), c.whole.value_or(0));
  }
}

// A field that holds no number is told from one that holds 0; the sign of
// "-0" is kept for the minutes that follow their degrees.
TEST(NumberReading, WhetherATextHoldsANumberAndItsSign) {
  struct Case {
    const char* text;
    std::optional<double> value;  // nothing: no number
    bool negative;
    // clang-format off
  } cases[] = {
      {"12abc", 12, false}, {"-4(ETD+4)", -4, true}, {"-0", 0, true}, {" - 0.0", 0, true},
      {"0", 0, false},      {"+3", 3, false},        {"1e999", std::nullopt, false},
      {"-1e999", std::nullopt, true}, {"1e-999", 0, false}, {"0.000001e-400", 0, false},
      {"", std::nullopt, false},  {"abc", std::nullopt, false}, {"north", std::nullopt, false},
      {"-", std::nullopt, false}, {".", std::nullopt, false},   {"inf", std::nullopt, false},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("text \"") + c.text + "\"");
    const std::optional<LeadingNumber> read = TryReadLeadingNumber(c.text);
    ASSERT_EQ(read.has_value(), c.value.has_value());
    if (!read) continue;
    EXPECT_EQ(read->value, *c.value);
    EXPECT_EQ(read->negative, c.negative);
  }
}

// A typed field takes a comma for the decimal point; everything else reads
// as the leading number does.
TEST(NumberReading, ATypedCommaIsTheDecimalPoint) {
  struct Case {
    const char* text;
    std::optional<double> value;  // nothing: no number
    // clang-format off
  } cases[] = {
      {"3,5", 3.5},    {"18,5", 18.5},  {"-55,7", -55.7}, {",5", 0.5},     {"5,", 5},
      {"1,5e2", 150},  {"1,2,3", 1.2},  {"3.5,2", 3.5},   {"12abc", 12},   {"-4(ETD+4)", -4},
      {"1e3", 1000},   {" 1 2", 12},    {",", std::nullopt}, {"abc", std::nullopt}, {"", std::nullopt},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("text \"") + c.text + "\"");
    const std::optional<LeadingNumber> read = TryReadTypedNumber(c.text);
    ASSERT_EQ(read.has_value(), c.value.has_value());
    EXPECT_EQ(ReadTypedNumber(c.text), c.value.value_or(0));
  }
  EXPECT_TRUE(TryReadTypedNumber("-0,0")->negative);
  EXPECT_EQ(ReadLeadingNumber("3,5"), 3);  // files and lists keep the point alone
}

// A typed field that holds one number and nothing besides it.
TEST(NumberReading, ATypedNumberAloneInItsField) {
  struct Case {
    const char* text;
    std::optional<double> value;  // nothing: not one number alone
    // clang-format off
  } cases[] = {
      {"1980", 1980},   {" 1940 ", 1940}, {"\t12\t", 12},  {"3,5", 3.5},   {"-55.7", -55.7},  {"+55", 55},
      {",5", 0.5},      {"5,", 5},        {"1e3", 1000},   {"-0", 0},
      {"1980г", std::nullopt},    {"1,965", 1.965},          {"1 2", std::nullopt},      {"1,2,3", std::nullopt},
      {"3.5,2", std::nullopt},    {"12abc", std::nullopt},   {"-4(ETD+4)", std::nullopt}, {"- 5", std::nullopt},
      {"1e", std::nullopt},       {"ab", std::nullopt},      {",", std::nullopt},         {"-", std::nullopt},
      {"", std::nullopt},         {"  ", std::nullopt},      {"1e999", std::nullopt},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("text \"") + c.text + "\"");
    EXPECT_EQ(TryReadTypedNumberAlone(c.text), c.value);
  }
}

TEST(Rounding, HalvesGoToTheEvenNeighbour) {
  // clang-format off
  const std::pair<double, double> cases[] = {
      {12.5, 12}, {13.5, 14}, {2.5, 2}, {-2.5, -2}, {-3.5, -4}, {0.5, 0}, {2.4999, 2}, {2.5001, 3},
  };
  // clang-format on
  for (auto [value, rounded] : cases) EXPECT_EQ(RoundHalfEven(value), rounded) << value;
}

TEST(Rounding, SixteenBitWholeNumbersAreHeldAtTheNearerBound) {
  // clang-format off
  const std::pair<double, int> cases[] = {
      {2.5, 2},           {-3.5, -4},          {32766.5, 32766},  {32767.4, 32767}, {32767.5, 32767},
      {1e9, 32767},       {-32768.5, -32768},  {-32769, -32768},  {-1e300, -32768}, {-0.4, 0},
  };
  // clang-format on
  for (auto [value, held] : cases) EXPECT_EQ(RoundToInt16(value), held) << value;
}

class ReportForm : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = ReportDecimalSeparator();
    SetReportDecimalSeparator(".");
  }
  void TearDown() override { SetReportDecimalSeparator(saved_); }
  std::string saved_;
};

TEST_F(ReportForm, NumbersOfReportLines) {
  // clang-format off
  const std::pair<double, const char*> cases[] = {
      {5, " 5 "},
      {-3, "-3 "},
      {0, " 0 "},
      {-0.0, " 0 "},
      {1965, " 1965 "},
      {0.5, " .5 "},
      {-0.25, "-.25 "},
      {1.0 / 3, " .333333333333333 "},
      {2.0 / 3, " .666666666666667 "},
      {23.0694429166667, " 23.0694429166667 "},
      {123456789012345, " 123456789012345 "},
      {1e15, " 1E+15 "},
      {-1e20, "-1E+20 "},
      {0.0001, " .0001 "},
      {0.00001, " 1E-05 "},
      {-1.5e-7, "-1.5E-07 "},
  };
  // clang-format on
  for (auto [value, text] : cases) EXPECT_EQ(ReportNumber(value), text) << value;
}

TEST_F(ReportForm, SinglesKeepSevenDigits) {
  // clang-format off
  const std::pair<float, const char*> cases[] = {
      {213.981f, " 213.981 "}, {93.9046f, " 93.9046 "}, {-0.1f, "-.1 "}, {1e7f, " 1E+07 "},
  };
  // clang-format on
  for (auto [value, text] : cases) EXPECT_EQ(ReportNumber(value), text) << value;
}

TEST_F(ReportForm, WritesTheChosenDecimalSeparator) {
  SetReportDecimalSeparator(",");
  EXPECT_EQ(ReportNumber(-0.25), "-,25 ");
  EXPECT_EQ(ReportNumber(12.75), " 12,75 ");
  EXPECT_EQ(PlainNumber(12.75), "12.75");
}

TEST(PlainForm, ExchangeRecordsOfNumbers) {
  // clang-format off
  const std::pair<double, const char*> cases[] = {
      {12, "12"},
      {-3, "-3"},
      {0, "0"},
      {-0.0, "0"},
      {123.4567, "123.4567"},
      {1e-7, "0.0000001"},
      {-0.5, "-0.5"},
      {1e20, "100000000000000000000"},
      {23.0694429166667, "23.0694429166667"},
      {0.1 + 0.2, "0.30000000000000004"},
      {NAN, "0"},
      {INFINITY, "0"},
  };
  // clang-format on
  for (auto [value, text] : cases) {
    EXPECT_EQ(PlainNumber(value), text) << value;
    if (std::isfinite(value)) {
      EXPECT_EQ(ReadLenientNumber(PlainNumber(value)), value) << value;
    }
  }
  EXPECT_EQ(PlainNumber(213.981f), "213.981");
  EXPECT_EQ(PlainNumber(-0.0f), "0");
}

}  // namespace
}  // namespace zorvic

#include "app/input_fields.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace zorvic {
namespace {

using enum MainField;

// The text a rewritten field shows after the change, and what one more run
// of its rule on that text does (nothing: the rewrite ends there).
std::string Settle(MainField field, const std::string& text, TextChange change) {
  RunState state;
  const FieldRule* rule = FieldRuleOf(field);
  std::optional<std::string> shown = ApplyFieldRule(*rule, text, change, state);
  if (!shown) return text;
  EXPECT_EQ(ApplyFieldRule(*rule, *shown, TextChange::Settled, state), std::nullopt) << *shown;
  return *shown;
}

TEST(InputFieldsTest, RewrittenFieldsShowTheirNumbersPlainText) {
  const struct {
    MainField field;
    const char* text;
    const char* shown;
    // clang-format off
  } cases[] = {
      {dif, "05", "5"},           {dif, "-4(ETD+4)", "-4"}, {dif, "-3", "-3"},
      {dif, "5.5", "5.5"},        {dif, "+5.50", "5.5"},    {dif, "-0.5", "-0.5"},
      {dif, "3,5", "3.5"},        {dif, "1e3", "1000"},     {tm, "", "0"},
      {tm, "7 h", "7"},           {tm, "1 2", "12"},        {tm, "12abc", "12"},
      {minm, "-0", "0"},          {latmin, "18.5", "18.5"}, {lonmin, "-55.7", "-55.7"},
      {latmin, "18,5", "18.5"},   {lonmin, "-55,7", "-55.7"}, {minm, "30,5", "30.5"},
      {tm, "10,25", "10.25"},     {dif, "-3,5 ч", "-3.5"},  {dif, "1,5e1", "15"},
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(Settle(c.field, c.text, TextChange::Settled), c.shown) << c.text;
}

TEST(InputFieldsTest, ValueFieldsStoreTheirNumberAndKeepTheirText) {
  const struct {
    MainField field;
    const char* text;
    double stored;
    // clang-format off
  } cases[] = {
      {Day, "12.5", 12},
      {Day, "13.5", 14},
      {Day, "2.5", 2},
      {Day, "-2.5", -2},
      {Day, "", 0},
      {Day, "05", 5},
      {Month, "2.5", 2},
      {Month, "13", 13},
      {Year, "1965", 1965},
      {Year, "-44", -44},
      {Year, "99999", 32767},
      {Year, "-1e9", -32768},
      {hour, "10.75", 10.75},
      {minute, "5 30", 530},
      {minute, "30 мин", 30},
      {geolat, "100", 100},
      {geolat, "-33.9", -33.9},
      {geolon, "-74", -74},
      {geolon, "3,5", 3.5},  {geolat, "-33,9", -33.9}, {hour, "7,5", 7.5},
      {minute, "30,5", 30.5}, {Day, "12,5", 12},         {Day, "13,5", 14},
  };
  // clang-format on
  for (const auto& c : cases) {
    RunState state;
    const FieldRule* rule = FieldRuleOf(c.field);
    for (TextChange change : {TextChange::Typed, TextChange::Settled})
      EXPECT_EQ(ApplyFieldRule(*rule, c.text, change, state), std::nullopt) << c.text;
    const double stored = rule->effect == FieldEffect::StoreWhole ? state.*rule->whole : (state.*rule->number).Number();
    EXPECT_EQ(stored, c.stored) << c.text;
  }
  EXPECT_EQ(FieldRuleOf(text44), nullptr);
}

// Texts a user passes through while typing a west longitude, a western or
// half-hour zone, or an exponent: each waits as typed; at the end of editing
// it becomes its number's plain text.
TEST(InputFieldsTest, TypedBeginningOfANumberWaitsForTheEndOfEditing) {
  const struct {
    const char* text;
    const char* settled;
    // clang-format off
  } cases[] = {
      {"", "0"},    {"-", "-"},      {"+", "+"},  {".", "."},  {"-.", "-."},
      {"5.", "5"},  {"-0.", "0"},    {"-0", "0"}, {"05", "5"}, {"1e", "1"},
      {"1e-", "1"}, {"1e+2", "100"}, {" 5", "5"}, {"5 ", "5"}, {"-4", "-4"},
      {"3,", "3"},  {"-3,5", "-3.5"}, {",5", "0.5"}, {"-0,", "0"}, {",", ","},
  };
  // clang-format on
  for (const auto& c : cases) {
    EXPECT_TRUE(IsBeginningOfNumber(c.text)) << c.text;
    EXPECT_EQ(Settle(dif, c.text, TextChange::Typed), c.text);
    EXPECT_EQ(Settle(dif, c.text, TextChange::Settled), c.settled) << c.text;
  }
}

TEST(InputFieldsTest, TypedTextThatCannotBecomeANumberIsRewrittenAtOnce) {
  const struct {
    const char* text;
    const char* shown;
    // clang-format off
  } cases[] = {
      {"7 h", "7"},       {"3,5,", "3.5"}, {"-4(", "-4"}, {"5.5.", "5.5"}, {"5,5.", "5.5"},
      {"1e5.", "100000"}, {"5-", "5"},     {"1ee", "1"},
  };
  // clang-format on
  for (const auto& c : cases) {
    EXPECT_FALSE(IsBeginningOfNumber(c.text)) << c.text;
    EXPECT_EQ(Settle(tm, c.text, TextChange::Typed), c.shown) << c.text;
  }
}

// "abc" in the local time once became "0" and gave a chart for midnight: a
// text without a number now stays, while typing and when editing ends, so
// that the pass refuses it naming the field. Only the empty text becomes 0.
TEST(InputFieldsTest, ATextWithoutANumberStaysAsTyped) {
  for (MainField field : {tm, minm, dif, latmin, lonmin}) {
    for (const char* text : {"abc", "e5", "--", "x7", "ч", "1e999"}) {
      for (TextChange change : {TextChange::Typed, TextChange::Settled})
        EXPECT_EQ(Settle(field, text, change), text) << text;
    }
    EXPECT_EQ(Settle(field, "", TextChange::Settled), "0");
    EXPECT_EQ(Settle(field, "  ", TextChange::Settled), "0");
  }
}

}  // namespace
}  // namespace zorvic

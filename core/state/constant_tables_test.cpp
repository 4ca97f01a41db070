#include "core/state/constant_tables.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "core/state/chart_state.h"

namespace zorvic {
namespace {

using Row = std::array<int, 12>;

struct SignTableCase {
  const char* name;
  std::function<double(const ChartState&, int)> at;
  Row bySign;  // Aries .. Pisces
};

// clang-format off
const SignTableCase kSignTables[] = {
    {"SignRuler", [](const ChartState& s, int i) { return s.SignRuler[i]; },
     {5, 4, 3, 2, 1, 3, 4, 10, 6, 7, 8, 9}},
    {"NightSignRuler", [](const ChartState& s, int i) { return s.NightSignRuler[i]; },
     {10, 4, 16, 9, 1, 16, 11, 10, 9, 8, 8, 9}},
    {"ClassicalSignRuler", [](const ChartState& s, int i) { return s.ClassicalSignRuler[i]; },
     {5, 4, 3, 2, 1, 3, 4, 5, 6, 7, 7, 6}},
    {"ModeFlags", [](const ChartState& s, int i) { return s.ModeFlags[i].Number(); },
     {1, 2, 16, 6, 10, 3, 7, 8, 11, 5, 9, 4}},
    {"SignDetriment", [](const ChartState& s, int i) { return s.SignDetriment[i]; },
     {4, 5, 6, 7, 8, 6, 5, 4, 3, 2, 1, 3}},
    {"SignFall", [](const ChartState& s, int i) { return s.SignFall[i]; },
     {7, 8, 11, 5, 9, 4, 1, 2, 16, 6, 10, 3}},
    {"SignBodyList", [](const ChartState& s, int i) { return s.SignBodyList[i]; },
     {11, 10, 9, 8, 7, 9, 10, 11, 16, 0, 0, 16}},
};
// clang-format on

// Body 1..16: ruled sign, exaltation, detriment, fall, polarity.
// clang-format off
const std::array<std::array<int, 5>, 16> kBodyTable = {{
    {5, 1, 11, 7, 1},
    {4, 2, 10, 8, 2},
    {6, 6, 9, 12, 3},
    {2, 12, 8, 6, 2},
    {1, 10, 7, 4, 1},
    {9, 4, 3, 10, 1},
    {10, 7, 4, 1, 2},
    {11, 8, 5, 2, 3},
    {12, 11, 6, 5, 2},
    {8, 5, 2, 11, 2},
    {7, 9, 1, 3, 3},
    {3, 3, 9, 9, 0},
    {9, 9, 3, 3, 0},
    {2, 2, 8, 8, 0},
    {8, 8, 2, 2, 0},
    {3, 3, 9, 9, 2},
}};
// clang-format on

class ConstantTablesTest : public ::testing::Test {
 protected:
  std::unique_ptr<ChartState> state = std::make_unique<ChartState>();
  ChartState& s = *state;
};

TEST_F(ConstantTablesTest, SignTablesHoldTheRulersAndDignities) {
  FillConstantTables(s);
  for (const auto& table : kSignTables)
    for (int sign = 1; sign <= 12; ++sign)
      EXPECT_EQ(table.at(s, sign), table.bySign[sign - 1]) << table.name << " sign " << sign;
}

TEST_F(ConstantTablesTest, BodyTablesHoldSignsAndPolarity) {
  FillConstantTables(s);
  for (int body = 1; body <= 16; ++body) {
    const auto& row = kBodyTable[body - 1];
    EXPECT_EQ(s.BodyRuledSign[body], row[0]) << "body " << body;
    EXPECT_EQ(s.BodyExaltationSign[body], row[1]) << "body " << body;
    EXPECT_EQ(s.BodyDetrimentSign[body], row[2]) << "body " << body;
    EXPECT_EQ(s.BodyFallSign[body], row[3]) << "body " << body;
    EXPECT_EQ(s.BodyPolarity[body], row[4]) << "body " << body;
  }
}

TEST_F(ConstantTablesTest, ExaltationRulersAreStoredAsWholeNumbers) {
  FillConstantTables(s);
  for (int sign = 1; sign <= 12; ++sign) EXPECT_EQ(s.ModeFlags[sign].kind(), Cell::Kind::Int16);
}

TEST_F(ConstantTablesTest, ElementsOutsideTheTablesKeepTheirValues) {
  s.ModeFlags[0] = "kept";
  s.ModeFlags[13] = 2.5;
  s.SignRuler[0] = 99;
  s.SignRuler[13] = 99;
  s.NightSignRuler[0] = 99;
  s.BodyRuledSign[0] = 99;
  s.BodyRuledSign[17] = 99;
  s.BodyPolarity[17] = 99;
  FillConstantTables(s);
  EXPECT_EQ(s.ModeFlags[0], "kept");
  EXPECT_EQ(s.ModeFlags[13], 2.5);
  EXPECT_TRUE(s.ModeFlags[14].IsNothing());
  EXPECT_EQ(s.SignRuler[0], 99);
  EXPECT_EQ(s.SignRuler[13], 99);
  EXPECT_EQ(s.NightSignRuler[0], 99);
  EXPECT_EQ(s.BodyRuledSign[0], 99);
  EXPECT_EQ(s.BodyRuledSign[17], 99);
  EXPECT_EQ(s.BodyPolarity[17], 99);
}

// Expected bytes are spelt out so that a Cyrillic letter standing where the
// Latin look-alike belongs (or the reverse) fails.
struct NameCase {
  int body;
  std::string russian;
  std::string english;
};
// clang-format off
const NameCase kFixedNames[] = {
      {11, "\xd0\xa5\xd0\xb8\xd1\x80\xd0\xbe\xd0\xbd", "Chiron"},
      {12, "\xd0\xa0\xd0\xb0\xd1\x85\xd1\x83", "True node"},
      {13, "Ke\xd1\x82\xd1\x83", "Sourth true node"},
      {14, "\xd0\xa1" "e\xd0\xbb" "e\xd0\xbd" "a", "Selen"},
      {15, "\xd0\x9b\xd0\xb8\xd0\xbb\xd0\xbb\xd0\xb8\xd1\x82", "Lillit"},
      {16, "\xd0\x9f\xd1\x80\xd0\xbe\xd0\xb7\xd0\xb5\xd1\x80\xd0\xbf\xd0\xb8\xd0\xbd\xd0\xb0", "Prozerpina"},
      {17, "\xd0\x94\xd1\x80\xd1\x83\xd0\xb4\xd0\xb6", "Druje"},
};
// clang-format on

TEST_F(ConstantTablesTest, FixedBodyNamesAreRussianUnlessEnglishIsChosen) {
  s.BodyName[10] = "Pluto";
  s.BodyName[18] = "other";
  for (const Cell& language : {Cell(), Cell(int16_t{0}), Cell(int16_t{1})}) {
    s.Language = language;
    SetFixedBodyNames(s);
    const bool english = language == 1;
    for (const auto& name : kFixedNames)
      EXPECT_EQ(s.BodyName[name.body], english ? name.english : name.russian)
          << "body " << name.body << " language " << language.Text();
    EXPECT_EQ(s.BodyName[10], "Pluto");
    EXPECT_EQ(s.BodyName[18], "other");
  }
}

}  // namespace
}  // namespace zorvic

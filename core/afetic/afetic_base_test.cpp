#include "core/afetic/afetic_base.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/chart/testing/chart_fixture.h"
#include "platform/textfile/test_folder.h"
#include "platform/textfile/textfile.h"

namespace zorvic {
namespace {

namespace fs = std::filesystem;

// The base load in a working folder of its own, with or without "af.txt".
struct AfeticBaseTest : ::testing::Test, testing::ChartFixture {
  AfeticBaseTest() : saved(fs::current_path()) { fs::current_path(folder.path()); }
  ~AfeticBaseTest() override { fs::current_path(saved); }

  // Value of body i in sign j: 100 i + j, so each entry shows where it came from.
  static std::vector<std::string> DistinctTable(int values = 192) {
    std::vector<std::string> lines;
    for (int body = 1; body <= 16; ++body) {
      std::string line;
      for (int sign = 1; sign <= 12 && values > 0; ++sign, --values) {
        if (sign > 1) line += ',';
        line += std::to_string(100 * body + sign);
      }
      if (!line.empty()) lines.push_back(line);
    }
    return lines;
  }
  void WriteTable(const std::vector<std::string>& lines) { ASSERT_TRUE(RewriteLines("af.txt", lines).ok()); }

  TestFolder folder;
  fs::path saved;
  AfeticBase base{state, view};
};

TEST_F(AfeticBaseTest, EachBodyTakesTheValueOfItsSignPlusItsSpeedPoints) {
  WriteTable(DistinctTable());
  const struct {
    int body;
    double longitude;
    int sign;
    // clang-format off
  } cases[] = {
      {1, 29.9, 1},      {2, 30.0, 2},       {3, 0.0, 1},        {4, 359.99, 12},
      {5, 185.0, 7},     {6, 60.0, 3},       {7, 89.999, 3},     {8, 240.5, 9},
      {9, 330.0, 12},    {10, 210.0, 8},     {11, 361.5, 1},     // a corrected Chiron above 360
      {12, 180.0, 7},    {13, 360.0, 1},     // Ketu at exactly 360 stands in Aries
      {14, -220.868, 5}, // a negative Selena: 139.132
      {15, 123.0, 5},    {16, 194.483, 7},
  };
  // clang-format on
  for (const auto& c : cases) state.BodyLongitude[c.body] = c.longitude;
  const int points[] = {+2, -2, +3, -2, +1, +4, -3, +1, +5};
  for (int body = 1; body <= 9; ++body) state.SpeedPoints[body] = static_cast<int16_t>(points[body - 1]);

  base.LoadAfeticBase();
  for (const auto& c : cases) {
    const int speed = c.body <= 9 ? points[c.body - 1] : 0;
    EXPECT_EQ(state.AfeticStatus[c.body].Number(), 100 * c.body + c.sign + speed) << "body " << c.body;
  }
  EXPECT_TRUE(view.out_lines.empty());
}

TEST_F(AfeticBaseTest, EveryLoadStartsAgainFromTheTable) {
  WriteTable(DistinctTable());
  state.BodyLongitude[1] = 100.0;
  state.AfeticStatus[1] = 7.0;  // what the drivers of an earlier pass left
  state.SpeedPoints[1] = 2;
  base.LoadAfeticBase();
  base.LoadAfeticBase();
  EXPECT_EQ(state.AfeticStatus[1].Number(), 104 + 2);
}

TEST_F(AfeticBaseTest, MissingOrDamagedFileGivesZeroForWhatIsMissingAndOneLine) {
  const struct {
    const char* what;
    std::vector<std::string> lines;  // empty: no file
    double language;
    const char* line;
    // clang-format off
  } cases[] = {
      {"missing", {}, 0,
       "Не найден файл данных \"af.txt\": базовые значения афетического статуса приняты равными 0."},
      {"missing", {}, 1, "The data file \"af.txt\" was not found: the base afetic status is taken as 0."},
      {"short", DistinctTable(100), 0,
       "Файл данных \"af.txt\" неполон: недостающие базовые значения афетического статуса приняты "
       "равными 0."},
      {"short", DistinctTable(100), 1,
       "The data file \"af.txt\" is incomplete: the missing base values of the afetic status are "
       "taken as 0."},
  };
  // clang-format on
  for (const auto& c : cases) {
    DeleteFile("af.txt");
    if (!c.lines.empty()) WriteTable(c.lines);
    view.out_lines.clear();
    state.Language = c.language;
    for (int body = 1; body <= 16; ++body) state.BodyLongitude[body] = 15.0;  // every body in Aries
    state.SpeedPoints[1] = 3;
    base.LoadAfeticBase();
    EXPECT_EQ(view.out_lines, std::vector<std::string>{c.line}) << c.what;
    for (int body = 1; body <= 16; ++body) {
      // 100 values reach body 9 (values 97..108 are its row): bodies 1..9 keep theirs.
      const double table = !c.lines.empty() && body <= 9 ? 100 * body + 1 : 0;
      EXPECT_EQ(state.AfeticStatus[body].Number(), table + (body == 1 ? 3 : 0)) << c.what << " body " << body;
    }
  }
}

TEST_F(AfeticBaseTest, AValueThatIsNoNumberCountsAsZero) {
  std::vector<std::string> lines = DistinctTable();
  lines[1] = "x,202,203,204,205,206,207,208,209,210,211,212";  // the Rara in Aries
  WriteTable(lines);
  for (int body = 1; body <= 16; ++body) state.BodyLongitude[body] = 15.0;
  base.LoadAfeticBase();
  EXPECT_EQ(state.AfeticStatus[2].Number(), 0);
  EXPECT_EQ(state.AfeticStatus[3].Number(), 301);
  EXPECT_EQ(view.out_lines.size(), 1u);
}

}  // namespace
}  // namespace zorvic

#include "rectification/scan/rectification_pass_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/chart/testing/chart_fixture.h"

namespace zorvic {
namespace {

using testing::FakeMainView;

struct Case {
  const char* what;
  int mode;
  bool event;
  std::string text1, text2;  // the interval window's hour texts
  double start, end;
  int language;
  const char* line;                        // the reason printed, or nothing: the pass runs
  std::string text3 = "00", text4 = "00";  // the minute texts
};

constexpr const char* kNoEvent = "Для ректификации введите, пожалуйста, хотя бы одно событие Вашей жизни с его датой.";
constexpr const char* kLong =
    "Интервал неопределенности длиннее 48 часов: сократите его, пожалуйста, до 48 часов или меньше.";
constexpr const char* kReversed =
    "Конец интервала неопределенности раньше его начала: рождение около полуночи "
    "введите, пожалуйста, часами после 24 от введенного дня, например от 22 до 26.";
constexpr const char* kReversedEnglish =
    "The interval of uncertainty ends before it starts: for a birth around midnight "
    "please give hours past 24 on the typed day, e.g. 22 to 26.";
constexpr const char* kNoNumber = "Введите, пожалуйста, числа в поля интервала неопределенности.";
constexpr const char* kNoNumberEnglish = "Please enter numbers in the fields of the interval of uncertainty.";
constexpr double kInfinity = std::numeric_limits<double>::infinity();

TEST(RectificationPassCheckTest, RefusesOnlyARectificationWithNothingToScoreOrAnIntervalItCannotScan) {
  // clang-format off
  const Case cases[] = {
      {"no event", 2, false, "00", "24", 0, 24, 0, kNoEvent},
      {"no event, English", 2, false, "00", "24", 0, 24, 1,
       "To rectify the birth time, please enter at least one event with its date."},
      {"a day", 2, true, "00", "24", 0, 24, 0, nullptr},
      {"48 hours", 2, true, "0", "48", 0, 48, 0, nullptr},
      {"48.5 hours", 2, true, "0", "48", -0.5, 48, 0, kLong},
      {"longer, English", 2, true, "0", "99", 0, 99, 1,
       "The interval of uncertainty is longer than 48 hours: please shorten it to 48 hours or less."},
      {"the window's starting texts stand for a day", 2, true, "00", "24", 0, 99, 0, nullptr},
      {"no event and too long: the event first", 2, false, "0", "99", 0, 99, 0, kNoEvent},
      {"around midnight typed as 22 to 2", 2, true, "22", "2", 22, 2, 0, kReversed},
      {"around midnight, English", 2, true, "22", "2", 22, 2, 1, kReversedEnglish},
      {"around midnight as 22 to 26", 2, true, "22", "26", 22, 26, 0, nullptr},
      {"an infinite end", 2, true, "0", "1e308", 0, kInfinity, 0, kNoNumber},
      {"an infinite start", 2, true, "1e308", "2", kInfinity, 2, 0, kNoNumber},
      {"an infinite start, English", 2, true, "-1e308", "2", -kInfinity, 2, 1, kNoNumberEnglish},
      {"not a number", 2, true, "1e308", "2", std::nan(""), 2, 0, kNoNumber},
      // A field holding anything but one number is named.
      {"letters as the start", 2, true, "ab", "24", 0, 24, 0,
       "Введите, пожалуйста, число в поле 'Начало интервала, часы'."},
      {"a letter after the end", 2, true, "6", "18ч", 6, 18, 1,
       "Please enter a number in the field 'End of the interval, hour'."},
      {"the start's minutes of two numbers", 2, true, "6", "18", 6, 18, 0,
       "Введите, пожалуйста, число в поле 'Начало интервала, минуты'.", "3 0"},
      {"the end's minutes too large to read", 2, true, "6", "18", 6, 18, 0,
       "Введите, пожалуйста, число в поле 'Конец интервала, минуты'.", "0", "1e999"},
      {"the first faulty field is named", 2, true, "x", "y", 0, 0, 0,
       "Введите, пожалуйста, число в поле 'Начало интервала, часы'."},
      {"a comma, blanks around and empty minutes", 2, true, " 6,5 ", "18", 6.5, 18, 0, nullptr, "", ""},
      {"letters in an interpretation are not read", 1, false, "ab", "24", 0, 24, 0, nullptr},
      {"no event and reversed: the event first", 2, false, "22", "2", 22, 2, 0, kNoEvent},
      {"interpretation", 1, false, "0", "99", 0, 99, 0, nullptr},
      {"plain chart", 0, false, "0", "99", 0, 99, 0, nullptr},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto state = std::make_unique<ChartState>();
    if (c.mode) state->ModeFlags[130] = static_cast<int16_t>(c.mode);
    state->EventEntered[17] = c.event;
    state->IntervalStart = c.start;
    state->IntervalEnd = c.end;
    state->Language = static_cast<int16_t>(c.language);
    FakeMainView view;
    view.interval = {{IntervalField::Text1, c.text1},
                     {IntervalField::Text2, c.text2},
                     {IntervalField::Text3, c.text3},
                     {IntervalField::Text4, c.text4}};
    view.fields = {{MainField::tm, "10"}, {MainField::dif, "3"}};
    const auto fields = view.fields;

    EXPECT_EQ(RefuseRectificationPass(*state, view), c.line != nullptr);
    EXPECT_EQ(view.main_lines, c.line ? std::vector<std::string>{c.line} : std::vector<std::string>{});
    EXPECT_EQ(view.fields, fields);
    EXPECT_TRUE(view.out_lines.empty());
    EXPECT_TRUE(view.messages.empty());
    EXPECT_EQ(view.out_clearings, 0);
  }
}

}  // namespace
}  // namespace zorvic

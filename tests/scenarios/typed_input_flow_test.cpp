// Birth data as a user types it on the real main window, key by key: a
// decimal comma, letters and times out of range, and a name with letters
// the report's code page has not.

#include <algorithm>
#include <string>
#include <vector>

#include "tests/scenarios/scenario_fixture.h"

namespace zorvic::testing {
namespace {

class TypedInputFlowTest : public ScenarioTest {
 protected:
  void SetUp() override { Show(); }

  // Leaves the field, as a click on a button does, so its editing ends.
  void TypeAndLeave(MainField field, const char* keys) {
    Type(field, keys);
    Form().Box(MainField::text44).setFocus();
  }
  std::vector<std::string> SurfaceAfterCompute() {
    Click(Form().Compute);
    return Form().Surface().Lines();
  }
};

// "abc" in the hour was once a chart for midnight, "18,5" minutes became
// 185 and 25 o'clock was taken: each is now refused by one line before
// anything is computed, and the comma is read as the decimal point.
TEST_F(TypedInputFlowTest, LettersAndTimesOutOfRangeAreRefusedAndACommaIsTheDecimalPoint) {
  TypeBirthData();
  TypeAndLeave(MainField::tm, "abc");
  EXPECT_EQ(Form().FieldText(MainField::tm), "abc");
  EXPECT_EQ(SurfaceAfterCompute(),
            std::vector<std::string>{"Введите, пожалуйста, число в поле 'Местное время, часы'."});
  EXPECT_TRUE(Trace().empty());

  TypeAndLeave(MainField::tm, "25");
  EXPECT_EQ(SurfaceAfterCompute().back(),
            "Число в поле 'Местное время, часы' лежит в пределах от 0 до 24: исправьте его, пожалуйста.");
  TypeAndLeave(MainField::tm, "10");
  TypeAndLeave(MainField::minm, "75");
  EXPECT_EQ(SurfaceAfterCompute().back(),
            "Число в поле 'Местное время, минуты' лежит в пределах от 0 до 59: исправьте его, пожалуйста.");
  TypeAndLeave(MainField::minm, "30");
  TypeAndLeave(MainField::latmin, "185");
  EXPECT_EQ(SurfaceAfterCompute().back(),
            "Число в поле 'Широта, минуты' лежит между -60 и 60: исправьте его, пожалуйста.");
  EXPECT_TRUE(Trace().empty());

  TypeAndLeave(MainField::latmin, "18,5");
  TypeAndLeave(MainField::dif, "3,5");
  EXPECT_EQ(Form().FieldText(MainField::latmin), "18.5");
  EXPECT_EQ(Form().FieldText(MainField::dif), "3.5");
  Click(Form().Compute);
  EXPECT_FALSE(Trace().empty());
  EXPECT_DOUBLE_EQ(State().GeoLatitude.Number(), 55 + 18.5 / 60);
  EXPECT_DOUBLE_EQ(State().HourOrHarmonic.Number(), 10.5 - 3.5);
}

// A pick refused by the field checks (24 h and 30 min left in the time)
// leaves no list of the last chart's bodies under the picked person's date.
TEST_F(TypedInputFlowTest, APassRefusedByTheFieldChecksClearsTheListOfTheLastChart) {
  TypeBirthData();
  Click(Form().Compute);
  ASSERT_FALSE(Form().out->Lines().empty());
  TypeAndLeave(MainField::tm, "24");
  TypeAndLeave(MainField::minm, "30");
  ClickSamplePerson("21");
  ASSERT_EQ(Form().FieldText(MainField::Year), "1685");
  EXPECT_TRUE(
      MainWindowSays("При 24 часах в поле 'Местное время, минуты' допустим только 0: исправьте, пожалуйста, время."));
  EXPECT_TRUE(Form().out->Lines().empty());
}

// "Zoë Łukasz" was written "Zo? ?ukasz" without a word: the report is still
// written, and the status bar names the letters, out of the way of the
// pass's lines, until the next pass.
TEST_F(TypedInputFlowTest, ANameWithLettersOutsideTheCodePageIsNamedAndTheReportWritten) {
  TypeBirthData();
  // Typed through an input method: the key clicks of the test send ASCII only.
  Form().Box(MainField::text44).setText(QString::fromUtf8("Zoë Łukasz"));
  Click(Form().Compute);
  Click(Form().Cmd120);
  Click(Form().SexForm.cmdpol2);
  Click(Form().Compute);
  const std::string notice = "Буквы 'ë', 'Ł' имени нельзя записать в отчёт: там они заменены знаком '?'.";
  EXPECT_EQ(StatusBarSays(), notice);
  EXPECT_FALSE(MainWindowSays(notice));
  EXPECT_NE(FileText("0text.doc").find("Zo? ?ukasz  Год  1965"), std::string::npos);
  EXPECT_EQ(Trace().back(), "ShowReport");
  Click(Form().Compute);
  EXPECT_EQ(StatusBarSays(), notice);  // the name is the same
  Type(MainField::Day, "");
  Click(Form().Compute);
  EXPECT_EQ(StatusBarSays(), "");
}

}  // namespace
}  // namespace zorvic::testing

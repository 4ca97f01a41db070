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
  // The typed chart under the name, then the interpretation: "Рассчитать",
  // "Интерпретация ", the sex and "Рассчитать".
  void InterpretNamed(const char* utf8_name) {
    TypeBirthData();
    // Typed through an input method: the key clicks of the test send ASCII only.
    Form().Box(MainField::text44).setText(QString::fromUtf8(utf8_name));
    Click(Form().Compute);
    Click(Form().Cmd120);
    Click(Form().SexForm.cmdpol2);
    Click(Form().Compute);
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

// A field that keeps its text is one number and nothing else, the date
// fields a whole one: "1980г" was 1980 and "1,965" the year 2, without a
// word. The fields the window rewrites into their number keep doing so.
TEST_F(TypedInputFlowTest, AFieldThatKeepsItsTextHoldsOneNumberAndTheDateAWholeOne) {
  struct Case {
    MainField field;
    const char* text;     // set as an input method puts it
    const char* refusal;  // nothing: the chart is computed
  };
  // clang-format off
  const Case cases[] = {
      {MainField::Year, "1980г", "Введите, пожалуйста, целое число в поле 'Год'."},
      {MainField::Year, "1,965", "Введите, пожалуйста, целое число в поле 'Год'."},
      {MainField::Day, "5.5", "Введите, пожалуйста, целое число в поле 'Число'."},
      {MainField::Month, "12 декабря", "Введите, пожалуйста, целое число в поле 'Месяц'."},
      {MainField::geolat, "55°", "Введите, пожалуйста, число в поле 'Широта, градусы'."},
      {MainField::geolon, "37 37", "Введите, пожалуйста, число в поле 'Долгота, градусы'."},
      {MainField::Year, " 1965 ", nullptr},
      {MainField::geolat, "55,5", nullptr},
      {MainField::dif, "3ч", nullptr},  // rewritten to 3
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TypeBirthData();
    Form().Box(c.field).setText(QString::fromUtf8(c.text));
    Form().Box(MainField::text44).setFocus();
    const std::vector<std::string> lines = SurfaceAfterCompute();
    if (c.refusal) {
      EXPECT_EQ(lines, std::vector<std::string>{c.refusal});
      EXPECT_TRUE(Trace().empty());
    } else {
      EXPECT_FALSE(Trace().empty());
      EXPECT_EQ(State().SavedBirthYear.Number(), 1965);
    }
  }
  EXPECT_EQ(Form().FieldText(MainField::dif), "3");

  // What a sample pick puts into the fields passes as it stands ("1940 "
  // with its blank, "-4(ETD+4)" rewritten).
  for (int row = 1; SamplePersonOfRow(row); ++row) {
    SCOPED_TRACE(SamplePersonOfRow(row)->code);
    Form().List1->SetListIndex(row);
    EXPECT_FALSE(Trace().empty());
  }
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
  InterpretNamed("Zoë Łukasz");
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

// A notice that holds for the run (a folder used unclaimed) stays in the
// status bar through every pass, beside the notices of each pass.
TEST_F(TypedInputFlowTest, ANoticeOfTheRunStaysInSightThroughThePasses) {
  const std::string standing = "Папка не закреплена за программой (нет блокировки): не запускайте в ней вторую "
                               "программу zorvic.";
  Form().ShowStandingNotice(standing);
  InterpretNamed("Zoë");
  EXPECT_EQ(StatusBarSays(), standing + "\nБукву 'ë' имени нельзя записать в отчёт: там она заменена знаком '?'.");
  Form().Box(MainField::text44).setText("Zoe");
  Click(Form().Compute);
  EXPECT_EQ(StatusBarSays(), standing);
  EXPECT_FALSE(MainWindowSays(standing));
}

// A pick used to leave the name box empty and a name typed afterwards was
// lost: the report kept the sample's name. The box now shows the picked
// person's name, and whichever came later, the pick or the typing, names
// the report.
TEST_F(TypedInputFlowTest, APickFillsTheNameBoxAndTheLaterNameNamesTheReport) {
  PickSamplePerson("23", "12");
  EXPECT_EQ(Form().FieldText(MainField::text44), "Глеб Соколов");
  // Typed through an input method: the key clicks of the test send ASCII only.
  Form().Box(MainField::text44).setText(QString::fromUtf8("Łukasz ë"));
  Click(Form().Cmd120);
  Click(Form().Compute);
  ASSERT_EQ(Trace().back(), "ShowReport");
  const std::string typed_line = "?ukasz ?  Год  1769  Месяц  8  Число  15";
  EXPECT_EQ(Count(FileText("0text.doc"), typed_line), 1);
  EXPECT_EQ(Count(FileText("0text.doc"), "Глеб Соколов"), 0);
  EXPECT_EQ(Count(Form().Text6->Text(), typed_line), 1);

  PickSamplePerson("23", "12");  // the same person, picked after the typing
  EXPECT_EQ(Form().FieldText(MainField::text44), "Глеб Соколов");
  EXPECT_EQ(Count(FileText("0text.doc"), "Глеб Соколов  Год  1769"), 1);
  EXPECT_EQ(Count(FileText("0text.doc"), "ukasz"), 0);
}

}  // namespace
}  // namespace zorvic::testing

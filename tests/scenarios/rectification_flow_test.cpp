// The rectification's windows from the main window's rectification button
// to the exit of the event-kind window, over the shipped ephemeris library.

#include <gtest/gtest.h>

#include <string>

#include "tests/scenarios/scenario_fixture.h"

namespace zorvic::testing {
namespace {

class RectificationFlowTest : public ScenarioTest {
 protected:
  // Start-up with the language answered, then a sample person picked: the
  // pick runs a plain pass, so the chart is there before the events.
  void StartAndPickPerson(const char* language) {
    dialogs_.Answer(language);
    Form().Form_Load();
    Form().Show();
    Form().List1->SetListIndex(1);
    ASSERT_FALSE(State().SavedBirthYear.IsNothing());
    birth_year_ = static_cast<int>(State().ModeFlags[36].Number());
  }
  bool AllHidden() {
    return !Form().IntervalForm.isVisible() && !Form().EventKindForm.isVisible() && !Form().EventDateForm.isVisible();
  }

  int birth_year_ = 0;
};

TEST_F(RectificationFlowTest, FromTheRectificationButtonThroughSeveralEventsToTheExit) {
  StartAndPickPerson("0");
  Click(Form().cmd8);
  ASSERT_TRUE(Form().IntervalForm.isVisible());
  EXPECT_EQ(State().IntervalStart.Number(), 0);
  EXPECT_EQ(State().IntervalEnd.Number(), 24);
  TypeInto(*Form().IntervalForm.Text1, "6");
  TypeInto(*Form().IntervalForm.Text2, "18");
  TypeInto(*Form().IntervalForm.Text4, "30");
  EXPECT_DOUBLE_EQ(State().IntervalStart.Number(), 6);
  EXPECT_DOUBLE_EQ(State().IntervalEnd.Number(), 18.5);

  Click(Form().IntervalForm.Cmddalee);
  ASSERT_TRUE(Form().EventKindForm.isVisible());
  EnterEvents({{1, 0, 5, birth_year_ + 25},
               {8, 12, 3, birth_year_ + 27},
               {10, 0, 9, birth_year_ + 31},
               {24, 0, 7, birth_year_ + 19},
               {30, 0, 1, birth_year_ + 40}});
  if (HasFatalFailure()) return;
  EXPECT_FALSE(Form().EventDateForm.isVisible());
  for (int kind : {1, 8, 10, 24, 30}) {
    EXPECT_TRUE(State().EventEntered[kind]) << kind;
    for (int i = 1; i <= 10; ++i) {
      EXPECT_GE(State().EventDirected[kind][i].Number(), 0);
      EXPECT_LE(State().EventDirected[kind][i].Number(), 360);
    }
  }
  EXPECT_TRUE(dialogs_.shown().size() == 1 && dialogs_.shown()[0].input);  // the language question only

  ASSERT_FALSE(State().PersonName.empty());
  const std::string person = State().PersonName + " " + State().BirthPlace.Text();
  State().BirthYear = 1;
  Click(Form().EventKindForm.Cmd10);
  EXPECT_TRUE(AllHidden());
  EXPECT_EQ(State().BirthYear, birth_year_);
  EXPECT_EQ(State().BirthMonth, State().ModeFlags[35].Number());
  EXPECT_EQ(State().BirthDay, State().ModeFlags[34].Number());
  ASSERT_FALSE(Form().out->Lines().empty());
  EXPECT_EQ(Form().out->Lines().back(), person);

  // The rectification button again sets the whole day, and the window
  // shows it.
  Click(Form().cmd8);
  EXPECT_EQ(Form().IntervalForm.Text1->Text(), "00");
  EXPECT_EQ(Form().IntervalForm.Text3->Text(), "00");
  EXPECT_EQ(Form().IntervalForm.Text2->Text(), "24");
  EXPECT_EQ(Form().IntervalForm.Text4->Text(), "00");
  EXPECT_EQ(State().IntervalStart.Number(), 0);
  EXPECT_EQ(State().IntervalEnd.Number(), 24);
}

TEST_F(RectificationFlowTest, InEnglishTheWindowsSpeakEnglishAndTheExitPrintsNothing) {
  StartAndPickPerson("1");
  EXPECT_EQ(Form().IntervalForm.Caption(), "Interval of indefinitness( Local time)");
  EXPECT_EQ(Form().EventKindForm.KindButton(8).Caption(), "&1");
  EXPECT_EQ(Form().EventDateForm.cmd9->Caption(), "Go on");
  Click(Form().cmd8);
  ASSERT_TRUE(Form().IntervalForm.isVisible());
  Click(Form().IntervalForm.Cmddalee);
  EXPECT_EQ(Form().IntervalForm.Caption(), "Interval of indefinitness ( Local time)");

  OfferEvent({16, 0, 4, birth_year_ - 1});
  EXPECT_TRUE(Form().EventDateForm.isVisible());
  EXPECT_FALSE(State().EventEntered[16]);
  ASSERT_EQ(dialogs_.shown().size(), 2u);
  EXPECT_EQ(dialogs_.shown()[1].prompt,
            "The date of the event you have entered is before your birth: please check the year and month of the "
            "event.");
  TypeInto(*Form().EventDateForm.Text5, std::to_string(birth_year_ + 30));
  Click(Form().EventDateForm.cmd9);
  EXPECT_TRUE(State().EventEntered[16]);

  const auto out_lines = Form().out->Lines();
  Click(Form().EventKindForm.Cmd10);
  EXPECT_TRUE(AllHidden());
  EXPECT_EQ(Form().out->Lines(), out_lines);
}

// The interval and the event date are each one number a field, the event
// date's whole, and the event has a year: any other text, or no year, is
// refused with a message naming the field, and the window stays open for it
// to be corrected.
TEST_F(RectificationFlowTest, AnIntervalOrEventDateFieldThatIsNoNumberIsRefusedByName) {
  StartAndPickPerson("0");
  Click(Form().cmd8);
  ASSERT_TRUE(Form().IntervalForm.isVisible());
  struct IntervalCase {
    forms::TextBox* box;
    const char* text;
    const char* message;  // nothing: the event-kind window opens
  };
  // clang-format off
  const IntervalCase intervals[] = {
      {Form().IntervalForm.Text1, "ab", "Введите, пожалуйста, число в поле 'Начало интервала, часы'."},
      {Form().IntervalForm.Text1, "6", "Введите, пожалуйста, число в поле 'Конец интервала, минуты'."},
      {Form().IntervalForm.Text4, "3 0", "Введите, пожалуйста, число в поле 'Конец интервала, минуты'."},
      {Form().IntervalForm.Text2, "2", "Введите, пожалуйста, число в поле 'Конец интервала, минуты'."},
      // 6:00 to 2:30, then 6:00 to 60:30
      {Form().IntervalForm.Text4, "30",
       "Конец интервала неопределенности раньше его начала: рождение около полуночи введите, "
       "пожалуйста, часами после 24 от введенного дня, например от 22 до 26."},
      {Form().IntervalForm.Text2, "60",
       "Интервал неопределенности длиннее 48 часов: сократите его, пожалуйста, до 48 часов или меньше."},
      {Form().IntervalForm.Text2, "26", nullptr},
  };
  // clang-format on
  TypeInto(*Form().IntervalForm.Text4, "x");
  for (const IntervalCase& c : intervals) {
    SCOPED_TRACE(c.text);
    TypeInto(*c.box, c.text);
    const std::size_t shown = dialogs_.shown().size();
    Click(Form().IntervalForm.Cmddalee);
    EXPECT_TRUE(Form().IntervalForm.isVisible());
    EXPECT_EQ(Form().EventKindForm.isVisible(), c.message == nullptr);
    if (!c.message) continue;
    ASSERT_EQ(dialogs_.shown().size(), shown + 1);
    EXPECT_EQ(dialogs_.shown().back().prompt, c.message);
  }
  ASSERT_TRUE(Form().EventKindForm.isVisible());

  struct EventCase {
    std::string day, month, year;
    const char* message;  // nothing: stored
  };
  const std::string later = std::to_string(birth_year_ + 25);
  // clang-format off
  const EventCase events[] = {
      {"", "11,5", later, "Введите, пожалуйста, целое число в поле 'Месяц события'."},
      {"", "12,5", later, "Введите, пожалуйста, целое число в поле 'Месяц события'."},
      {"ab", "5", later, "Введите, пожалуйста, целое число в поле 'Число события'."},
      {"", "5", later + "g", "Введите, пожалуйста, целое число в поле 'Год события'."},
      {"", "5", later + ".5", "Введите, пожалуйста, целое число в поле 'Год события'."},
      {"", "may", "x", "Введите, пожалуйста, целое число в поле 'Месяц события'."},
      {"", "5", "", "Введите, пожалуйста, целое число в поле 'Год события'."},
      {"", "", " ", "Введите, пожалуйста, целое число в поле 'Год события'."},
      {" 3", "5 ", later, nullptr},
      {"", "", later, nullptr},  // the year alone
  };
  // clang-format on
  for (const EventCase& c : events) {
    SCOPED_TRACE(c.day + "." + c.month + "." + c.year);
    const std::size_t shown = dialogs_.shown().size();
    Click(&Form().EventKindForm.KindButton(3));
    TypeInto(*Form().EventDateForm.Text7, c.day);
    TypeInto(*Form().EventDateForm.Text6, c.month);
    TypeInto(*Form().EventDateForm.Text5, c.year);
    State().EventEntered[3] = false;
    const std::string caption = Form().EventDateForm.Caption();
    Click(Form().EventDateForm.cmd9);
    EXPECT_EQ(State().EventEntered[3], c.message == nullptr);
    EXPECT_EQ(Form().EventDateForm.isVisible(), c.message != nullptr);
    if (!c.message) continue;
    ASSERT_EQ(dialogs_.shown().size(), shown + 1);
    EXPECT_EQ(dialogs_.shown().back().prompt, c.message);
    // The window stays open for the correction under the caption it had.
    EXPECT_EQ(Form().EventDateForm.Caption(), caption);
  }

  // A start changed to letters after "Далее" refuses the calculation by a
  // line naming the field, before any scan.
  TypeInto(*Form().IntervalForm.Text1, "ab");
  Click(Form().EventKindForm.Cmd10);
  Click(Form().Compute);
  EXPECT_TRUE(State().Candidates.empty());
  ASSERT_FALSE(Form().Surface().Lines().empty());
  EXPECT_EQ(Form().Surface().Lines().back(), "Введите, пожалуйста, число в поле 'Начало интервала, часы'.");
}

}  // namespace
}  // namespace zorvic::testing

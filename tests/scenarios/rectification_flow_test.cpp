// The rectification's windows from the main window's rectification button
// to the exit of the event-kind window, over the shipped ephemeris library.

#include <gtest/gtest.h>

#include <QTest>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/program_run.h"
#include "core/ephemeris/kelvora_binding.h"
#include "platform/forms/scripted_dialogs.h"

namespace zorvic {
namespace {

struct LibraryFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

void Type(forms::TextBox& box, const std::string& text) {
  box.selectAll();
  box.del();
  QTest::keyClicks(&box, QString::fromStdString(text));
}

void Click(forms::CommandButton& button) { QTest::mouseClick(&button, Qt::LeftButton); }

class RectificationFlowTest : public ::testing::Test {
 protected:
  // Start-up with the language answered, then a sample person picked: the
  // pick runs a plain pass, so the chart is there before the events.
  void StartAndPickPerson(const char* language) {
    dialogs_.Answer(language);
    main_.Form_Load();
    main_.Show();
    main_.List1->SetListIndex(1);
    ASSERT_FALSE(state_.SavedBirthYear.IsNothing());
    birth_year_ = static_cast<int>(state_.ModeFlags[36].Number());
  }
  void EnterEvent(int kind, const std::string& day, const std::string& month, int year) {
    Click(main_.EventKindForm.KindButton(kind));
    ASSERT_TRUE(main_.EventDateForm.isVisible());
    Type(*main_.EventDateForm.Text7, day);
    Type(*main_.EventDateForm.Text6, month);
    Type(*main_.EventDateForm.Text5, std::to_string(year));
    Click(*main_.EventDateForm.cmd9);
  }
  bool AllHidden() const {
    return !main_.IntervalForm.isVisible() && !main_.EventKindForm.isVisible() && !main_.EventDateForm.isVisible();
  }

  forms::ScriptedDialogs dialogs_;
  kvr::Library library_{KELVORA_LIBRARY, [](const std::string& m) { throw LibraryFailure(m); }};
  std::unique_ptr<ProgramRun> run_ = std::make_unique<ProgramRun>(library_);
  frmMain& main_ = run_->MainForm();
  ChartState& state_ = run_->State();
  int birth_year_ = 0;
};

TEST_F(RectificationFlowTest, FromTheRectificationButtonThroughSeveralEventsToTheExit) {
  StartAndPickPerson("0");
  Click(*main_.cmd8);
  ASSERT_TRUE(main_.IntervalForm.isVisible());
  EXPECT_EQ(state_.IntervalStart.Number(), 0);
  EXPECT_EQ(state_.IntervalEnd.Number(), 24);
  Type(*main_.IntervalForm.Text1, "6");
  Type(*main_.IntervalForm.Text2, "18");
  Type(*main_.IntervalForm.Text4, "30");
  EXPECT_DOUBLE_EQ(state_.IntervalStart.Number(), 6);
  EXPECT_DOUBLE_EQ(state_.IntervalEnd.Number(), 18.5);

  Click(*main_.IntervalForm.Cmddalee);
  ASSERT_TRUE(main_.EventKindForm.isVisible());
  EnterEvent(1, "", "5", birth_year_ + 25);
  EnterEvent(8, "12", "3", birth_year_ + 27);
  EnterEvent(10, "", "9", birth_year_ + 31);
  EnterEvent(24, "", "7", birth_year_ + 19);
  EnterEvent(30, "", "1", birth_year_ + 40);
  EXPECT_FALSE(main_.EventDateForm.isVisible());
  for (int kind : {1, 8, 10, 24, 30}) {
    EXPECT_TRUE(state_.EventEntered[kind]) << kind;
    for (int i = 1; i <= 10; ++i) {
      EXPECT_GE(state_.EventDirected[kind][i].Number(), 0);
      EXPECT_LE(state_.EventDirected[kind][i].Number(), 360);
    }
  }
  EXPECT_TRUE(dialogs_.shown().size() == 1 && dialogs_.shown()[0].input);  // the language question only

  ASSERT_FALSE(state_.PersonName.empty());
  const std::string person = state_.PersonName + " " + state_.BirthPlace.Text();
  state_.BirthYear = 1;
  Click(*main_.EventKindForm.Cmd10);
  EXPECT_TRUE(AllHidden());
  EXPECT_EQ(state_.BirthYear, birth_year_);
  EXPECT_EQ(state_.BirthMonth, state_.ModeFlags[35].Number());
  EXPECT_EQ(state_.BirthDay, state_.ModeFlags[34].Number());
  ASSERT_FALSE(main_.out->Lines().empty());
  EXPECT_EQ(main_.out->Lines().back(), person);

  // The rectification button again sets the whole day, and the window
  // shows it.
  Click(*main_.cmd8);
  EXPECT_EQ(main_.IntervalForm.Text1->Text(), "00");
  EXPECT_EQ(main_.IntervalForm.Text3->Text(), "00");
  EXPECT_EQ(main_.IntervalForm.Text2->Text(), "24");
  EXPECT_EQ(main_.IntervalForm.Text4->Text(), "00");
  EXPECT_EQ(state_.IntervalStart.Number(), 0);
  EXPECT_EQ(state_.IntervalEnd.Number(), 24);
}

TEST_F(RectificationFlowTest, InEnglishTheWindowsSpeakEnglishAndTheExitPrintsNothing) {
  StartAndPickPerson("1");
  EXPECT_EQ(main_.IntervalForm.Caption(), "Interval of indefinitness( Local time)");
  EXPECT_EQ(main_.EventKindForm.KindButton(8).Caption(), "&1");
  EXPECT_EQ(main_.EventDateForm.cmd9->Caption(), "Go on");
  Click(*main_.cmd8);
  ASSERT_TRUE(main_.IntervalForm.isVisible());
  Click(*main_.IntervalForm.Cmddalee);
  EXPECT_EQ(main_.IntervalForm.Caption(), "Interval of indefinitness ( Local time)");

  EnterEvent(16, "", "4", birth_year_ - 1);
  EXPECT_TRUE(main_.EventDateForm.isVisible());
  EXPECT_FALSE(state_.EventEntered[16]);
  ASSERT_EQ(dialogs_.shown().size(), 2u);
  EXPECT_EQ(dialogs_.shown()[1].prompt,
            "The date of the event you have entered is before your birth: please check the year and month of the "
            "event.");
  Type(*main_.EventDateForm.Text5, std::to_string(birth_year_ + 30));
  Click(*main_.EventDateForm.cmd9);
  EXPECT_TRUE(state_.EventEntered[16]);

  const auto out_lines = main_.out->Lines();
  Click(*main_.EventKindForm.Cmd10);
  EXPECT_TRUE(AllHidden());
  EXPECT_EQ(main_.out->Lines(), out_lines);
}

// The interval and the event date are each one number a field, the event
// date's whole: any other text is refused with a message naming the field,
// and the window stays open for it to be corrected.
TEST_F(RectificationFlowTest, AnIntervalOrEventDateFieldThatIsNoNumberIsRefusedByName) {
  StartAndPickPerson("0");
  Click(*main_.cmd8);
  ASSERT_TRUE(main_.IntervalForm.isVisible());
  struct IntervalCase {
    forms::TextBox* box;
    const char* text;
    const char* message;  // nothing: the event-kind window opens
  };
  // clang-format off
  const IntervalCase intervals[] = {
      {main_.IntervalForm.Text1, "ab", "Введите, пожалуйста, число в поле 'Начало интервала, часы'."},
      {main_.IntervalForm.Text1, "6", "Введите, пожалуйста, число в поле 'Конец интервала, минуты'."},
      {main_.IntervalForm.Text4, "3 0", "Введите, пожалуйста, число в поле 'Конец интервала, минуты'."},
      {main_.IntervalForm.Text4, "30", nullptr},
  };
  // clang-format on
  Type(*main_.IntervalForm.Text4, "x");
  for (const IntervalCase& c : intervals) {
    SCOPED_TRACE(c.text);
    Type(*c.box, c.text);
    const std::size_t shown = dialogs_.shown().size();
    Click(*main_.IntervalForm.Cmddalee);
    EXPECT_TRUE(main_.IntervalForm.isVisible());
    EXPECT_EQ(main_.EventKindForm.isVisible(), c.message == nullptr);
    if (!c.message) continue;
    ASSERT_EQ(dialogs_.shown().size(), shown + 1);
    EXPECT_EQ(dialogs_.shown().back().prompt, c.message);
  }
  ASSERT_TRUE(main_.EventKindForm.isVisible());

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
      {" 3", "5 ", later, nullptr},
      {"", "", later, nullptr},  // the year alone
  };
  // clang-format on
  for (const EventCase& c : events) {
    SCOPED_TRACE(c.day + "." + c.month + "." + c.year);
    const std::size_t shown = dialogs_.shown().size();
    Click(main_.EventKindForm.KindButton(3));
    Type(*main_.EventDateForm.Text7, c.day);
    Type(*main_.EventDateForm.Text6, c.month);
    Type(*main_.EventDateForm.Text5, c.year);
    state_.EventEntered[3] = false;
    Click(*main_.EventDateForm.cmd9);
    EXPECT_EQ(state_.EventEntered[3], c.message == nullptr);
    EXPECT_EQ(main_.EventDateForm.isVisible(), c.message != nullptr);
    if (!c.message) continue;
    ASSERT_EQ(dialogs_.shown().size(), shown + 1);
    EXPECT_EQ(dialogs_.shown().back().prompt, c.message);
  }

  // A start changed to letters after "Далее" refuses the calculation by a
  // line naming the field, before any scan.
  Type(*main_.IntervalForm.Text1, "ab");
  Click(*main_.EventKindForm.Cmd10);
  Click(*main_.Compute);
  EXPECT_TRUE(state_.Candidates.empty());
  ASSERT_FALSE(main_.Surface().Lines().empty());
  EXPECT_EQ(main_.Surface().Lines().back(), "Введите, пожалуйста, число в поле 'Начало интервала, часы'.");
}

}  // namespace
}  // namespace zorvic

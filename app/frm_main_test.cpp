#include "app/frm_main.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <QTest>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

#include "platform/forms/busy.h"
#include "platform/forms/scripted_dialogs.h"
#include "platform/process/process.h"

namespace zorvic {
namespace {

using enum MainField;

class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form_.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form_));
  }

  // Types into a field as the user does, key by key, without leaving it.
  void Type(MainField field, const char* keys) {
    forms::TextBox& box = form_.Box(field);
    box.setFocus();
    box.selectAll();
    QTest::keyClick(&box, Qt::Key_Backspace);
    QTest::keyClicks(&box, keys);
  }
  void FinishEditing(MainField field) { QTest::keyClick(&form_.Box(field), Qt::Key_Return); }
  std::string Text(MainField field) { return form_.FieldText(field); }

  std::unique_ptr<ChartState> owned_ = std::make_unique<ChartState>();
  ChartState& state_ = *owned_;
  frmMain form_{state_};
};

TEST_F(MainWindowTest, WindowsHoldTheNamedControlsWithTheirStartingTexts) {
  const struct {
    MainField field;
    const char* name;
  } fields[] = {{Year, "Year"},     {Month, "Month"},   {Day, "Day"},      {tm, "tm"},         {minm, "minm"},
                {hour, "hour"},     {minute, "minute"}, {dif, "dif"},      {geolat, "geolat"}, {latmin, "latmin"},
                {geolon, "geolon"}, {lonmin, "lonmin"}, {text44, "text44"}};
  for (const auto& f : fields) {
    EXPECT_EQ(form_.Box(f.field).Name(), f.name);
    EXPECT_EQ(form_.findChild<forms::TextBox*>(f.name), &form_.Box(f.field));
    EXPECT_EQ(Text(f.field), f.field == dif ? "0" : "") << f.name;
  }
  for (const char* name : {"Compute", "Cmd120", "cmd8", "expres"})
    EXPECT_NE(form_.findChild<forms::CommandButton*>(name), nullptr) << name;
  EXPECT_EQ(form_.Compute->Caption(), "Рассчитать");
  EXPECT_EQ(form_.et_flag->Name(), "et_flag");
  EXPECT_EQ(form_.out->Name(), "out");
  EXPECT_TRUE(form_.Text6->isReadOnly());

  EXPECT_EQ(form_.IntervalText(IntervalField::Text1), "00");
  EXPECT_EQ(form_.IntervalText(IntervalField::Text2), "24");
  EXPECT_EQ(form_.IntervalText(IntervalField::Text3), "00");
  EXPECT_EQ(form_.IntervalText(IntervalField::Text4), "00");
  EXPECT_EQ(form_.IntervalForm.Name(), "Form1");
  EXPECT_EQ(form_.SexForm.Name(), "Form3");
  EXPECT_EQ(form_.SexForm.cmdpol1->Caption(), "Мужчина");
  EXPECT_EQ(form_.SexForm.cmdpol2->Caption(), "Женщина");
  EXPECT_FALSE(form_.IntervalForm.isVisible());
  EXPECT_FALSE(form_.SexForm.isVisible());
}

TEST_F(MainWindowTest, TypedFieldsKeepTheirValuesInTheChart) {
  Type(minute, "5 30");
  Type(geolon, "-74");
  Type(geolat, "-33.9");
  Type(hour, "0");
  Type(Day, "12.5");
  Type(Month, "13");
  Type(Year, "1965");
  EXPECT_EQ(state_.BirthMinute.Number(), 530);
  EXPECT_EQ(state_.GeoLongitude.Number(), -74);
  EXPECT_EQ(state_.GeoLatitude.Number(), -33.9);
  EXPECT_EQ(state_.BirthHour.Number(), 0);
  EXPECT_TRUE(state_.BirthHour.IsNumber());
  EXPECT_EQ(state_.BirthDay, 12);
  EXPECT_EQ(state_.BirthMonth, 13);
  EXPECT_EQ(state_.BirthYear, 1965);
  EXPECT_EQ(Text(minute), "5 30");
  form_.SetFieldText(Day, "13.5");
  EXPECT_EQ(state_.BirthDay, 14);
  Type(Day, "");
  EXPECT_EQ(state_.BirthDay, 0);
}

// West longitudes, western and half-hour zones and minutes typed key by key,
// with a point or a comma: a text that may still become a number stays
// while the user types; when editing ends it becomes its number's plain
// text. A text without a number stays as it is.
TEST_F(MainWindowTest, RewrittenFieldsWaitForTheEndOfTyping) {
  const struct {
    MainField field;
    const char* keys;
    const char* typed;  // the text while the user is in the field
    const char* done;   // after Enter
    // clang-format off
  } cases[] = {
      {dif, "-", "-", "-"},  // no number: left for the pass to refuse
      {dif, "-5", "-5", "-5"},
      {dif, "-3.5", "-3.5", "-3.5"},
      {dif, "5.", "5.", "5"},
      {dif, "-0.", "-0.", "0"},
      {dif, "05", "05", "5"},
      {dif, "1e", "1e", "1"},
      {dif, "1e2", "1e2", "100"},
      {tm, "7 h", "7", "7"},
      {tm, "", "", "0"},
      {minm, "3,5", "3,5", "3.5"},
      {latmin, "18,5", "18,5", "18.5"},
      {dif, "-3,5", "-3,5", "-3.5"},
      {tm, "abc", "abc", "abc"},
      {minm, "x", "x", "x"},
      {latmin, "18.5", "18.5", "18.5"},
      {lonmin, "-55.7", "-55.7", "-55.7"},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    Type(c.field, c.keys);
    EXPECT_EQ(Text(c.field), c.typed);
    FinishEditing(c.field);
    EXPECT_EQ(Text(c.field), c.done);
  }
}

TEST_F(MainWindowTest, TextsTheProgramSetsAreRewrittenAtOnce) {
  const struct {
    MainField field;
    const char* text;
    const char* shown;
    // clang-format off
  } cases[] = {
      {dif, "-4(ETD+4)", "-4"},
      {dif, "05", "5"},
      {dif, "-3", "-3"},
      {dif, "5.5", "5.5"},
      {tm, "", "0"},
      {tm, "7 h", "7"},
      {lonmin, "-", "-"},
      {latmin, "18.5", "18.5"},
      {minm, "5.", "5"},
  };
  // clang-format on
  for (const auto& c : cases) {
    form_.SetFieldText(c.field, c.text);
    EXPECT_EQ(Text(c.field), c.shown) << c.text;
  }
  // The text the user left waiting, set again by the program.
  Type(dif, "05");
  form_.SetFieldText(dif, "05");
  EXPECT_EQ(Text(dif), "5");
  // Value fields keep the program's text as it is.
  form_.SetFieldText(hour, "-1.5");
  EXPECT_EQ(Text(hour), "-1.5");
  EXPECT_EQ(state_.BirthHour.Number(), -1.5);
}

TEST_F(MainWindowTest, CalculationWritesToTheSurfacesOfTheWindow) {
  form_.PrintOut("Sun ", PrintEnd::KeepOpen);
  form_.PrintOut("12");
  form_.PrintOut("Rara");
  form_.PrintMain("dned 3");
  EXPECT_EQ(form_.out->Lines(), (std::vector<std::string>{"Sun 12", "Rara"}));
  EXPECT_EQ(form_.Surface().Lines(), std::vector<std::string>{"dned 3"});
  form_.ClearOut();
  EXPECT_TRUE(form_.out->Lines().empty());
  EXPECT_EQ(form_.Surface().Lines().size(), 1u);

  form_.ShowReport("first\r\nsecond");
  EXPECT_EQ(form_.Text6->Text(), "first\nsecond");

  EXPECT_FALSE(form_.EphemerisTime());
  QTest::mouseClick(form_.et_flag, Qt::LeftButton);
  EXPECT_TRUE(form_.EphemerisTime());

  forms::ScriptedDialogs dialogs;
  form_.ShowMessage("Illegal Date1");
  ASSERT_EQ(dialogs.shown().size(), 1u);
  EXPECT_FALSE(dialogs.shown()[0].input);
  EXPECT_EQ(dialogs.shown()[0].prompt, "Illegal Date1");
}

// A row of a rectification's result list is far wider than the window's
// place for its lines at the default place; it shows whole, time columns and
// all, while a line of a scan's ascendants, wider than the screen, is left to
// the scroll bar.
TEST_F(MainWindowTest, ResultRowsOnTheSurfaceShowWholeAndOnlyLongerLinesScroll) {
  const std::string row =
      "     28.1082586141048  гр. РАКА                      18                10   час  44  мин.        "
      "7  час.  44  мин.";
  std::string ascendants = " Ждите. Анализируется";
  for (int i = 0; i < 120; ++i) ascendants += " 85.4102100814838 ";
  const QSize size_before = form_.size();
  form_.PrintMain(ascendants);
  form_.PrintMain(row);
  QApplication::processEvents();
  QApplication::processEvents();
  const int row_width = form_.Surface().fontMetrics().horizontalAdvance(QString::fromStdString(row));
  const QRect seen = form_.Surface().visibleRegion().boundingRect();
  EXPECT_EQ(seen.left(), 0);
  EXPECT_GE(seen.width(), row_width);
  EXPECT_LT(seen.width(), form_.Surface().fontMetrics().horizontalAdvance(QString::fromStdString(ascendants)));
  EXPECT_EQ(form_.size(), size_before);  // the room comes from the other columns
}

TEST_F(MainWindowTest, ComputeRunsOnePassAndIsRefusedWhileOneRuns) {
  int passes = 0;
  bool busyInPass = false;
  bool closedInPass = true;
  form_.SetCalculationPass([&] {
    ++passes;
    busyInPass = forms::BusyGuard::Active();
    form_.Compute->click();  // a second command while the pass runs
    QTest::mouseClick(form_.Compute, Qt::LeftButton);
    form_.KeepPainting();
    closedInPass = form_.close();
  });
  QTest::mouseClick(form_.Compute, Qt::LeftButton);
  EXPECT_EQ(passes, 1);
  EXPECT_TRUE(busyInPass);
  EXPECT_FALSE(closedInPass);
  EXPECT_TRUE(form_.isVisible());
  EXPECT_FALSE(forms::BusyGuard::Active());
  {
    forms::BusyGuard otherOperation;
    form_.Compute->click();
  }
  EXPECT_EQ(passes, 1);
  form_.Compute->click();
  EXPECT_EQ(passes, 2);
}

TEST(AppTest, ProgramStartsAndRunsOnItsWindow) {
  const char* bin = std::getenv("ZORVIC_BIN_DIR");
  ASSERT_NE(bin, nullptr);
  StartResult started = StartProgram(std::string(bin) + "/zorvic");
  ASSERT_TRUE(started) << started.error;
  for (int i = 0; i < 50; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    for (const EndedProgram& e : ReapEnded())
      FAIL() << "zorvic ended by itself: exit code " << e.exitCode << ", signal " << e.signal;
  }
  EXPECT_EQ(EndRunningDescendants(), 1);
}

}  // namespace
}  // namespace zorvic

// What the interval window shows is what the scan uses, and the window
// says why it cannot be closed while a rectification is calculated.

#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <string>

#include "tests/scenarios/scenario_fixture.h"

namespace zorvic::testing {
namespace {

class ScanWindowFlowTest : public ScenarioTest {
 protected:
  // A sample person, the rectification button, an interval and one event.
  void PrepareRectification(const char* start_hour, const char* start_minutes, const char* end_hour) {
    Form().List1->SetListIndex(1);
    birth_year_ = static_cast<int>(State().ModeFlags[36].Number());
    Click(Form().cmd8);
    ASSERT_TRUE(Form().IntervalForm.isVisible());
    TypeInto(*Form().IntervalForm.Text1, start_hour);
    TypeInto(*Form().IntervalForm.Text3, start_minutes);
    TypeInto(*Form().IntervalForm.Text2, end_hour);
    Click(Form().IntervalForm.Cmddalee);
    EnterEvent({1, 0, 5, birth_year_ + 25});
    if (HasFatalFailure()) return;
    Click(Form().EventKindForm.Cmd10);
  }
  std::vector<std::string> IntervalTexts() {
    const Form1& f = Form().IntervalForm;
    return {f.Text1->Text(), f.Text3->Text(), f.Text2->Text(), f.Text4->Text()};
  }
  // The local time of the scan's first candidate.
  double FirstCandidateLocalTime() {
    if (State().Candidates.empty()) return -1;
    const double zone = std::stod(Form().FieldText(MainField::dif));
    return std::fmod(State().Candidates.front().GreenwichHour + zone + 48, 24);
  }

  int birth_year_ = 0;
};

TEST_F(ScanWindowFlowTest, TheIntervalWindowShowsTheIntervalTheScanUses) {
  Show();
  // Minutes typed beside the whole day's hours are scanned as shown.
  PrepareRectification("00", "30", "24");
  ASSERT_EQ(IntervalTexts(), (std::vector<std::string>{"00", "30", "24", "00"}));
  Click(Form().Compute);
  ASSERT_FALSE(State().Candidates.empty());
  EXPECT_NEAR(FirstCandidateLocalTime(), 0.5, 1e-9);

  // The rectification button again resets the interval to the whole day:
  // the window shows it, and the scan is over it.
  Click(Form().cmd8);
  ASSERT_TRUE(Form().IntervalForm.isVisible());
  EXPECT_EQ(IntervalTexts(), (std::vector<std::string>{"00", "00", "24", "00"}));
  Click(Form().IntervalForm.Cmddalee);
  Click(Form().EventKindForm.Cmd10);
  Click(Form().Compute);
  ASSERT_FALSE(State().Candidates.empty());
  EXPECT_NEAR(FirstCandidateLocalTime(), 0, 1e-9);
}

// The interpretation's lines after the result no longer scroll the list of
// the likeliest ascendants, best first, out of sight: its heading stands at
// the top of the window's lines once the pass is over.
TEST_F(ScanWindowFlowTest, TheListOfTheLikeliestAscendantsStaysInSightAfterThePass) {
  Show();
  Form().resize(Form().minimumSize());
  TypeBirthInMoscow("N", "3", "3", "1962", "12", "0");
  Click(Form().Compute);
  Click(Form().cmd8);
  Click(Form().SexForm.cmdpol2);
  Click(Form().IntervalForm.Cmddalee);
  EnterEvents({{1, 0, 5, 1987}, {8, 0, 3, 1989}, {15, 0, 11, 1995}, {22, 0, 9, 1981}});
  if (HasFatalFailure()) return;
  Click(Form().EventKindForm.Cmd10);
  Click(Form().Compute);
  const std::vector<std::string> lines = Form().Surface().Lines();
  // The heading ends the line of the scan's ascendants.
  const auto heading = std::find_if(lines.begin(), lines.end(),
                                    [](const std::string& line) { return line.ends_with("   Результат поиска:"); });
  ASSERT_NE(heading, lines.end());
  const auto* area = Form().findChild<QScrollArea*>(Form().Surface().objectName() + ".area");
  ASSERT_NE(area, nullptr);
  const QScrollBar* bar = area->verticalScrollBar();
  const int spacing = Form().Surface().fontMetrics().lineSpacing();
  const int top = static_cast<int>(heading - lines.begin()) * spacing;
  // Once every line is laid out, whatever the view passed through meanwhile;
  // the view's height too, less the horizontal bar once the long lines show it.
  const QWidget* surface = area->widget();
  const int lines_height = static_cast<int>(lines.size()) * spacing;
  QTRY_VERIFY(surface->minimumHeight() >= lines_height && surface->height() >= surface->minimumHeight());
  QTRY_COMPARE(bar->maximum(), surface->height() - area->viewport()->height());
  ASSERT_GT((lines.end() - heading) * spacing, area->viewport()->height()) << "no lines to scroll it away";
  ASSERT_GE(bar->maximum(), top);
  EXPECT_EQ(bar->value(), top);
}

TEST_F(ScanWindowFlowTest, ClosingDuringTheScanIsRefusedWithAWordInTheRunsLanguage) {
  const struct {
    const char* answer;
    const char* notice;
  } cases[] = {
      {"0", "Подождите, пожалуйста: идёт расчёт ректификации, окно можно будет закрыть после него."},
      {"1", "Please wait: the rectification is being calculated; the window can be closed after that."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    dialogs_.Answer(c.answer);
    Restart();
    Form().Form_Load();
    PrepareRectification("10", "00", "13");
    bool scanning = false;
    bool closed = true;
    std::string said;
    QTimer::singleShot(0, [&] {
      scanning = Count(Trace(), "WaitLine") == 1 && Count(Trace(), "ComputeFictitiousPoints") == 0;
      closed = Form().close();
      closed = Form().close() || closed;  // asked twice, said once
      said = StatusBarSays();
    });
    Click(Form().Compute);
    ASSERT_TRUE(scanning);
    EXPECT_FALSE(closed);
    EXPECT_TRUE(Form().isVisible());
    // In the status bar while the scan lasts, not among the lines it prints.
    EXPECT_EQ(said, c.notice);
    EXPECT_EQ(Count(Form().Surface().Lines(), c.notice), 0);
    EXPECT_EQ(StatusBarSays(), "");  // the window can be closed now
    EXPECT_FALSE(State().Candidates.empty());
    EXPECT_TRUE(Form().close());  // after the pass
  }
}

}  // namespace
}  // namespace zorvic::testing

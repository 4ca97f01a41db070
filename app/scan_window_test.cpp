// The scan on the real main window: each ascendant is on the window and
// painted while the scan goes on, and no command starts meanwhile.

#include <gtest/gtest.h>

#include <QEvent>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "app/frm_main.h"
#include "core/chart/testing/fake_ephemeris_library.h"
#include "rectification/scan/candidate_scan.h"

namespace zorvic {
namespace {

class PaintCounter : public QObject {
 public:
  int paints = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

// Rules that look at the window when a candidate comes to be scored, and
// try to start another pass.
class ClickingRules : public CandidateRules {
 public:
  ClickingRules(frmMain& form, const PaintCounter& counter) : form_(form), counter_(counter) {}
  double ScoreCandidate() override {
    last_lines.push_back(form_.Surface().Lines().back());
    paints.push_back(counter_.paints);
    QTest::mouseClick(form_.Compute, Qt::LeftButton);
    form_.Compute->click();
    // A candidate takes long enough for the window to paint before the next.
    QTest::qSleep(60);
    return 1;
  }
  void rect() override {}

  std::vector<std::string> last_lines;
  std::vector<int> paints;

 private:
  frmMain& form_;
  const PaintCounter& counter_;
};

TEST(ScanWindowTest, AscendantsShowWhileTheScanRunsAndCommandsWait) {
  auto state = std::make_unique<ChartState>();
  frmMain form(*state);
  form.Show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  PaintCounter counter;
  form.Surface().installEventFilter(&counter);

  testing::FakeEphemerisLibrary library;
  for (int k = 1; k <= 12; ++k) library.cusp[k] = 30.0 * k - 15;
  form.SetFieldText(MainField::Year, "1990");
  form.SetFieldText(MainField::Month, "6");
  form.SetFieldText(MainField::Day, "15");
  state->CalendarFlag = static_cast<int16_t>(103);
  state->EventKind = static_cast<int16_t>(1);
  state->IntervalStart = 0;
  state->IntervalEnd = 0.1;

  ClickingRules rules(form, counter);
  int passes = 0;
  form.SetCalculationPass([&] {
    ++passes;
    form.Print(" Ждите. Анализируется", forms::LineEnd::KeepOpen);
    CandidateScan(*state, form, library, rules).ScanCandidateTimes();
  });
  QTest::mouseClick(form.Compute, Qt::LeftButton);

  EXPECT_EQ(passes, 1);
  ASSERT_EQ(rules.last_lines.size(), 4u);
  std::string line = " Ждите. Анализируется";
  for (size_t i = 0; i < 4; ++i) {
    line += " 15 ";
    EXPECT_EQ(rules.last_lines[i], line);
    if (i > 0) {
      EXPECT_GT(rules.paints[i], rules.paints[i - 1]);
    }
  }
  EXPECT_GT(rules.paints[0], 0);
}

}  // namespace
}  // namespace zorvic

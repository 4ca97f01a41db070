#include "platform/forms/busy.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <functional>

#include "platform/forms/controls.h"
#include "platform/forms/form.h"

namespace zorvic::forms {
namespace {

using std::chrono::milliseconds;

class UnloadCountingForm : public Form {
 public:
  UnloadCountingForm() : Form("frmMain") {}
  int unloads = 0;

 protected:
  void Form_Unload() override { ++unloads; }
};

class BusyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form_.SetPlace({0, 0, 9000, 6000});
    button_.SetPlace({0, 0, 1500, 400});
    list_.SetPlace({0, 500, 4000, 1500});
    box_.SetPlace({0, 2100, 1500, 300});
    for (const char* row : {"header", "one", "two"}) list_.AddItem(row);
    button_.OnClick([this] { ++commands_; });
    list_.OnClick([this] { ++commands_; });
    item_.OnClick([this] { ++commands_; });
    form_.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form_));
  }

  QPoint Row(int row) { return list_.visualItemRect(list_.item(row)).center(); }

  UnloadCountingForm form_;
  CommandButton button_{&form_.Surface(), "Compute"};
  ListBox list_{&form_.Surface(), "List1"};
  TextBox box_{&form_.Surface(), "geolat"};
  Menu menu_{&form_, "mnuFile", "&File"};
  MenuItem item_{&menu_, "mnuFileExit", "E&xit"};
  int commands_ = 0;
};

TEST_F(BusyTest, CommandsAreRefusedWhileBusyAndRunAfterwards) {
  const struct {
    const char* name;
    std::function<void()> command;
    // clang-format off
  } cases[] = {
      {"button clicked", [&] { QTest::mouseClick(&button_, Qt::LeftButton); }},
      {"button pressed by program", [&] { button_.click(); }},
      {"button mnemonic", [&] {
         button_.SetCaption("&Calculate");
         QTest::keyClick(&form_, Qt::Key_C, Qt::AltModifier);
         // the button shows itself pressed before it clicks
         EXPECT_TRUE(QTest::qWaitFor([&] { return !button_.isDown(); }));
       }},
      {"list row clicked", [&] { QTest::mouseClick(list_.viewport(), Qt::LeftButton, {}, Row(1)); }},
      {"list row set", [&] { list_.SetListIndex(list_.ListIndex() == 2 ? 1 : 2); }},
      {"menu item", [&] { item_.trigger(); }},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    commands_ = 0;
    {
      BusyGuard outer;
      {
        BusyGuard inner;
        c.command();
      }
      EXPECT_TRUE(BusyGuard::Active());
      c.command();
      outer.KeepPainting();
    }
    EXPECT_FALSE(BusyGuard::Active());
    QCoreApplication::processEvents();
    EXPECT_EQ(commands_, 0);
    c.command();
    EXPECT_EQ(commands_, 1);
  }
}

TEST_F(BusyTest, InputWhileBusyIsDroppedButTheOperationSetsTexts) {
  box_.setFocus();
  std::vector<std::string> changes;
  box_.OnChange([&] { changes.push_back(box_.Text()); });
  {
    BusyGuard busy;
    QTest::keyClicks(&box_, "55");
    box_.SetText("12");
    busy.KeepPainting();
  }
  QCoreApplication::processEvents();
  EXPECT_EQ(box_.Text(), "12");
  EXPECT_EQ(changes, std::vector<std::string>{"12"});
  QTest::keyClicks(&box_, "3");
  EXPECT_EQ(box_.Text(), "123");
}

TEST_F(BusyTest, ClosingIsRefusedWhileBusy) {
  {
    BusyGuard busy;
    EXPECT_FALSE(form_.close());
    EXPECT_TRUE(form_.isVisible());
    EXPECT_EQ(form_.unloads, 0);
  }
  EXPECT_TRUE(form_.close());
  EXPECT_FALSE(form_.isVisible());
  EXPECT_EQ(form_.unloads, 1);
}

class PaintWatcher : public QWidget {
 public:
  using QWidget::QWidget;
  bool painted = false;

 protected:
  void paintEvent(QPaintEvent*) override { painted = true; }
};

TEST_F(BusyTest, WindowsKeepPaintingAndTimersRun) {
  PaintWatcher watcher(&form_.Surface());
  watcher.setGeometry(0, 0, 50, 50);
  watcher.show();
  QCoreApplication::processEvents();
  BusyGuard busy;
  bool timerRan = false;
  QTimer::singleShot(0, [&] { timerRan = true; });
  watcher.painted = false;
  watcher.update();
  busy.KeepPainting();
  EXPECT_TRUE(timerRan);
  EXPECT_TRUE(watcher.painted);
}

// done() is asked again when the descriptor is written, and the bytes are
// read away: a second wait on the same descriptor waits again.
TEST_F(BusyTest, WaitUntilReturnsWhenWokenAndDoneOrAtTheTimeout) {
  int wake[2];
  ASSERT_EQ(pipe2(wake, O_NONBLOCK | O_CLOEXEC), 0);
  BusyGuard busy;
  bool done = false;
  int asked = 0;
  QTimer::singleShot(20, [&] {
    done = true;
    form_.Print("joined");
  });
  QTimer::singleShot(60, [&] { ASSERT_EQ(write(wake[1], "xy", 2), 2); });
  EXPECT_TRUE(busy.WaitUntil(
      [&] {
        ++asked;
        return done;
      },
      milliseconds(10000), wake[0]));
  EXPECT_EQ(asked, 2);  // at the start and once woken
  EXPECT_EQ(form_.Surface().Lines(), std::vector<std::string>{"joined"});

  QTimer::singleShot(10, [&] { ASSERT_EQ(write(wake[1], "z", 1), 1); });
  asked = 0;
  EXPECT_FALSE(busy.WaitUntil(
      [&] {
        ++asked;
        return false;
      },
      milliseconds(100), wake[0]));
  // At the start and at the timeout; once more in between when the wake-up
  // was handled before the limit (a loaded machine may take both at once).
  EXPECT_GE(asked, 2);
  EXPECT_LE(asked, 3);
  char left = 0;
  EXPECT_EQ(read(wake[0], &left, 1), -1);  // the wake-up was read away either way
  EXPECT_TRUE(busy.WaitUntil([] { return true; }, milliseconds(0), wake[0]));
  close(wake[0]);
  close(wake[1]);
}

// With no descriptor to wake it, the wait asks done() in turns and ends
// when it holds, not at the limit.
TEST_F(BusyTest, WaitUntilWithoutADescriptorAsksInTurns) {
  BusyGuard busy;
  int asked = 0;
  QTimer::singleShot(0, [&] { form_.Print("painted"); });
  EXPECT_TRUE(busy.WaitUntil([&] { return ++asked == 4; }, std::chrono::seconds(30), -1));
  EXPECT_EQ(asked, 4);
  EXPECT_EQ(form_.Surface().Lines(), std::vector<std::string>{"painted"});
}

TEST_F(BusyTest, ModalDialogShownByTheOperationTakesInput) {
  BusyGuard busy;
  QDialog dialog(&form_);
  QLineEdit answer(&dialog);
  dialog.setModal(true);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  answer.setFocus();
  QTest::keyClicks(&answer, "1");
  EXPECT_EQ(answer.text(), "1");
  QTest::keyClicks(&box_, "9");
  EXPECT_EQ(box_.Text(), "");
}

}  // namespace
}  // namespace zorvic::forms

// The windows of the program as a window manager shows them, with the
// keyboard and the mouse going through the X server: the secondary windows
// belong to the main window, Enter and Esc do what the user expects, the
// window's frame opens on the screen, and a working folder serves one
// program at a time.

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "app/isolated_settings.h"
#include "platform/settings/settings.h"
#include "tests/desktop/desktop.h"
#include "tests/scenarios/scenario_fixture.h"

namespace zorvic::testing {
namespace {

class WindowManagerTest : public ScenarioTest {
 protected:
  void SetUp() override {
    Show();
    ASSERT_TRUE(Activate(Form()));
  }

  static bool Seen(const QWidget& window) {
    return Eventually(
        [&window] { return window.isVisible() && window.windowHandle() && window.windowHandle()->isExposed(); });
  }

  // A click on the main window's title bar, beside every other window.
  void ClickMainWindowBeside(const std::vector<const QWidget*>& others) {
    const QRect frame = FrameOf(Form());
    const int y = frame.top() + (Form().geometry().top() - frame.top()) / 2;
    for (int x = frame.left() + 20; x < frame.center().x(); x += 20) {
      bool covered = false;
      for (const QWidget* other : others) covered = covered || FrameOf(*other).contains(x, y);
      if (covered) continue;
      Desktop::Run("xdotool mousemove --sync " + std::to_string(x) + " " + std::to_string(y) + " click 1");
      ASSERT_TRUE(Eventually([this] { return ActiveWindow() == WindowOf(Form()); }));
      Settle();
      return;
    }
    FAIL() << "no free place on the main window's title bar";
  }

  IsolatedSettings settings_;
};

TEST_F(WindowManagerTest, TheSecondaryWindowsStayAboveTheMainWindowAndComeToTheFrontAgain) {
  TypeBirthData();
  Click(Form().Compute);
  Click(Form().cmd8);  // after a typed-in chart: the sex window
  ASSERT_TRUE(Seen(Form().SexForm));
  EXPECT_EQ(OwnerOf(Form().SexForm), WindowOf(Form()));

  ClickMainWindowBeside({&Form().SexForm});
  EXPECT_TRUE(Form().SexForm.isVisible());
  EXPECT_TRUE(Above(Form().SexForm, Form()));

  // Its command again brings it to the front.
  ClickAt(*Form().cmd8, Form().cmd8->rect().center());
  EXPECT_TRUE(Eventually([this] { return ActiveWindow() == WindowOf(Form().SexForm); }));

  Click(Form().SexForm.cmdpol1);
  ASSERT_TRUE(Seen(Form().IntervalForm));
  Click(Form().IntervalForm.Cmddalee);
  ASSERT_TRUE(Seen(Form().EventKindForm));
  Click(&Form().EventKindForm.KindButton(1));
  ASSERT_TRUE(Seen(Form().EventDateForm));
  const std::vector<const QWidget*> owned = {&Form().IntervalForm, &Form().EventKindForm, &Form().EventDateForm};
  ClickMainWindowBeside(owned);
  for (const QWidget* window : owned) {
    SCOPED_TRACE(window->objectName().toStdString());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowModality(), Qt::NonModal);
    EXPECT_EQ(OwnerOf(*window), WindowOf(Form()));
    EXPECT_TRUE(Above(*window, Form()));
  }
}

TEST_F(WindowManagerTest, EnterPressesTheMainButtonAndEscClosesTheWindow) {
  // The main window: "Рассчитать".
  TypeBirthData();
  Form().Box(MainField::Day).setFocus();
  PressKeys("Return");
  EXPECT_TRUE(Eventually([this] { return !Trace().empty() && Trace().back() == "ChartListing"; }));

  // The sex window and the interval window: Esc as their close boxes, no
  // sex chosen and no event-kind window; then "Далее".
  Click(Form().cmd8);
  ASSERT_TRUE(Seen(Form().SexForm));
  ASSERT_TRUE(Activate(Form().SexForm));
  PressKeys("Escape");
  EXPECT_TRUE(Eventually([this] { return !Form().SexForm.isVisible(); }));
  EXPECT_TRUE(State().Sex.IsNothing());
  for (const char* key : {"Escape", "Return"}) {
    SCOPED_TRACE(key);
    Click(Form().cmd8);
    ASSERT_TRUE(Seen(Form().SexForm));
    Click(Form().SexForm.cmdpol2);
    ASSERT_TRUE(Seen(Form().IntervalForm));
    ASSERT_TRUE(Activate(Form().IntervalForm));
    Form().IntervalForm.Text1->setFocus();
    PressKeys(key);
    if (std::string(key) == "Return") {
      EXPECT_TRUE(Eventually([this] { return Form().EventKindForm.isVisible(); }));
    } else {
      EXPECT_TRUE(Eventually([this] { return !Form().IntervalForm.isVisible(); }));
      EXPECT_FALSE(Form().EventKindForm.isVisible());
    }
  }

  // The event-date window: "Завести", and Esc as its close box.
  Click(&Form().EventKindForm.KindButton(1));
  Form2& date = Form().EventDateForm;
  ASSERT_TRUE(Seen(date));
  ASSERT_TRUE(Activate(date));
  date.Text7->clear();
  date.Text6->setFocus();
  QTest::keyClicks(date.Text6, "5");
  date.Text5->setFocus();
  QTest::keyClicks(date.Text5, "1990");
  PressKeys("Return");
  EXPECT_TRUE(Eventually([&] { return State().EventEntered[1] && !date.isVisible(); }));
  Click(&Form().EventKindForm.KindButton(8));
  ASSERT_TRUE(Seen(date));
  ASSERT_TRUE(Activate(date));
  PressKeys("Escape");
  EXPECT_TRUE(Eventually([&] { return !date.isVisible(); }));
  EXPECT_FALSE(State().EventEntered[8]);

  // The access keys stay: Alt and the marked letter of "&Ректификация".
  Click(Form().EventKindForm.Cmd10);
  ASSERT_FALSE(Form().IntervalForm.isVisible());
  ASSERT_TRUE(Activate(Form()));
  // A Russian layout, as its user types with: a letter missing from the
  // layout would be mapped by xdotool for the one press and mapped back,
  // and a window reading the keymap late sees no letter at all.
  Desktop::Run("setxkbmap -layout ru");
  PressKeys("alt+Cyrillic_er");
  EXPECT_TRUE(Eventually([this] { return Form().IntervalForm.isVisible(); }));
  Desktop::Run("setxkbmap -layout us");

  // The About box: "OK", and Esc as its close box.
  for (const char* key : {"Return", "Escape"}) {
    SCOPED_TRACE(key);
    bool closed = false;
    QTimer::singleShot(0, [&] {
      auto* about = Form().findChild<frmAbout*>("frmAbout");
      if (!about || !Seen(*about) || !Activate(*about)) return;
      PressKeys(key);
      closed = Eventually([about] { return !about->isVisible(); });
      if (!closed) about->close();
    });
    Form().mnuHelpAbout->trigger();
    EXPECT_TRUE(closed);
  }
}

// The title bar shows the event-date window's caption whole, before and
// after an event is stored, in both languages. The window manager writes
// the title in its own font (Sans 8 bold) centred on the whole bar, so that
// it keeps clear of the three buttons at the right and of as much at the
// left: some 2.75 bar heights at either end.
TEST_F(WindowManagerTest, TheEventDateWindowIsWideEnoughForItsCaption) {
  for (const char* answer : {"0", "1"}) {
    SCOPED_TRACE(answer);
    dialogs_.Answer(answer);
    Restart();
    Form().Form_Load();
    ASSERT_TRUE(Activate(Form()));
    TypeBirthData();
    Click(Form().Compute);
    Click(Form().cmd8);
    ASSERT_TRUE(Seen(Form().SexForm));
    Click(Form().SexForm.cmdpol1);
    ASSERT_TRUE(Seen(Form().IntervalForm));
    Click(Form().IntervalForm.Cmddalee);
    ASSERT_TRUE(Seen(Form().EventKindForm));
    Form2& date = Form().EventDateForm;
    for (int opening = 0; opening < 2; ++opening) {
      Click(&Form().EventKindForm.KindButton(1 + opening));
      ASSERT_TRUE(Seen(date));
      ASSERT_TRUE(Eventually([&] { return FrameOf(date) != date.geometry(); }));
      const QRect frame = FrameOf(date);
      const int title_bar = date.geometry().top() - frame.top();
      const QFontMetrics title(QFont("Sans", 8, QFont::Bold));
      const int needed = title.horizontalAdvance(QString::fromStdString(date.Caption())) + 11 * title_bar / 2;
      EXPECT_GE(frame.width(), needed) << date.Caption();
      TypeInto(*date.Text6, "5");
      TypeInto(*date.Text5, "1990");
      Click(date.cmd9);
      ASSERT_TRUE(Eventually([&] { return !date.isVisible(); }));
    }
  }
}

// A place stored on a larger screen opens with the whole frame, title bar
// included, on this one.
TEST_F(WindowManagerTest, AStoredPlaceOfALargerScreenOpensWithTheWholeFrameOnTheScreen) {
  Form().hide();
  const forms::TwipsRect stored{forms::PixelsToTwipsX(2), forms::PixelsToTwipsY(2), forms::PixelsToTwipsX(1916),
                                forms::PixelsToTwipsY(1050)};
  SaveSetting("zorvic", "Settings", "MainLeft", std::to_string(stored.left));
  SaveSetting("zorvic", "Settings", "MainTop", std::to_string(stored.top));
  SaveSetting("zorvic", "Settings", "MainWidth", std::to_string(stored.width));
  SaveSetting("zorvic", "Settings", "MainHeight", std::to_string(stored.height));
  dialogs_.Answer("0");
  run_.reset();
  run_ = std::make_unique<ProgramRun>(library_, BatchSettings{ZORVIC_DOUBLES_DIR, wait_limit_});
  Form().Form_Load();
  Show();
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  // The window manager may place the frame in more than one step.
  Eventually([&] {
    const QRect frame = FrameOf(Form());
    return frame != Form().geometry() && screen.contains(frame) && frame.width() > screen.width() - 40 &&
           frame.height() > screen.height() - 40;
  });
  const QRect frame = FrameOf(Form());
  EXPECT_TRUE(screen.contains(frame)) << frame.left() << "," << frame.top() << " " << frame.width() << " x "
                                      << frame.height();
  EXPECT_GT(frame.width(), screen.width() - 40);
  EXPECT_GT(frame.height(), screen.height() - 40);
}

// Two programs in one working folder: the second says so and ends without
// touching the folder's files; a program that died leaves no claim behind.
class WorkingFolderOnTheDesktopTest : public ::testing::Test {
 protected:
  WorkingFolderOnTheDesktopTest() : folder_(NewWorkingFolder()) {}
  ~WorkingFolderOnTheDesktopTest() override {
    for (const std::string& pid : started_) Desktop::Run("kill -9 " + pid);
    fs::remove_all(folder_);
  }

  std::string StartProgram() {
    const std::string pid = Desktop::Run(ProgramCommand() + " >/dev/null 2>&1 & echo $!");
    started_.push_back(pid.substr(0, pid.find('\n')));
    return started_.back();
  }
  // Started by a shell of its own that waits for it and writes its exit
  // status into "exit-status" once it has ended (its errors go to "errors").
  std::string StartWatchedProgram() {
    const std::string side = "'" + (folder_ / "").string();
    Desktop::Run("(" + ProgramCommand() + " >/dev/null 2>" + side + "errors' & echo $! >" + side + "pid.part' && mv " +
                 side + "pid.part' " + side + "pid'; wait $!; echo $? >" + side + "exit-status.part' && mv " + side +
                 "exit-status.part' " + side + "exit-status') >/dev/null 2>&1 &");
    std::string pid;
    Eventually([&] { return fs::exists(folder_ / "pid"); }, std::chrono::seconds(30));
    std::ifstream(folder_ / "pid") >> pid;
    if (!pid.empty()) started_.push_back(pid);
    return pid;
  }
  std::string ProgramCommand() const {
    const char* bin = std::getenv("ZORVIC_BIN_DIR");
    EXPECT_TRUE(bin && *bin) << "ZORVIC_BIN_DIR names no folder of programs";
    return "cd '" + folder_.string() + "' && XDG_CONFIG_HOME='" + folder_.string() + "/.config' QT_QPA_PLATFORM=xcb '" +
           (bin ? bin : "") + "/zorvic'";
  }
  // A program of the sanitizer build takes its time to show a window.
  static std::string WindowOfProgram(const std::string& pid, const std::string& name = "") {
    std::string window;
    Eventually(
        [&] {
          // The first line that is a window id; xdotool may say more.
          std::istringstream found(Desktop::Run("xdotool search --onlyvisible --pid " + pid +
                                                (name.empty() ? "" : " --name '" + name + "'")));
          for (std::string line; std::getline(found, line);)
            if (!line.empty() && line.find_first_not_of("0123456789") == std::string::npos) {
              window = line;
              return true;
            }
          return false;
        },
        std::chrono::seconds(30));
    return window;
  }
  static bool Running(const std::string& pid) {
    return Desktop::Run("kill -0 " + pid + " 2>/dev/null && echo running").find("running") != std::string::npos;
  }
  static void PressOn(const std::string& window, const std::string& key) {
    Desktop::Run("xdotool windowactivate --sync " + window + " && xdotool key " + key);
  }

  // Every file of the folder with its bytes and time of last change.
  std::map<std::string, std::pair<std::string, fs::file_time_type>> Files() const {
    std::map<std::string, std::pair<std::string, fs::file_time_type>> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder_)) {
      if (!entry.is_regular_file()) continue;
      std::ifstream in(entry.path(), std::ios::binary);
      files[entry.path().string()] = {std::string(std::istreambuf_iterator<char>(in), {}),
                                      fs::last_write_time(entry.path())};
    }
    return files;
  }

  fs::path folder_;
  std::vector<std::string> started_;
};

TEST_F(WorkingFolderOnTheDesktopTest, ASecondProgramInTheFolderEndsAndADeadOnesClaimIsGone) {
  const std::string first = StartProgram();
  ASSERT_FALSE(WindowOfProgram(first).empty());  // the language question
  std::ofstream(folder_ / "0.doc", std::ios::binary) << "the first person\r\n";
  const auto files = Files();

  const std::string second = StartProgram();
  const std::string box = WindowOfProgram(second);
  ASSERT_FALSE(box.empty());
  EXPECT_EQ(Files(), files);  // what it did before its refusal showed
  PressOn(box, "Return");
  EXPECT_TRUE(Eventually([&] { return !Running(second); }));
  EXPECT_TRUE(Running(first));
  EXPECT_EQ(Files(), files);

  Desktop::Run("kill -9 " + first);
  ASSERT_TRUE(Eventually([&] { return !Running(first); }));
  const std::string third = StartProgram();
  const std::string question = WindowOfProgram(third);
  ASSERT_FALSE(question.empty());
  PressOn(question, "Return");  // Russian
  EXPECT_FALSE(WindowOfProgram(third, "Для расчета другой персоны").empty());
  EXPECT_TRUE(Running(third));
}

// zorvic ended by its user on a real display ends with its own status: in
// the sanitizer build too, where no report on the system's libraries may
// stand in for it.
TEST_F(WorkingFolderOnTheDesktopTest, ClosedByItsUserItEndsWithStatusZero) {
  const std::string pid = StartWatchedProgram();
  ASSERT_FALSE(pid.empty()) << "zorvic did not start";
  const std::string question = WindowOfProgram(pid);
  ASSERT_FALSE(question.empty());
  PressOn(question, "Return");  // Russian
  const std::string window = WindowOfProgram(pid, "Для расчета другой персоны");
  ASSERT_FALSE(window.empty());
  PressOn(window, "alt+F4");  // the window manager's close
  ASSERT_TRUE(Eventually([this] { return fs::exists(folder_ / "exit-status"); }, std::chrono::seconds(60)))
      << "zorvic did not end";
  std::string status;
  std::ifstream(folder_ / "exit-status") >> status;
  std::ifstream errors(folder_ / "errors");
  EXPECT_EQ(status, "0") << std::string(std::istreambuf_iterator<char>(errors), {});
}

}  // namespace
}  // namespace zorvic::testing

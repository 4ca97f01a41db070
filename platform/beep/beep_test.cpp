#include "platform/beep/beep.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>

// This test has a main of its own: the shared one makes a QApplication for
// the whole executable, and what is tested here is a process without one,
// or with an application object that has no window system behind it. The
// toolkit's beep reaches the window system; from either of those it would
// end the process.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

namespace zorvic {
namespace {

TEST(BeepTest, IsSilentWithoutAWindowSystem) {
  Beep();
  EXPECT_EQ(QCoreApplication::instance(), nullptr) << "a beep made an application object";

  int argc = 1;
  char name[] = "beep_test";
  char* argv[] = {name, nullptr};
  {
    QCoreApplication plain(argc, argv);
    Beep();
    EXPECT_EQ(QCoreApplication::instance(), &plain);
  }
  EXPECT_EQ(QCoreApplication::instance(), nullptr);
}

// Under the offscreen platform the window system has no sound: the beep
// goes to it and leaves the application as it was.
TEST(BeepTest, GoesToTheWindowSystemWhenThereIsOne) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  int argc = 1;
  char name[] = "beep_test";
  char* argv[] = {name, nullptr};
  QApplication app(argc, argv);
  for (int i = 0; i < 3; ++i) Beep();
  EXPECT_EQ(QCoreApplication::instance(), &app);
  EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
}

}  // namespace
}  // namespace zorvic

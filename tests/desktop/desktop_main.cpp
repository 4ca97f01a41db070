// The main of the tests on the virtual desktop: the screen and its window
// manager come up before the windows' application, which shows its windows
// there through the X server; listing the cases needs neither.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <QApplication>
#include <cstdio>
#include <memory>

#include "platform/forms/qt_threads_end.h"
#include "tests/desktop/desktop.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (::testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
  const std::string failure = zorvic::testing::Desktop::Start();
  if (!failure.empty()) {
    std::fprintf(stderr, "No virtual desktop: %s\n", failure.c_str());
    return 1;
  }
  setenv("DISPLAY", zorvic::testing::Desktop::Display().c_str(), 1);
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  int result;
  {
    QApplication app(argc, argv);
    result = RUN_ALL_TESTS();
  }
  zorvic::forms::AwaitQtPooledThreadsEnd();
  zorvic::testing::Desktop::Stop();
  return result;
}

#include <gtest/gtest.h>

#include <QApplication>

// One QApplication for the whole test executable of window tests; they run
// on the offscreen platform unless QT_QPA_PLATFORM chooses another.
int main(int argc, char** argv) {
  // Listing or running cases from a plain shell must not need a display.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}

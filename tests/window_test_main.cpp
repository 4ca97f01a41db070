#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryFile>

#include "platform/forms/qt_threads_end.h"

namespace {

// The least screen the windows are made for, 1366 x 768 at 96 dots an inch,
// in place of the offscreen platform's own 800 x 800.
constexpr char kScreen[] =
    R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": 1366, "height": 768, )"
    R"("logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";

}  // namespace

// One QApplication for the whole test executable of window tests; they run
// on the offscreen platform, with the screen above, unless QT_QPA_PLATFORM
// chooses another one. Only Qt and C types here: a test with a main of its
// own links this file's library too.
int main(int argc, char** argv) {
  // Listing or running cases from a plain shell must not need a display.
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  QTemporaryFile screen(QDir::tempPath() + "/zorvic-offscreen-XXXXXX.json");
  if (platform.isEmpty() || platform == "offscreen") {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const qint64 length = static_cast<qint64>(sizeof kScreen - 1);
    if (screen.open() && screen.write(kScreen, length) == length && screen.flush())
      qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screen.fileName()));
  }
  ::testing::InitGoogleTest(&argc, argv);
  int result;
  {
    QApplication app(argc, argv);
    result = RUN_ALL_TESTS();
  }
  zorvic::forms::AwaitQtPooledThreadsEnd();
  return result;
}

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <QApplication>
#include <QByteArray>
#include <memory>
#include <string>

namespace {

// The offscreen screen is the least screen the windows are made for, 1366 x
// 768 at 96 dots an inch, not the platform's own 800 x 800. The description
// is written to a file of its own, removed again at the end.
class OffscreenScreen {
 public:
  OffscreenScreen() {
    char path[] = "/tmp/zorvic-offscreen-XXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0) return;
    const std::string config = R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": 1366, "height": 768, )"
                               R"("logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
    const bool written = write(fd, config.data(), config.size()) == static_cast<ssize_t>(config.size());
    close(fd);
    path_ = path;
    if (written) qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + path);
  }
  ~OffscreenScreen() {
    if (!path_.empty()) unlink(path_.c_str());
  }
  OffscreenScreen(const OffscreenScreen&) = delete;
  OffscreenScreen& operator=(const OffscreenScreen&) = delete;

 private:
  std::string path_;
};

}  // namespace

// One QApplication for the whole test executable of window tests; they run
// on the offscreen platform unless QT_QPA_PLATFORM chooses another one.
int main(int argc, char** argv) {
  // Listing or running cases from a plain shell must not need a display.
  std::unique_ptr<OffscreenScreen> screen;
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  if (platform.isEmpty() || platform == "offscreen") {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    screen = std::make_unique<OffscreenScreen>();
  }
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}

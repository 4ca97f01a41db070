#include "tests/desktop/desktop.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <sstream>

namespace zorvic::testing {
namespace {

constexpr const char* kEndMark = "@@desktop-command-ended@@";

// The shell that keeps the desktop: it starts the X server on a free display
// and the window manager, waits until the manager has taken the screen, says
// the display, then runs one command line after another; at the end of its
// input (this process has ended) it ends both.
constexpr const char* kDesktopShell = R"sh(
work=$(mktemp -d) || exit 1
Xvfb -displayfd 5 -screen 0 1366x768x24 -dpi 96 -nolisten tcp -noreset 5>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
i=0
until [ -s "$work/display" ]; do
  i=$((i + 1)); [ $i -gt 200 ] && { echo "no X server:"; cat "$work/xvfb.log"; kill $xvfb; exit 1; }
  sleep 0.05
done
export DISPLAY=":$(head -n 1 "$work/display")"
openbox >"$work/openbox.log" 2>&1 &
wm=$!
i=0
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; do
  i=$((i + 1)); [ $i -gt 200 ] && { echo "no window manager:"; cat "$work/openbox.log"; kill $wm $xvfb; exit 1; }
  sleep 0.05
done
echo "DISPLAY $DISPLAY"
while IFS= read -r line; do
  (eval "$line") 2>&1 </dev/null
  echo "@@desktop-command-ended@@"
done
kill $wm $xvfb 2>/dev/null
rm -rf "$work"
)sh";

struct Shell {
  pid_t pid = -1;
  int in = -1;   // its commands
  int out = -1;  // its output
  std::string display;
};
Shell shell;

// Starts the shell as an orphan: its parent ends at once, so that neither it
// nor what it starts is a descendant of this process.
bool StartOrphanShell() {
  int commands[2], output[2], report[2];
  if (pipe(commands) != 0 || pipe(output) != 0 || pipe(report) != 0) return false;
  const pid_t middle = fork();
  if (middle < 0) return false;
  if (middle == 0) {
    setsid();
    const pid_t child = fork();
    if (child == 0) {
      dup2(commands[0], 0);
      dup2(output[1], 1);
      dup2(output[1], 2);
      for (int fd = 3; fd < 1024; ++fd) close(fd);
      execl("/bin/sh", "sh", "-c", kDesktopShell, static_cast<char*>(nullptr));
      _exit(127);
    }
    if (write(report[1], &child, sizeof child) != sizeof child) _exit(1);
    _exit(0);
  }
  waitpid(middle, nullptr, 0);
  close(commands[0]);
  close(output[1]);
  close(report[1]);
  pid_t child = -1;
  const bool reported = read(report[0], &child, sizeof child) == sizeof child;
  close(report[0]);
  shell.pid = child;
  shell.in = commands[1];
  shell.out = output[0];
  fcntl(shell.in, F_SETFD, FD_CLOEXEC);
  fcntl(shell.out, F_SETFD, FD_CLOEXEC);
  return reported && child > 0;
}

// Reads the shell's output up to the line `mark` (without it); the windows
// handle their events meanwhile. False when the shell has ended.
bool ReadUntil(const std::string& mark, std::string& text) {
  static std::string pending;
  for (;;) {
    const std::size_t at = pending.find(mark + "\n");
    if (at != std::string::npos) {
      text = pending.substr(0, at);
      pending.erase(0, at + mark.size() + 1);
      return true;
    }
    pollfd ready{shell.out, POLLIN, 0};
    if (poll(&ready, 1, 5) > 0) {
      char buffer[4096];
      const ssize_t n = read(shell.out, buffer, sizeof buffer);
      if (n <= 0) {
        text = pending;
        pending.clear();
        return false;
      }
      pending.append(buffer, static_cast<std::size_t>(n));
    }
    if (QCoreApplication::instance()) QCoreApplication::processEvents();
  }
}

unsigned long FirstWindowId(const std::string& text) {
  std::smatch found;
  static const std::regex kId("0x[0-9a-fA-F]+");
  return std::regex_search(text, found, kId) ? std::stoul(found.str(), nullptr, 16) : 0;
}

}  // namespace

std::string Desktop::Start() {
  if (!StartOrphanShell()) return "the desktop's shell did not start";
  // Its first line says the display; anything else says why there is none.
  std::string said, line;
  while (ReadUntil("", line)) {
    if (line.rfind("DISPLAY ", 0) == 0) {
      shell.display = line.substr(8);
      return "";
    }
    said += line + "\n";
  }
  return said + line;
}

void Desktop::Stop() {
  if (shell.in >= 0) close(shell.in);  // the shell ends the desktop
  shell.in = -1;
}

const std::string& Desktop::Display() { return shell.display; }

std::string Desktop::Run(const std::string& command) {
  const std::string line = command + "\n";
  if (write(shell.in, line.data(), line.size()) != static_cast<ssize_t>(line.size())) return "";
  std::string output;
  ReadUntil(kEndMark, output);
  return output;
}

bool Eventually(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > timeout.count()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    usleep(5000);
  }
  return true;
}

void Settle(std::chrono::milliseconds time) {
  Eventually([] { return false; }, time);
}

unsigned long WindowOf(const QWidget& window) { return static_cast<unsigned long>(window.window()->winId()); }

std::vector<unsigned long> Stacking() {
  const std::string text = Desktop::Run("xprop -root _NET_CLIENT_LIST_STACKING");
  std::vector<unsigned long> ids;
  static const std::regex kId("0x[0-9a-fA-F]+");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), kId); it != std::sregex_iterator(); ++it)
    ids.push_back(std::stoul(it->str(), nullptr, 16));
  return ids;
}

bool Above(const QWidget& upper, const QWidget& lower) {
  const std::vector<unsigned long> ids = Stacking();
  const auto at = [&ids](unsigned long id) {
    for (std::size_t i = 0; i < ids.size(); ++i)
      if (ids[i] == id) return static_cast<long>(i);
    return -1L;
  };
  const long up = at(WindowOf(upper));
  const long low = at(WindowOf(lower));
  return up >= 0 && low >= 0 && up > low;
}

unsigned long ActiveWindow() { return FirstWindowId(Desktop::Run("xprop -root _NET_ACTIVE_WINDOW")); }

unsigned long OwnerOf(const QWidget& window) {
  return FirstWindowId(Desktop::Run("xprop -id " + std::to_string(WindowOf(window)) + " WM_TRANSIENT_FOR"));
}

QRect FrameOf(const QWidget& window) {
  const std::string text =
      Desktop::Run("xprop -id " + std::to_string(WindowOf(window)) + " _NET_FRAME_EXTENTS");
  int left = 0, right = 0, top = 0, bottom = 0;
  const std::size_t at = text.find('=');
  if (at != std::string::npos) std::sscanf(text.c_str() + at + 1, " %d, %d, %d, %d", &left, &right, &top, &bottom);
  const QRect inside = window.geometry();
  return inside.adjusted(-left, -top, right, bottom);
}

void ClickAt(const QWidget& widget, QPoint point) {
  const QPoint global = widget.mapToGlobal(point);
  Desktop::Run("xdotool mousemove --sync " + std::to_string(global.x()) + " " + std::to_string(global.y()) +
               " click 1");
}

bool Activate(const QWidget& window) {
  const unsigned long id = WindowOf(window);
  Desktop::Run("xdotool windowactivate " + std::to_string(id));
  return Eventually([id] { return ActiveWindow() == id; }) && Eventually([&window] { return window.isActiveWindow(); });
}

void PressKeys(const std::string& keys) { Desktop::Run("xdotool key --delay 30 " + keys); }

}  // namespace zorvic::testing

#pragma once
// A virtual screen of 1366 x 768 with a window manager on it, for tests of
// the windows as a window system shows them: stacking, focus, frames, and
// keys and clicks that come through the X server. The screen, the window
// manager and the tools (xdotool, xprop) run under a shell of their own,
// outside this process's descendants, so that the program's own wait for its
// interpreter programs never sees them; the shell ends them when this
// process ends, however it ends.

#include <QPoint>
#include <QRect>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace zorvic::testing {

class Desktop {
 public:
  // Starts the screen and the window manager on a free display; "" or why not.
  static std::string Start();
  static void Stop();
  // The display, ":N".
  static const std::string& Display();

  // Runs a shell command line on the display, the windows of this process
  // handling their events meanwhile; its output (standard output and errors).
  static std::string Run(const std::string& command);
};

// Keeps the windows handling events until `done` holds or the time is over.
bool Eventually(const std::function<bool()>& done,
                std::chrono::milliseconds timeout = std::chrono::milliseconds(5000));
// Keeps the windows handling events for a while.
void Settle(std::chrono::milliseconds time = std::chrono::milliseconds(300));

// The X window of a top-level window.
unsigned long WindowOf(const QWidget& window);
// The managed windows, bottom to top, as the window manager stacks them.
std::vector<unsigned long> Stacking();
// Whether `upper` stands above `lower` in the stacking.
bool Above(const QWidget& upper, const QWidget& lower);
unsigned long ActiveWindow();
// The window's owner as the window system knows it (WM_TRANSIENT_FOR); 0 if none.
unsigned long OwnerOf(const QWidget& window);
// The window's frame on the screen, title bar and borders included.
QRect FrameOf(const QWidget& window);

// A click of the left button at a point of the widget, through the X server.
void ClickAt(const QWidget& widget, QPoint point);
// Activates the window through the window manager; true once it is active.
bool Activate(const QWidget& window);
// Keys pressed on the keyboard (xdotool key names: "Return", "Escape", "alt+r").
void PressKeys(const std::string& keys);

}  // namespace zorvic::testing

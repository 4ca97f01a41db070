#pragma once
// The busy state of a long operation run on the window thread (a calculation
// pass, the wait for the interpreter programs). While a guard lives:
//  - every command (button, list, menu) and the closing of every window is
//    refused before it changes anything;
//  - user input to the windows is dropped, not kept for later, except input
//    to a modal dialog the operation itself shows;
//  - the operation keeps the windows painting (and its progress lines
//    visible) by calling KeepPainting or WaitUntil.
// Guards nest; the state ends with the outermost one.

#include <chrono>
#include <functional>

namespace zorvic::forms {

class BusyGuard {
 public:
  BusyGuard();
  ~BusyGuard();
  BusyGuard(const BusyGuard&) = delete;
  BusyGuard& operator=(const BusyGuard&) = delete;

  static bool Active();
  // Runs `step` once the busy state has ended (with the outermost guard),
  // at once when no guard lives.
  static void WhenIdle(std::function<void()> step);

  // Handles the pending painting, timer and window-system events now.
  void KeepPainting();

  // Keeps handling events until done() holds or the timeout has passed.
  // done() is asked at the start and whenever `wake`, a non-blocking
  // descriptor, becomes readable; what it holds is read away first, so that
  // a wake-up that comes while done() runs is not lost. With no descriptor
  // (`wake` < 0) done() is asked at short intervals. True when done() held.
  bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout, int wake);
};

// Runs a command handler unless a long operation is busy.
void RunCommand(const std::function<void()>& handler);

}  // namespace zorvic::forms

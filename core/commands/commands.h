#pragma once
// The commands that choose what the calculation pass does: "Interpretation",
// "Rectification", "Express horoscope" and the two buttons of the sex
// window. They set the run state, show and hide the secondary windows and
// run a pass where they call for one.

#include <cstdint>
#include <filesystem>
#include <functional>

#include "core/state/chart_state.h"

namespace zorvic {

// What the commands do to the windows; both windows are modeless.
class CommandWindows {
 public:
  virtual ~CommandWindows() = default;
  virtual void ShowSexWindow() = 0;  // Form3
  virtual void HideSexWindow() = 0;
  virtual void ShowIntervalWindow() = 0;  // Form1
  // Sets Form1's fields to the whole day, 00:00 to 24:00.
  virtual void ShowWholeDayInterval() = 0;
};

class Commands {
 public:
  // `compute` runs one calculation pass. The report files are bare names in
  // `folder`; empty means the working folder.
  Commands(ChartState& state, CommandWindows& windows, std::function<void()> compute,
           std::filesystem::path folder = {});

  // Interpretation: mode 1, the sex window, and a pass at once.
  void Cmd120_Click();
  // Rectification: mode 2, then the sex window after a typed-in chart, else
  // the interval window over the whole day, its fields showing it; no pass.
  void cmd8_Click();
  // The shorter interpretation from now on, and a pass.
  void expres_Click();
  // Male and female: the sex, the interval window outside interpretation,
  // and the sex window hidden.
  void cmdpol1_Click();
  void cmdpol2_Click();

 private:
  void ChooseSex(int16_t sex);

  ChartState& state_;
  CommandWindows& windows_;
  std::function<void()> compute_;
  std::filesystem::path folder_;
};

}  // namespace zorvic

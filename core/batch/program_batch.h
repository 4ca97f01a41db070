#pragma once
// The interpreter programs of one pass. They are started one after the
// other without waiting, then waited for, together with the programs they
// start, while the windows keep painting and refuse every command. Programs
// that outlast the wait are waited for once more before the next command
// and then ended, so that no pass deletes or rewrites files they still use.

#include <chrono>
#include <filesystem>
#include <string_view>
#include <vector>

#include "core/state/chart_state.h"
#include "core/view/main_view.h"
#include "platform/process/process.h"

namespace zorvic {

struct BatchSettings {
  // Where the programs are; empty means the folder of the running executable.
  std::filesystem::path program_folder;
  // How long a pass waits for its programs, and the next command once more.
  std::chrono::milliseconds wait_limit = std::chrono::seconds(120);
};

class ProgramBatch {
 public:
  // Makes this process the reaper of its descendants, so that a program
  // started by one of the programs is waited for too, and has their ends
  // wake the wait. The programs are handed the lifeline of this process:
  // should it be killed, they write nothing more.
  ProgramBatch(const ChartState& state, MainView& view, BatchSettings settings = {});

  // Starts the program of that name without waiting; one that cannot be
  // started is named on the main window.
  void Start(std::string_view program);
  // Waits, up to the limit, until every program started and all their
  // descendants have ended; says so on the main window when some outlast it,
  // and names each that ended with a fault or a signal, since its part of
  // the report may be incomplete.
  void AwaitEnd();
  // Before a command: programs of an earlier pass that still run are waited
  // for up to the limit once more, then ended by their process ids, and the
  // main window says so. Returns at once when none runs.
  void EndLeftovers();

 private:
  bool WaitForAll();
  void Say(std::string_view russian, std::string_view english);
  std::string LimitText() const;

  const ChartState& state_;
  MainView& view_;
  BatchSettings settings_;
  std::vector<EndedProgram> ended_;  // reaped while waiting
};

}  // namespace zorvic

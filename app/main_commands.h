#pragma once
// The commands of the main window and the sex window wired to their
// buttons. Each runs as one busy operation: while it, its pass or the
// pass's programs run, every command and the closing of the windows are
// refused. Programs an earlier pass left running are waited for, and ended
// if need be, before a command changes anything.

#include <functional>

#include "app/frm_main.h"
#include "core/batch/program_batch.h"
#include "core/commands/commands.h"
#include "core/pass/calculation_pass.h"
#include "core/state/chart_state.h"

namespace zorvic {

class MainCommands : private CommandWindows {
 public:
  // Wires Compute, Cmd120, cmd8, expres, the sample lists List1 and List2
  // (in place of the window's own wiring) and the sex window's cmdpol1 and
  // cmdpol2.
  MainCommands(ChartState& state, frmMain& form, ProgramBatch& batch, CalculationPass& pass);
  MainCommands(const MainCommands&) = delete;
  MainCommands& operator=(const MainCommands&) = delete;

 private:
  void ShowSexWindow() override;
  void HideSexWindow() override;
  void ShowIntervalWindow() override;
  void ShowWholeDayInterval() override;
  // Whether the command runs a calculation pass.
  enum class Pass { None, Runs };
  void Wire(forms::CommandButton& button, void (Commands::*handler)(), Pass pass);
  void Wire(forms::ListBox& list, void (frmMain::*handler)(), Pass pass);
  std::function<void()> AsCommand(std::function<void()> handler, Pass pass);
  void RunPass();
  // A pass starts its lines on a clean surface: cleared once per command,
  // before anything the command itself prints.
  void ClearSurfaceForPass();

  frmMain& form_;
  ProgramBatch& batch_;
  CalculationPass& pass_;
  Commands commands_;
  bool surface_cleared_ = false;  // for the command that runs now
};

}  // namespace zorvic

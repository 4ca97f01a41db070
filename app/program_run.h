#pragma once
// What one run of zorvic calculates with: the chart state, the stages of
// the subsystems still to come, the main window and the calculation pass
// its Compute button runs, all over the ephemeris library given.

#include "app/batch_settings.h"
#include "app/frm_main.h"
#include "app/main_commands.h"
#include "app/program_hooks.h"
#include "core/ephemeris/ephemeris_library.h"
#include "core/pass/calculation_pass.h"
#include "core/pass/pass_trace.h"
#include "core/state/chart_state.h"

namespace zorvic {

class ProgramRun {
 public:
  // The interpreter programs are started and waited for as `batch` says.
  explicit ProgramRun(EphemerisLibrary& library, BatchSettings batch = UserBatchSettings());
  // Ends the interpreter programs that outlasted every wait, by their
  // process ids, so that none writes into the folder after the run.
  ~ProgramRun();
  ProgramRun(const ProgramRun&) = delete;
  ProgramRun& operator=(const ProgramRun&) = delete;

  // The start of the program: the main window's start-up, then the window.
  void Main();

  ChartState& State() { return state_; }
  frmMain& MainForm() { return main_form_; }
  ProgramHooks& Hooks() { return hooks_; }
  // The stages the last pass ran.
  const PassTrace& Trace() const { return trace_; }

 private:
  ChartState state_;
  PassTrace trace_;
  frmMain main_form_;
  ProgramHooks hooks_;
  CalculationPass pass_;
  MainCommands commands_;
};

}  // namespace zorvic

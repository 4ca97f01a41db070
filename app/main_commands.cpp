#include "app/main_commands.h"

#include <utility>

#include "platform/forms/busy.h"
#include "rectification/result/result_texts.h"

namespace zorvic {

MainCommands::MainCommands(ChartState& state, frmMain& form, ProgramBatch& batch, CalculationPass& pass)
    : form_(form), batch_(batch), pass_(pass), commands_(state, *this, [this] { RunPass(); }) {
  // Compute runs under the main window's own busy guard.
  form_.SetCalculationPass([this] {
    ClearSurfaceForPass();
    RunPass();
    surface_cleared_ = false;
  });
  Wire(*form_.Cmd120, &Commands::Cmd120_Click, Pass::Runs);
  Wire(*form_.cmd8, &Commands::cmd8_Click, Pass::None);
  Wire(*form_.expres, &Commands::expres_Click, Pass::Runs);
  Wire(*form_.SexForm.cmdpol1, &Commands::cmdpol1_Click, Pass::None);
  Wire(*form_.SexForm.cmdpol2, &Commands::cmdpol2_Click, Pass::None);
  Wire(*form_.List1, &frmMain::List1_Click, Pass::Runs);
  Wire(*form_.List2, &frmMain::List2_Click, Pass::None);
}

void MainCommands::ShowSexWindow() { form_.SexForm.Show(); }
void MainCommands::HideSexWindow() { form_.SexForm.Hide(); }
void MainCommands::ShowIntervalWindow() { form_.IntervalForm.Show(); }
void MainCommands::ShowWholeDayInterval() { form_.IntervalForm.ShowWholeDay(); }

void MainCommands::Wire(forms::CommandButton& button, void (Commands::*handler)(), Pass pass) {
  button.OnClick(AsCommand([this, handler] { (commands_.*handler)(); }, pass));
}

// A pick fills the fields and the chart before its pass: it too must wait
// for the programs of an earlier pass that may still read them.
void MainCommands::Wire(forms::ListBox& list, void (frmMain::*handler)(), Pass pass) {
  list.OnClick(AsCommand([this, handler] { (form_.*handler)(); }, pass));
}

// A click is refused while another operation is busy; this one is busy
// until its handler, with any pass it runs, has ended.
std::function<void()> MainCommands::AsCommand(std::function<void()> handler, Pass pass) {
  return [this, handler = std::move(handler), pass] {
    forms::BusyGuard busy;
    if (pass == Pass::Runs) ClearSurfaceForPass();
    batch_.EndLeftovers();
    handler();
    surface_cleared_ = false;
  };
}

void MainCommands::ClearSurfaceForPass() {
  if (surface_cleared_) return;
  form_.ClearMain();
  form_.ClearNotices();
  surface_cleared_ = true;
}

// A rectification's list of the likeliest ascendants, best first, stays in
// sight under the lines the interpretation prints after it.
void MainCommands::RunPass() {
  batch_.EndLeftovers();
  pass_.Compute_Click();
  for (bool english : {false, true}) form_.KeepMainLineInSight(std::string(ResultTextsOf(english).window_heading));
}

}  // namespace zorvic

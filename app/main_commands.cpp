#include "app/main_commands.h"

#include <utility>

#include "platform/forms/busy.h"

namespace zorvic {

MainCommands::MainCommands(ChartState& state, frmMain& form, ProgramBatch& batch, CalculationPass& pass)
    : form_(form), batch_(batch), pass_(pass), commands_(state, *this, [this] { RunPass(); }) {
  // Compute runs under the main window's own busy guard.
  form_.SetCalculationPass([this] { RunPass(); });
  Wire(*form_.Cmd120, &Commands::Cmd120_Click);
  Wire(*form_.cmd8, &Commands::cmd8_Click);
  Wire(*form_.expres, &Commands::expres_Click);
  Wire(*form_.SexForm.cmdpol1, &Commands::cmdpol1_Click);
  Wire(*form_.SexForm.cmdpol2, &Commands::cmdpol2_Click);
  Wire(*form_.List1, &frmMain::List1_Click);
  Wire(*form_.List2, &frmMain::List2_Click);
}

void MainCommands::ShowSexWindow() { form_.SexForm.Show(); }
void MainCommands::HideSexWindow() { form_.SexForm.Hide(); }
void MainCommands::ShowIntervalWindow() { form_.IntervalForm.Show(); }
void MainCommands::ShowWholeDayInterval() { form_.IntervalForm.ShowWholeDay(); }

void MainCommands::Wire(forms::CommandButton& button, void (Commands::*handler)()) {
  button.OnClick(AsCommand([this, handler] { (commands_.*handler)(); }));
}

// A pick fills the fields and the chart before its pass: it too must wait
// for the programs of an earlier pass that may still read them.
void MainCommands::Wire(forms::ListBox& list, void (frmMain::*handler)()) {
  list.OnClick(AsCommand([this, handler] { (form_.*handler)(); }));
}

// A click is refused while another operation is busy; this one is busy
// until its handler, with any pass it runs, has ended.
std::function<void()> MainCommands::AsCommand(std::function<void()> handler) {
  return [this, handler = std::move(handler)] {
    forms::BusyGuard busy;
    batch_.EndLeftovers();
    handler();
  };
}

void MainCommands::RunPass() {
  batch_.EndLeftovers();
  pass_.Compute_Click();
}

}  // namespace zorvic

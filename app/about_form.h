#pragma once
// frmAbout, the About box: the program's description in the language of the
// run, its version and an attribution line. It is loaded afresh at each
// opening; OK unloads it.

#include "core/state/chart_state.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"

namespace zorvic {

class frmAbout : public forms::Form {
 public:
  frmAbout(QWidget* owner, const ChartState& state);

  // Loads the window unless it is loaded: sets its texts.
  void Load();
  bool Loaded() const { return loaded_; }

  void cmdOK_Click();

  forms::Label* lblTitle;
  forms::Label* lblVersion;
  forms::Label* lblDescription;
  forms::CommandButton* cmdOK;

 protected:
  void Form_Unload() override { loaded_ = false; }

 private:
  void Form_Load();

  const ChartState& state_;
  bool loaded_ = false;
};

}  // namespace zorvic

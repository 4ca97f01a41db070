#pragma once
// Form1, the window of the uncertainty interval of the birth time: the start
// and end of the span of local clock time in which the birth is sought, in
// hours and minutes. Its fields keep their texts between visits; "Далее"
// opens the event-kind window and leaves this one open, or refuses a field
// that holds anything but one number with a message.

#include "core/state/chart_state.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"

namespace zorvic {

class FrmButtons;

class Form1 : public forms::Form {
 public:
  Form1(QWidget* owner, ChartState& state);

  forms::Label* Label2;  // heading of the start
  forms::Label* Label3;
  forms::Label* Label4;
  forms::TextBox* Text1;  // start hour
  forms::TextBox* Text3;  // start minutes
  forms::Label* Label1;   // heading of the end
  forms::Label* Label6;
  forms::Label* Label5;
  forms::TextBox* Text2;  // end hour
  forms::TextBox* Text4;  // end minutes
  forms::Label* Label7;
  forms::CommandButton* Cmddalee;

  void SwitchToEnglish();

  // The fields at the whole day, as the design has them; their change
  // handlers set the bounds to match.
  void ShowWholeDay();

  // The window "Далее" opens.
  void SetEventKindWindow(FrmButtons& window) { event_kinds_ = &window; }

  void Text1_Change();
  void Text2_Change();
  void Text3_Change();
  void Text4_Change();
  void Cmddalee_Click();

 private:
  ChartState& state_;
  FrmButtons* event_kinds_ = nullptr;
};

}  // namespace zorvic

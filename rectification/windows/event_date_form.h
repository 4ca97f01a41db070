#pragma once
// Form2, the window of the date of one event: day, month and year side by
// side, day first, and "Завести&", which stores the event of the kind last
// chosen on the event-kind window and hides the window. The fields keep
// their texts from one event to the next. A field holding anything but one
// whole number, an event dated before the birth, a month past 12 or a day
// the month does not have is refused with a message and the window stays
// open for the date to be corrected.

#include "core/ephemeris/ephemeris_library.h"
#include "core/state/chart_state.h"
#include "core/view/main_view.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"

namespace zorvic {

class Form2 : public forms::Form {
 public:
  Form2(QWidget* owner, ChartState& state, MainView& view);

  // The library the store computes the event date's planets with; set once
  // before the window is first used.
  void UseLibrary(EphemerisLibrary& library) { library_ = &library; }

  forms::Label* Label9;
  forms::TextBox* Text7;  // day, at most two characters
  forms::Label* Label8;
  forms::TextBox* Text6;  // month
  forms::Label* Label7;
  forms::TextBox* Text5;  // year
  forms::CommandButton* cmd9;

  void SwitchToEnglish();

  void Text5_Change();
  void Text6_Change();
  void Text7_Change();
  void cmd9_Click();

 private:
  // Widens the window and its fields for its captions of this language.
  void FitCaptions(const char* after_store);

  ChartState& state_;
  MainView& view_;
  EphemerisLibrary* library_ = nullptr;
};

// Shows the event-date window modeless, above the others.
void ShowEventDateForm(Form2& form);

}  // namespace zorvic

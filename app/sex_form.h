#pragma once
// Form3, the window that asks whom the chart is for.

#include "platform/forms/controls.h"
#include "platform/forms/form.h"

namespace zorvic {

class Form3 : public forms::Form {
 public:
  explicit Form3(QWidget* owner);

  // The English texts, set at start-up when English is chosen.
  void SwitchToEnglish();

  forms::Label* Label1;
  forms::CommandButton* cmdpol1;  // male
  forms::CommandButton* cmdpol2;  // female
};

}  // namespace zorvic

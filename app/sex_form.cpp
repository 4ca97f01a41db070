#include "app/sex_form.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/main_window_texts.h"

namespace zorvic {

Form3::Form3(QWidget* owner)
    : Form("Form3", owner),
      Label1(new forms::Label(&Surface(), "Label1")),
      cmdpol1(new forms::CommandButton(&Surface(), "cmdpol1")),
      cmdpol2(new forms::CommandButton(&Surface(), "cmdpol2")) {
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(cmdpol1);
  buttons->addWidget(cmdpol2);
  auto* column = new QVBoxLayout(&Surface());
  column->addWidget(Label1);
  column->addLayout(buttons);
  ApplyTexts(*this, SexWindowTexts(), TextLanguage::Russian);
  SetPlace({3000, 3000, 4200, 1300});
  SetEscapeCloses();
}

void Form3::SwitchToEnglish() { ApplyTexts(*this, SexWindowTexts(), TextLanguage::English); }

}  // namespace zorvic

#include "app/about_form.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <string>

#include "app/main_window_texts.h"

namespace zorvic {
namespace {

constexpr int kMajorVersion = 1;
constexpr int kMinorVersion = 3;
constexpr int kRevision = 461;

}  // namespace

frmAbout::frmAbout(QWidget* owner, const ChartState& state)
    : Form("frmAbout", owner),
      lblTitle(new forms::Label(&Surface(), "lblTitle")),
      lblVersion(new forms::Label(&Surface(), "lblVersion")),
      lblDescription(new forms::Label(&Surface(), "lblDescription")),
      cmdOK(new forms::CommandButton(&Surface(), "cmdOK")),
      state_(state) {
  SetCaption(kAboutTexts.caption);
  cmdOK->SetCaption(kAboutTexts.ok);
  cmdOK->OnClick([this] { cmdOK_Click(); });
  SetDefaultButton(cmdOK);
  SetEscapeCloses();

  auto* button = new QHBoxLayout;
  button->addStretch();
  button->addWidget(cmdOK);
  auto* column = new QVBoxLayout(&Surface());
  column->addWidget(lblTitle, 1);
  column->addWidget(lblVersion);
  column->addWidget(lblDescription);
  column->addLayout(button);
  SetPlace({2500, 2500, 7200, 4200});
}

void frmAbout::Load() {
  if (loaded_) return;
  Form_Load();
  loaded_ = true;
}

void frmAbout::Form_Load() {
  lblVersion->SetCaption("Version " + std::to_string(kMajorVersion) + "." + std::to_string(kMinorVersion) + "." +
                         std::to_string(kRevision));
  const char* description = state_.Language.Number() == 1 ? kAboutTexts.english : kAboutTexts.russian;
  lblTitle->SetCaption(std::string(kAboutTexts.title) + "\n\n" + description);
  lblDescription->SetCaption(kAboutTexts.attribution);
}

void frmAbout::cmdOK_Click() { close(); }

}  // namespace zorvic

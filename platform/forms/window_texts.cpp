#include "platform/forms/window_texts.h"

#include <cassert>
#include <string>

#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/forms/print_surface.h"

namespace zorvic {
namespace {

// The window a control belongs to: windows owned by this one are searched
// too by the toolkit, and may use the same control names.
const forms::Form* WindowOf(const QObject* object) {
  for (const QObject* o = object; o; o = o->parent())
    if (const auto* form = dynamic_cast<const forms::Form*>(o)) return form;
  return nullptr;
}

template <class Widget>
bool SetHintAs(QObject* control, const std::string& hint) {
  auto* c = dynamic_cast<forms::Control<Widget>*>(control);
  if (c) c->SetToolTipText(hint);
  return c != nullptr;
}

bool SetHint(QObject* control, const std::string& hint) {
  return SetHintAs<QLabel>(control, hint) || SetHintAs<QLineEdit>(control, hint) ||
         SetHintAs<QPlainTextEdit>(control, hint) || SetHintAs<QListWidget>(control, hint) ||
         SetHintAs<QPushButton>(control, hint) || SetHintAs<QCheckBox>(control, hint) ||
         SetHintAs<QGroupBox>(control, hint) || SetHintAs<QFrame>(control, hint);
}

template <class Kind>
bool SetCaptionAs(QObject* control, const std::string& caption) {
  auto* c = dynamic_cast<Kind*>(control);
  if (c) c->SetCaption(caption);
  return c != nullptr;
}

bool SetCaption(QObject* control, const std::string& caption) {
  if (auto* menu = dynamic_cast<QMenu*>(control)) {
    menu->setTitle(QString::fromStdString(caption));
    return true;
  }
  if (auto* item = dynamic_cast<QAction*>(control)) {
    item->setText(QString::fromStdString(caption));
    return true;
  }
  return SetCaptionAs<forms::Label>(control, caption) || SetCaptionAs<forms::CommandButton>(control, caption) ||
         SetCaptionAs<forms::CheckBox>(control, caption) || SetCaptionAs<forms::Frame>(control, caption);
}

bool SetText(QObject* control, const std::string& text) {
  auto* box = dynamic_cast<forms::MultiLineTextBox*>(control);
  if (box) box->SetText(text);
  return box != nullptr;
}

}  // namespace

QObject* FindControl(forms::Form& window, const char* name) {
  for (QObject* candidate : window.findChildren<QObject*>(name))
    if (WindowOf(candidate->parent()) == &window) return candidate;
  return nullptr;
}

void ApplyTexts(forms::Form& window, std::span<const ControlText> table, TextLanguage language) {
  for (const ControlText& row : table) {
    const char* text = row.russian;
    if (language == TextLanguage::English) {
      if (!row.english) continue;
      text = row.english;
    }
    if (row.control == window.Name() && row.kind == TextKind::Caption) {
      window.SetCaption(text);
      continue;
    }
    QObject* control = FindControl(window, row.control);
    bool set = false;
    if (control) {
      switch (row.kind) {
        case TextKind::Caption: set = SetCaption(control, text); break;
        case TextKind::Hint: set = SetHint(control, text); break;
        case TextKind::Text: set = SetText(control, text); break;
      }
    }
    assert(set && "a text table names a control the window does not have");
    (void)set;
  }
}

}  // namespace zorvic

#pragma once
// The texts of a window's controls in both languages, held as a table by
// control name. Every window but the About box has such a table: its design
// texts are Russian, and a window class's SwitchToEnglish() applies the
// English column when English is chosen at start-up.

#include <span>

class QObject;

namespace zorvic {

namespace forms {
class Form;
}

enum class TextKind {
  Caption,  // a window, label, button, check box, frame or menu entry
  Hint,     // the tooltip of a control
  Text,     // the contents of a multi-line text box
};

struct ControlText {
  const char* control;  // the control's name; the window's own name for its caption
  TextKind kind;
  const char* russian;  // the design text
  const char* english;  // nullptr: the design text stays in English too
};

enum class TextLanguage { Russian, English };

// The window's control of that name (a window it owns may use the same names).
QObject* FindControl(forms::Form& window, const char* name);

// Sets the texts of the table on the window and its controls: the design
// texts, or for English the English texts where the table gives them (the
// other controls keep what they show).
void ApplyTexts(forms::Form& window, std::span<const ControlText> table, TextLanguage language);

}  // namespace zorvic

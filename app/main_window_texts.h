#pragma once
// The texts of the main window, the sex window and the About box, and the
// language question of start-up.

#include <span>
#include <string>

#include "platform/forms/window_texts.h"

namespace zorvic {

// frmMain: the rows English switches, then the design texts it keeps.
std::span<const ControlText> MainWindowTexts();
// Form3.
std::span<const ControlText> SexWindowTexts();

// The prompt of the language question.
std::string LanguageQuestion();

// The About box chooses its description by the language itself.
struct AboutTexts {
  const char* caption;
  const char* ok;
  const char* title;    // the sentence that opens both descriptions
  const char* russian;  // the description that follows it
  const char* english;
  const char* attribution;  // lblDescription
};
extern const AboutTexts kAboutTexts;

}  // namespace zorvic

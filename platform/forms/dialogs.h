#pragma once
// Modal message box and input box. Both go through one provider, so that a
// test can answer them; without one set, the toolkit's dialogs are shown.
// An empty title stands for the application's name.

#include <optional>
#include <string>

class QWidget;

namespace zorvic::forms {

class DialogProvider {
 public:
  virtual ~DialogProvider() = default;
  // A message with an OK button only.
  virtual void ShowMessage(QWidget* owner, const std::string& title, const std::string& prompt) = 0;
  // A prompt with one line of answer, OK and Cancel; nothing on Cancel.
  virtual std::optional<std::string> AskText(QWidget* owner, const std::string& title, const std::string& prompt,
                                             const std::string& defaultAnswer) = 0;
};

// Sets the provider (nullptr: the toolkit's dialogs) and returns the one before.
DialogProvider* SetDialogProvider(DialogProvider* provider);

void MsgBox(const std::string& prompt, const std::string& title = "", QWidget* owner = nullptr);

// The answer, or "" on Cancel. The prompt shows in the lines it was laid
// out for in a box 50 characters wide, whatever the font: runs of blanks
// that reach past that edge end their lines.
std::string InputBox(const std::string& prompt, const std::string& title = "", const std::string& defaultAnswer = "",
                     QWidget* owner = nullptr);

}  // namespace zorvic::forms

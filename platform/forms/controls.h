#pragma once
// The controls of the windows, named and used as the program names them.
// Texts are UTF-8. Handlers of commands (Click) are refused while a long
// operation is busy; a text box's Change runs always, as the operation
// itself may set texts.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <functional>
#include <string>

#include "platform/forms/control.h"

namespace zorvic::forms {

class Form;

// A caption, wrapped at the label's width.
class Label : public Control<QLabel> {
 public:
  Label(QWidget* parent, const std::string& name);
  std::string Caption() const;
  void SetCaption(const std::string& caption);
};

// A single-line input. Change runs after every change of the text, typed or
// set, also when a Change handler sets the text again (setting the text it
// already has changes nothing and runs nothing).
class TextBox : public Control<QLineEdit> {
 public:
  TextBox(QWidget* parent, const std::string& name);
  std::string Text() const;
  void SetText(const std::string& text);
  void OnChange(std::function<void()> handler) { change_ = std::move(handler); }
  // Runs when the user leaves the box or presses Enter in it.
  void OnEditingFinished(std::function<void()> handler) { editingFinished_ = std::move(handler); }

 private:
  std::function<void()> change_;
  std::function<void()> editingFinished_;
};

// A read-only text of many lines (instructions, a whole report), wrapped
// at word boundaries and scrolled. CR LF line ends are taken as line ends.
class MultiLineTextBox : public Control<QPlainTextEdit> {
 public:
  MultiLineTextBox(QWidget* parent, const std::string& name);
  std::string Text() const;
  void SetText(const std::string& text);
};

// Rows of text. Click runs for each click on a row (the same row again
// included; a double click counts once), for a row chosen by keyboard, and
// when the program sets a different row.
class ListBox : public Control<QListWidget> {
 public:
  ListBox(QWidget* parent, const std::string& name);
  void AddItem(const std::string& row);
  void Clear();
  int ListCount() const;
  std::string List(int row) const;  // "" outside 0..ListCount()-1
  int ListIndex() const;            // -1 when no row is chosen
  void SetListIndex(int row);
  void OnClick(std::function<void()> handler) { click_ = std::move(handler); }

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  std::function<void()> click_;
  bool pressedOnRow_ = false;
};

// A button; "&" in the caption marks the mnemonic letter ("&&" a plain "&";
// a final "&" marks nothing).
class CommandButton : public Control<QPushButton> {
 public:
  CommandButton(QWidget* parent, const std::string& name);
  std::string Caption() const;
  void SetCaption(const std::string& caption);
  void OnClick(std::function<void()> handler) { click_ = std::move(handler); }

 private:
  std::function<void()> click_;
};

class CheckBox : public Control<QCheckBox> {
 public:
  CheckBox(QWidget* parent, const std::string& name);
  std::string Caption() const;
  void SetCaption(const std::string& caption);
  bool Value() const;
  void SetValue(bool checked);
};

// A captioned frame; controls placed in it take it as their parent.
class Frame : public Control<QGroupBox> {
 public:
  Frame(QWidget* parent, const std::string& name);
  std::string Caption() const;
  void SetCaption(const std::string& caption);
};

// The status bar at the foot of a window.
class StatusBar : public Control<QStatusBar> {
 public:
  StatusBar(Form* form, const std::string& name);
};

// A menu of a window's menu bar.
class Menu : public QMenu {
 public:
  Menu(Form* form, const std::string& name, const std::string& caption);
};

class MenuItem : public QAction {
 public:
  MenuItem(Menu* menu, const std::string& name, const std::string& caption);
  void OnClick(std::function<void()> handler) { click_ = std::move(handler); }

 private:
  std::function<void()> click_;
};

}  // namespace zorvic::forms

#pragma once
// A top-level window: caption, place in twips, menus and status bar, and its
// inside as a print surface on which the controls are placed. A window made
// with an owner belongs to it: the window system keeps it above its owner.
// Closing a window hides it (it is not destroyed) after Form_Unload has run;
// while a long operation is busy the close is refused. Enter presses the
// window's default button, unless another button has the focus, and Esc
// does what the close box does where the window says so.

#include <QEventLoop>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <string>

#include "platform/forms/print_surface.h"
#include "platform/forms/twips.h"

namespace zorvic::forms {

class Form : public QMainWindow {
 public:
  explicit Form(const std::string& name, QWidget* owner = nullptr);

  std::string Name() const { return objectName().toStdString(); }
  std::string Caption() const;
  void SetCaption(const std::string& caption);

  // The width in pixels a title bar needs for the caption whole: the
  // caption in a bold face of the window's font, besides room for the
  // window's icon and its buttons.
  int CaptionWidth(const std::string& caption) const;

  void SetPlace(const TwipsRect& place) { PlaceInTwips(*this, place); }
  TwipsRect Place() const { return PlaceOf(*this); }

  // The window's inside: the parent of its controls and its print surface.
  PrintSurface& Surface() { return *surface_; }
  void Print(const std::string& text = "", LineEnd end = LineEnd::End) { surface_->Print(text, end); }

  // Shows the window and lets the program go on.
  void Show();
  // Shows the window above all others of the program and returns when it
  // has been hidden or closed.
  void ShowModal();
  void Hide() { hide(); }

  // The button that Enter presses.
  void SetDefaultButton(QPushButton* button);
  // Esc closes the window as its close box does.
  void SetEscapeCloses() { escapeCloses_ = true; }

 protected:
  virtual void Form_Unload() {}

  void closeEvent(QCloseEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  PrintSurface* surface_;
  QPointer<QPushButton> defaultButton_;
  bool escapeCloses_ = false;
  QEventLoop* modalLoop_ = nullptr;
};

}  // namespace zorvic::forms

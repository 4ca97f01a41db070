#pragma once
// A top-level window: caption, place in twips, menus and status bar, and its
// inside as a print surface on which the controls are placed. A window made
// with an owner stays above it. Closing a window hides it (it is not
// destroyed) after Form_Unload has run; while a long operation is busy the
// close is refused.

#include <QEventLoop>
#include <QMainWindow>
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

 protected:
  virtual void Form_Unload() {}

  void closeEvent(QCloseEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  PrintSurface* surface_;
  QEventLoop* modalLoop_ = nullptr;
};

}  // namespace zorvic::forms

#include "platform/forms/form.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include "platform/forms/busy.h"

namespace zorvic::forms {

// An owned window is of the dialog kind: only then does the window system
// learn its owner and keep it above it. It stays modeless.
Form::Form(const std::string& name, QWidget* owner)
    : QMainWindow(owner, owner ? Qt::Dialog : Qt::Window), surface_(new PrintSurface(this, name + ".surface")) {
  setObjectName(QString::fromStdString(name));
  setCentralWidget(surface_);
}

std::string Form::Caption() const { return windowTitle().toStdString(); }
void Form::SetCaption(const std::string& caption) { setWindowTitle(QString::fromStdString(caption)); }

int Form::CaptionWidth(const std::string& caption) const {
  // Window systems draw the title a little larger or smaller than the
  // window's own font, and many centre it on the whole bar: it then keeps
  // clear of the three buttons at one end and of as much at the other, a
  // button taking about a title bar's height.
  constexpr int kClearance = 8;  // in heights of the font, both ends together
  QFont title = font();
  title.setBold(true);
  const QFontMetrics metrics(title);
  return metrics.horizontalAdvance(QString::fromStdString(caption)) + kClearance * metrics.height();
}

void Form::Show() {
  show();
  raise();
  activateWindow();
}

void Form::ShowModal() {
  setWindowModality(Qt::ApplicationModal);
  QEventLoop loop;
  modalLoop_ = &loop;
  Show();
  loop.exec(QEventLoop::DialogExec);
  modalLoop_ = nullptr;
  setWindowModality(Qt::NonModal);
}

void Form::closeEvent(QCloseEvent* event) {
  if (BusyGuard::Active()) {
    event->ignore();
    return;
  }
  Form_Unload();
  event->accept();
}

void Form::SetDefaultButton(QPushButton* button) {
  if (defaultButton_) defaultButton_->setDefault(false);
  defaultButton_ = button;
  if (button) button->setDefault(true);
}

// Keys reach the window when the control with the focus leaves them: a
// text box leaves Enter, every control leaves Esc. Enter in a list or in a
// box of many lines (a report being read) presses nothing.
void Form::keyPressEvent(QKeyEvent* event) {
  const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
  if (modifiers == Qt::NoModifier) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
      // The window's own focus, whether or not the window is active now.
      QWidget* focus = focusWidget();
      auto* focused = qobject_cast<QPushButton*>(focus);
      const bool field = !focus || qobject_cast<QLineEdit*>(focus) || qobject_cast<QCheckBox*>(focus);
      QPushButton* button = focused ? focused : field ? defaultButton_.data() : nullptr;
      if (button && button->isVisible() && button->isEnabled()) {
        button->click();
        return;
      }
    } else if (event->key() == Qt::Key_Escape && escapeCloses_) {
      close();
      return;
    }
  }
  QMainWindow::keyPressEvent(event);
}

void Form::hideEvent(QHideEvent* event) {
  QMainWindow::hideEvent(event);
  // A minimised window is hidden by the window system and still open.
  if (modalLoop_ && !event->spontaneous()) modalLoop_->quit();
}

}  // namespace zorvic::forms

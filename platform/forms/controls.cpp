#include "platform/forms/controls.h"

#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTextDocument>

#include "platform/forms/busy.h"
#include "platform/forms/form.h"

namespace zorvic::forms {
namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }
std::string S(const QString& text) { return text.toStdString(); }

}  // namespace

QString PlainToolTip(const std::string& hint) {
  const QString text = Q(hint);
  if (!Qt::mightBeRichText(text)) return text;
  return "<p style='white-space:pre'>" + text.toHtmlEscaped() + "</p>";
}

Label::Label(QWidget* parent, const std::string& name) : Control(parent, name) {
  setTextFormat(Qt::PlainText);
  setWordWrap(true);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
}
std::string Label::Caption() const { return S(text()); }
void Label::SetCaption(const std::string& caption) { setText(Q(caption)); }

TextBox::TextBox(QWidget* parent, const std::string& name) : Control(parent, name) {
  connect(this, &QLineEdit::textChanged, [this] {
    if (change_) change_();
  });
  connect(this, &QLineEdit::editingFinished, [this] {
    if (editingFinished_) editingFinished_();
  });
}
std::string TextBox::Text() const { return S(text()); }
void TextBox::SetText(const std::string& text) {
  const QString value = Q(text);
  if (value != this->text()) setText(value);
}

MultiLineTextBox::MultiLineTextBox(QWidget* parent, const std::string& name) : Control(parent, name) {
  setReadOnly(true);
  setUndoRedoEnabled(false);
  // Lines break between words only; a word longer than the line goes on
  // past its end.
  setWordWrapMode(QTextOption::WordWrap);
}
std::string MultiLineTextBox::Text() const { return S(toPlainText()); }
void MultiLineTextBox::SetText(const std::string& text) {
  QString value = Q(text);
  value.replace("\r\n", "\n");
  setPlainText(value);
}

ListBox::ListBox(QWidget* parent, const std::string& name) : Control(parent, name) {
  setSelectionMode(QAbstractItemView::SingleSelection);
}
void ListBox::AddItem(const std::string& row) { addItem(Q(row)); }
void ListBox::Clear() { clear(); }
int ListBox::ListCount() const { return count(); }
std::string ListBox::List(int row) const {
  const QListWidgetItem* it = item(row);
  return it ? S(it->text()) : std::string();
}
int ListBox::ListIndex() const { return currentRow(); }
void ListBox::SetListIndex(int row) {
  if (row == currentRow() || row >= count()) return;
  setCurrentRow(row);
  if (row >= 0) RunCommand(click_);
}
void ListBox::mousePressEvent(QMouseEvent* event) {
  pressedOnRow_ = event->button() == Qt::LeftButton && indexAt(event->position().toPoint()).isValid();
  QListWidget::mousePressEvent(event);
}
void ListBox::mouseDoubleClickEvent(QMouseEvent* event) {
  pressedOnRow_ = false;  // the first click of the pair has run Click
  QListWidget::mouseDoubleClickEvent(event);
}
void ListBox::mouseReleaseEvent(QMouseEvent* event) {
  QListWidget::mouseReleaseEvent(event);
  const bool clicked = pressedOnRow_ && indexAt(event->position().toPoint()).isValid();
  pressedOnRow_ = false;
  if (clicked && currentRow() >= 0) RunCommand(click_);
}
void ListBox::keyPressEvent(QKeyEvent* event) {
  const int before = currentRow();
  QListWidget::keyPressEvent(event);
  if (currentRow() != before && currentRow() >= 0) RunCommand(click_);
}

CommandButton::CommandButton(QWidget* parent, const std::string& name) : Control(parent, name) {
  setAutoDefault(false);
  connect(this, &QPushButton::clicked, [this] { RunCommand(click_); });
}
std::string CommandButton::Caption() const { return S(text()); }
void CommandButton::SetCaption(const std::string& caption) { setText(Q(caption)); }

CheckBox::CheckBox(QWidget* parent, const std::string& name) : Control(parent, name) {}
std::string CheckBox::Caption() const { return S(text()); }
void CheckBox::SetCaption(const std::string& caption) { setText(Q(caption)); }
bool CheckBox::Value() const { return isChecked(); }
void CheckBox::SetValue(bool checked) { setChecked(checked); }

Frame::Frame(QWidget* parent, const std::string& name) : Control(parent, name) {}
std::string Frame::Caption() const { return S(title()); }
void Frame::SetCaption(const std::string& caption) { setTitle(Q(caption)); }

StatusBar::StatusBar(Form* form, const std::string& name) : Control(form, name) { form->setStatusBar(this); }

Menu::Menu(Form* form, const std::string& name, const std::string& caption) : QMenu(Q(caption), form) {
  setObjectName(Q(name));
  form->menuBar()->addMenu(this);
}

MenuItem::MenuItem(Menu* menu, const std::string& name, const std::string& caption) : QAction(Q(caption), menu) {
  setObjectName(Q(name));
  menu->addAction(this);
  connect(this, &QAction::triggered, [this] { RunCommand(click_); });
}

}  // namespace zorvic::forms

#include "platform/forms/dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>
#include <vector>

namespace zorvic::forms {
namespace {

// A prompt is laid out for a box this many characters wide: it wraps at its
// blanks, and a run of blanks long enough to reach past the edge ends its
// line. The prompt's lines are found in these columns, then measured in the
// label's own font.
constexpr int kPromptColumns = 50;

QString Q(const std::string& text) { return QString::fromStdString(text); }

struct PromptWrap {
  std::vector<QString> lines;      // without the blanks at their ends
  std::vector<QString> overflows;  // each line with the blanks and the word that went on
};

// Wraps as a word wrap does: the blanks at a break hang at the end of their
// line, and a word longer than a line stands on a line of its own.
PromptWrap WrapInColumns(const QString& prompt, int columns) {
  static const QRegularExpression kBlanksAndWord("( *)([^ ]+)");
  PromptWrap wrap;
  QString line;
  for (auto pieces = kBlanksAndWord.globalMatch(prompt); pieces.hasNext();) {
    const QRegularExpressionMatch piece = pieces.next();
    const QString blanksAndWord = piece.captured(0);
    if (line.isEmpty() || line.size() + blanksAndWord.size() <= columns) {
      line += blanksAndWord;
      continue;
    }
    wrap.overflows.push_back(line + blanksAndWord);
    wrap.lines.push_back(line);
    line = piece.captured(2);
  }
  if (!line.isEmpty()) wrap.lines.push_back(line);
  return wrap;
}

// The width at which the label breaks the prompt where the columns did:
// room for its widest line, short of the narrowest line with the word that
// went on. Half way between, the fonts' rounding does not matter.
int PromptWidth(const QFontMetrics& metrics, const QString& prompt) {
  const PromptWrap wrap = WrapInColumns(prompt, kPromptColumns);
  int widest = 0;
  for (const QString& line : wrap.lines) widest = std::max(widest, metrics.horizontalAdvance(line));
  if (wrap.overflows.empty()) return widest;
  int narrowest = std::numeric_limits<int>::max();
  for (const QString& overflow : wrap.overflows) narrowest = std::min(narrowest, metrics.horizontalAdvance(overflow));
  return narrowest > widest ? (widest + narrowest) / 2 : widest;
}

std::string TitleOr(const std::string& title) {
  return title.empty() ? QCoreApplication::applicationName().toStdString() : title;
}

// Over a busy window the arrow comes back while a dialog waits for the user.
class ArrowCursor {
 public:
  ArrowCursor() : set_(QApplication::overrideCursor() != nullptr) {
    if (set_) QApplication::setOverrideCursor(Qt::ArrowCursor);
  }
  ~ArrowCursor() {
    if (set_) QApplication::restoreOverrideCursor();
  }

 private:
  bool set_;
};

class ToolkitDialogs : public DialogProvider {
 public:
  void ShowMessage(QWidget* owner, const std::string& title, const std::string& prompt) override {
    ArrowCursor arrow;
    QMessageBox box(QMessageBox::NoIcon, Q(title), Q(prompt), QMessageBox::Ok, owner);
    box.setTextFormat(Qt::PlainText);
    box.exec();
  }

  std::optional<std::string> AskText(QWidget* owner, const std::string& title, const std::string& prompt,
                                     const std::string& defaultAnswer) override {
    ArrowCursor arrow;
    QDialog dialog(owner);
    dialog.setWindowTitle(Q(title));
    auto* label = new QLabel(Q(prompt));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFixedWidth(PromptWidth(label->fontMetrics(), label->text()));
    auto* answer = new QLineEdit(Q(defaultAnswer));
    answer->setObjectName("answer");
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(label);
    layout->addWidget(answer);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return answer->text().toStdString();
  }
};

ToolkitDialogs toolkitDialogs;
DialogProvider* current = &toolkitDialogs;

}  // namespace

DialogProvider* SetDialogProvider(DialogProvider* provider) {
  DialogProvider* before = current == &toolkitDialogs ? nullptr : current;
  current = provider ? provider : &toolkitDialogs;
  return before;
}

void MsgBox(const std::string& prompt, const std::string& title, QWidget* owner) {
  current->ShowMessage(owner, TitleOr(title), prompt);
}

std::string InputBox(const std::string& prompt, const std::string& title, const std::string& defaultAnswer,
                     QWidget* owner) {
  return current->AskText(owner, TitleOr(title), prompt, defaultAnswer).value_or("");
}

}  // namespace zorvic::forms

#include "platform/forms/dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTextLayout>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "platform/forms/scripted_dialogs.h"

namespace zorvic::forms {
namespace {

TEST(DialogsTest, ScriptedAnswersComeInOrderAndCancelGivesEmpty) {
  ScriptedDialogs dialogs;
  dialogs.Answer("1");
  dialogs.Answer(std::nullopt);
  dialogs.Answer("");
  EXPECT_EQ(InputBox("Select the language:", "zorvic"), "1");
  MsgBox("Illegal Date1");
  EXPECT_EQ(InputBox("second"), "");
  EXPECT_EQ(InputBox("third"), "");
  EXPECT_EQ(InputBox("nothing queued"), "");
  const std::string app = QCoreApplication::applicationName().toStdString();
  // clang-format off
  const std::vector<ScriptedDialogs::Shown> expected = {
      {true, "zorvic", "Select the language:"}, {false, app, "Illegal Date1"},
      {true, app, "second"}, {true, app, "third"}, {true, app, "nothing queued"}};
  // clang-format on
  ASSERT_EQ(dialogs.shown().size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(dialogs.shown()[i].input, expected[i].input) << i;
    EXPECT_EQ(dialogs.shown()[i].title, expected[i].title) << i;
    EXPECT_EQ(dialogs.shown()[i].prompt, expected[i].prompt) << i;
  }
}

TEST(DialogsTest, ProviderBeforeComesBackWhenAScriptEnds) {
  ScriptedDialogs outer;
  {
    ScriptedDialogs inner;
    MsgBox("inner");
    EXPECT_EQ(inner.shown().size(), 1u);
  }
  MsgBox("outer");
  ASSERT_EQ(outer.shown().size(), 1u);
  EXPECT_EQ(outer.shown()[0].prompt, "outer");
}

// Acts on the toolkit's dialog once it is up and modal.
void WhenDialogShows(std::function<void(QDialog&)> act) {
  QTimer::singleShot(0, [act] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    act(*dialog);
  });
}

TEST(DialogsTest, ToolkitInputBoxGivesTheAnswerOrEmptyOnCancel) {
  const std::string prompt = "Select the language:" + std::string(91, ' ') + "English  1      Russian   0";
  const struct {
    const char* typed;
    bool accept;
    std::string answer;
  } cases[] = {{" 1 ", true, " 1 "}, {"1", false, ""}, {"", true, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    std::string shownPrompt, shownTitle;
    WhenDialogShows([&](QDialog& dialog) {
      shownTitle = dialog.windowTitle().toStdString();
      shownPrompt = dialog.findChild<QLabel*>()->text().toStdString();
      EXPECT_TRUE(dialog.findChild<QLabel*>()->wordWrap());
      dialog.findChild<QLineEdit*>("answer")->setText(c.typed);
      c.accept ? dialog.accept() : dialog.reject();
    });
    EXPECT_EQ(InputBox(prompt, "zorvic"), c.answer);
    EXPECT_EQ(shownTitle, "zorvic");
    EXPECT_EQ(shownPrompt, prompt);
  }
}

// The lines the label shows its text in, as its word wrap breaks them.
std::vector<std::string> ShownLines(const QLabel& label) {
  QTextLayout layout(label.text(), label.font());
  QTextOption option;
  option.setWrapMode(QTextOption::WordWrap);
  layout.setTextOption(option);
  std::vector<std::string> lines;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(label.contentsRect().width());
    lines.push_back(label.text().mid(line.textStart(), line.textLength()).trimmed().toStdString());
  }
  layout.endLayout();
  return lines;
}

// A prompt laid out with runs of blanks that push the next words onto a new
// line, and shorter runs inside its lines.
TEST(DialogsTest, ToolkitInputBoxBreaksThePromptWhereItsBlankRunsLayItOutInAnyFont) {
  const std::vector<std::string> lines = {"Select the language:", "English  1      Russian   0", "press <OK>",
                                          "Выберите  язык",
                                          "Английский    1" + std::string(15, ' ') + "Русский      0"};
  const int runs[] = {91, 46, 37, 76};
  std::string prompt = lines[0];
  for (size_t i = 1; i < lines.size(); ++i) prompt += std::string(runs[i - 1], ' ') + lines[i];
  ASSERT_EQ(QString::fromStdString(prompt).size(), 365);

  const QFont before = QApplication::font();
  QFont serif("Serif", 15);
  serif.setStyleHint(QFont::Serif);
  QFont narrow("Sans", 7);
  narrow.setStretch(QFont::Condensed);
  const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  for (const QFont& font : {before, fixed, serif, narrow}) {
    SCOPED_TRACE(font.toString().toStdString());
    QApplication::setFont(font);
    std::vector<std::string> shown;
    WhenDialogShows([&](QDialog& dialog) {
      shown = ShownLines(*dialog.findChild<QLabel*>());
      dialog.reject();
    });
    InputBox(prompt, "zorvic");
    EXPECT_EQ(shown, lines);
  }
  QApplication::setFont(before);
}

TEST(DialogsTest, ToolkitMessageBoxShowsThePromptAsPlainText) {
  std::string shown;
  WhenDialogShows([&](QDialog& dialog) {
    auto& box = static_cast<QMessageBox&>(dialog);
    EXPECT_EQ(box.textFormat(), Qt::PlainText);
    shown = box.text().toStdString();
    box.accept();
  });
  MsgBox("Illegal Date3 <b>", "zorvic");
  EXPECT_EQ(shown, "Illegal Date3 <b>");
}

}  // namespace
}  // namespace zorvic::forms

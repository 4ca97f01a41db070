#include "platform/forms/controls.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QMouseEvent>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "platform/forms/form.h"
#include "platform/forms/print_surface.h"

namespace zorvic::forms {
namespace {

class ControlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form_.SetPlace({0, 0, 9000, 6000});
    form_.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form_));
  }
  Form form_{"testForm"};
};

// Types a text key by key, letters beyond ASCII included.
void Type(QWidget* widget, const QString& text) {
  for (QChar c : text) QTest::sendKeyEvent(QTest::Click, widget, Qt::Key(c.toUpper().unicode()), QString(c), {});
}

// A double click as the window system delivers it: press, release, double
// click, release.
void DoubleClick(QWidget* widget, QPoint at) {
  QTest::mousePress(widget, Qt::LeftButton, {}, at);
  QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
  QMouseEvent second(QEvent::MouseButtonDblClick, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {});
  QApplication::sendEvent(widget, &second);
  QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
}

// The rewriting handler of a number box: the box's text becomes the plain
// text of its leading whole number.
void RewriteAsNumber(TextBox& box, std::vector<std::string>& seen) {
  seen.push_back(box.Text());
  box.SetText(std::to_string(std::atoi(box.Text().c_str())));
}

TEST_F(ControlsTest, TextBoxChangeRunsOnEveryChangeTypedOrSetAndOnItsOwnRewrite) {
  const struct {
    const char* name;
    std::string before;
    std::function<void(TextBox&)> act;
    std::string after;
    std::vector<std::string> seen;
    // clang-format off
  } cases[] = {
      {"set", "", [](TextBox& b) { b.SetText("05"); }, "5", {"05", "5"}},
      {"set plain", "", [](TextBox& b) { b.SetText("-3"); }, "-3", {"-3"}},
      {"set same text", "12", [](TextBox& b) { b.SetText("12"); }, "12", {}},
      {"typed", "", [](TextBox& b) { QTest::keyClicks(&b, "05"); }, "5", {"0", "05", "5"}},
      {"typed after text", "7", [](TextBox& b) { QTest::keyClicks(&b, " h"); }, "7", {"7 ", "7", "7h", "7"}},
      {"cleared", "12",
       [](TextBox& b) {
         b.selectAll();
         QTest::keyClick(&b, Qt::Key_Backspace);
       },
       "0", {"", "0"}},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TextBox box(&form_.Surface(), "dif");
    box.show();
    box.SetText(c.before);
    box.setFocus();
    std::vector<std::string> seen;
    box.OnChange([&] { RewriteAsNumber(box, seen); });
    c.act(box);
    EXPECT_EQ(box.Text(), c.after);
    EXPECT_EQ(seen, c.seen);
  }
}

TEST_F(ControlsTest, TextBoxEditingFinishedRunsWhenTheUserIsDone) {
  TextBox box(&form_.Surface(), "text44");
  box.show();
  box.setFocus();
  int finished = 0;
  box.OnEditingFinished([&] { ++finished; });
  Type(&box, "Иванов");
  EXPECT_EQ(finished, 0);
  QTest::keyClick(&box, Qt::Key_Return);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(box.Text(), "Иванов");
}

TEST_F(ControlsTest, ListBoxClickRunsForEveryClickKeyAndSetRow) {
  ListBox list(&form_.Surface(), "List1");
  list.SetPlace({0, 0, 6000, 3000});
  list.show();
  for (const char* row : {" Персона           Число", "one", "two", "three"}) list.AddItem(row);
  std::vector<int> clicks;
  list.OnClick([&] { clicks.push_back(list.ListIndex()); });
  auto rowCentre = [&](int row) { return list.visualItemRect(list.item(row)).center(); };

  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, rowCentre(1));
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, rowCentre(1));
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, rowCentre(0));
  DoubleClick(list.viewport(), rowCentre(2));
  QTest::keyClick(&list, Qt::Key_Down);
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, QPoint(5, list.viewport()->height() - 2));
  list.SetListIndex(1);
  list.SetListIndex(1);
  EXPECT_EQ(clicks, (std::vector<int>{1, 1, 0, 2, 3, 1}));

  EXPECT_EQ(list.ListCount(), 4);
  EXPECT_EQ(list.List(0), " Персона           Число");
  EXPECT_EQ(list.List(4), "");
  list.Clear();
  EXPECT_EQ(list.ListCount(), 0);
  EXPECT_EQ(list.ListIndex(), -1);
  EXPECT_EQ(clicks.size(), 6u);
}

TEST_F(ControlsTest, ButtonMnemonicIsTheLetterAfterTheAmpersand) {
  const struct {
    std::string caption;
    int key;  // 0: no mnemonic
    // clang-format off
  } cases[] = {
      {"&Ректификация", 0x0420},  // Cyrillic capital ER
      {"&Interpretation", Qt::Key_I},
      {"E&xit", Qt::Key_X},
      {"Завести&", 0},
      {"Fish && Chips", 0},
      {"Рассчитать", 0},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    CommandButton button(&form_.Surface(), "cmd");
    button.show();
    button.SetCaption(c.caption);
    int clicked = 0;
    button.OnClick([&] { ++clicked; });
    EXPECT_EQ(button.Caption(), c.caption);
    EXPECT_EQ(button.shortcut(), c.key ? QKeySequence(Qt::ALT | Qt::Key(c.key)) : QKeySequence());
    if (c.key) {
      QTest::sendKeyEvent(QTest::Click, &form_, Qt::Key(c.key), QString(QChar(c.key)).toLower(), Qt::AltModifier);
      EXPECT_TRUE(QTest::qWaitFor([&] { return clicked == 1; }));  // a pressed look comes first
    }
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicked, c.key ? 2 : 1);
  }
}

TEST_F(ControlsTest, HintsAndCaptionsKeepTheirTextExactly) {
  const std::string texts[] = {"        Для кого делается гороскоп?", "+ к северу от экватора      -   к югу",
                               "ЕСЛИ ГОРОСKОП  ИЛИ РЕКТИФИКАЦИЯ ДЕЛАЕТСЯ ДЛЯ МУЖЧИHЫ, ЖМИТЕ !", "<b>not bold</b>", ""};
  Label label(&form_.Surface(), "Label1");
  CommandButton button(&form_.Surface(), "cmdpol1");
  CheckBox check(&form_.Surface(), "et_flag");
  Frame frame(&form_.Surface(), "Frame1");
  TextBox box(&form_.Surface(), "geolat");
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    label.SetCaption(text);
    button.SetCaption(text);
    check.SetCaption(text);
    frame.SetCaption(text);
    EXPECT_EQ(label.Caption(), text);
    EXPECT_EQ(button.Caption(), text);
    EXPECT_EQ(check.Caption(), text);
    EXPECT_EQ(frame.Caption(), text);
    box.SetToolTipText(text);
    button.SetToolTipText(text);
    EXPECT_EQ(box.ToolTipText(), text);
    EXPECT_EQ(button.ToolTipText(), text);
    EXPECT_FALSE(button.toolTip().contains("<b>"));
  }
  EXPECT_EQ(label.textFormat(), Qt::PlainText);
}

TEST_F(ControlsTest, CheckBoxFollowsTheUser) {
  CheckBox check(&form_.Surface(), "et_flag");
  check.SetCaption("Ephemeris time");
  check.show();
  EXPECT_FALSE(check.Value());
  QTest::mouseClick(&check, Qt::LeftButton);
  EXPECT_TRUE(check.Value());
  check.SetValue(false);
  EXPECT_FALSE(check.Value());
}

TEST_F(ControlsTest, MultiLineTextBoxShowsLargeTextReadOnly) {
  MultiLineTextBox text(&form_.Surface(), "Text6");
  text.show();
  std::string report, expected;
  for (int i = 0; i < 20000; ++i) {
    const std::string line = "Строка отчета номер " + std::to_string(i);
    report += line + "\r\n";
    expected += line + "\n";
  }
  text.SetText(report);
  EXPECT_EQ(text.Text(), expected);
  EXPECT_EQ(text.document()->blockCount(), 20001);
  text.setFocus();
  QTest::keyClicks(&text, "typed");
  EXPECT_EQ(text.Text(), expected);
}

TEST_F(ControlsTest, PrintEndsALineOrLeavesItOpen) {
  PictureBox out(&form_.Surface(), "out");
  out.Print("Ждите", LineEnd::KeepOpen);
  out.Print("...");
  out.Print();
  out.Print("ASC ", LineEnd::KeepOpen);
  EXPECT_EQ(out.Lines(), (std::vector<std::string>{"Ждите...", "", "ASC "}));
  out.Print("15");
  out.Print("next");
  EXPECT_EQ(out.Lines(), (std::vector<std::string>{"Ждите...", "", "ASC 15", "next"}));
  out.Cls();
  EXPECT_TRUE(out.Lines().empty());
  out.Print("after", LineEnd::KeepOpen);
  out.Print(" clear");
  EXPECT_EQ(out.Lines(), (std::vector<std::string>{"after clear"}));
}

TEST_F(ControlsTest, PrintedLinesArePainted) {
  PictureBox out(&form_.Surface(), "out");
  out.SetPlace({0, 0, 4000, 2000});
  out.show();
  const QImage empty = out.grab().toImage();
  out.Print("Асцендент");
  const QImage printed = out.grab().toImage();
  EXPECT_NE(printed, empty);
  out.Cls();
  EXPECT_EQ(out.grab().toImage(), empty);
}

// A scan prints hundreds of numbers onto one line: the line measures as the
// whole text does, and the part of it in sight is painted wherever it is.
TEST_F(ControlsTest, ALineOfManyPrintsMeasuresAndPaintsAsOneText) {
  PictureBox out(&form_.Surface(), "out");
  std::string whole = " Ждите. Анализируется";
  out.Print(whole, LineEnd::KeepOpen);
  for (int i = 0; i < 200; ++i) {
    const std::string number = " " + std::to_string(100 + i) + ".123456789012 ";
    out.Print(number, LineEnd::KeepOpen);
    whole += number;
  }
  EXPECT_EQ(out.Lines(), std::vector<std::string>{whole});
  const qreal advance = QFontMetricsF(out.font()).horizontalAdvance(QString::fromStdString(whole));
  EXPECT_NEAR(out.WidestLine(), advance, 2);
  EXPECT_EQ(out.LineCount(), 1);

  out.resize(out.WidestLine() + 20, 60);
  out.show();
  const QImage line = out.grab().toImage();
  const QImage far_end = out.grab(QRect(out.WidestLine() - 300, 0, 300, 60)).toImage();
  EXPECT_GT(line.width(), 5000);
  bool inked = false;
  for (int y = 0; y < far_end.height() && !inked; ++y)
    for (int x = 0; x < far_end.width() && !inked; ++x) inked = far_end.pixel(x, y) != far_end.pixel(0, 0);
  EXPECT_TRUE(inked) << "nothing painted at the line's far end";

  QFont larger = out.font();
  larger.setPointSizeF(larger.pointSizeF() * 2);
  out.setFont(larger);
  EXPECT_NEAR(out.WidestLine(), QFontMetricsF(larger).horizontalAdvance(QString::fromStdString(whole)), 2);
}

TEST_F(ControlsTest, MenuItemsRunTheirHandler) {
  Menu file(&form_, "mnuFile", "&File");
  MenuItem exit(&file, "mnuFileExit", "E&xit");
  int clicked = 0;
  exit.OnClick([&] { ++clicked; });
  EXPECT_EQ(form_.findChild<Menu*>("mnuFile"), &file);
  EXPECT_EQ(form_.findChild<MenuItem*>("mnuFileExit"), &exit);
  EXPECT_EQ(file.title(), "&File");
  exit.trigger();
  EXPECT_EQ(clicked, 1);
}

TEST_F(ControlsTest, StatusBarSitsAtTheFootOfItsWindow) {
  StatusBar bar(&form_, "sbStatusBar");
  EXPECT_EQ(form_.statusBar(), &bar);
}

}  // namespace
}  // namespace zorvic::forms

// The main window's start-up and end, its texts and those of the sex
// window and the About box in both languages, and its layout.

#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/frm_main.h"
#include "app/isolated_settings.h"
#include "app/main_window_texts.h"
#include "app/sample_lists.h"
#include "platform/forms/scripted_dialogs.h"
#include "platform/settings/settings.h"

namespace zorvic {
namespace {

using testing::IsolatedSettings;

std::string StoredPlace(const char* key) { return GetSetting("zorvic", "Settings", key, "none"); }
void StorePlace(const char* key, const std::string& value) { SaveSetting("zorvic", "Settings", key, value); }

// A place in twips as a window shows it, after the conversion to pixels.
forms::TwipsRect AsShown(const forms::TwipsRect& p) {
  using namespace forms;
  return {PixelsToTwipsX(TwipsToPixelsX(p.left)), PixelsToTwipsY(TwipsToPixelsY(p.top)),
          PixelsToTwipsX(TwipsToPixelsX(p.width)), PixelsToTwipsY(TwipsToPixelsY(p.height))};
}

// One run of the program's windows: a chart state and the main window.
struct StartedRun {
  explicit StartedRun(std::optional<std::string> answer = "0") {
    dialogs.Answer(std::move(answer));
    form->Form_Load();
  }
  forms::ScriptedDialogs dialogs;
  std::unique_ptr<ChartState> state = std::make_unique<ChartState>();
  std::unique_ptr<frmMain> form = std::make_unique<frmMain>(*state);
};

class MainWindowStartTest : public ::testing::Test {
 protected:
  IsolatedSettings settings_;
};

// What a control shows of a row's kind: the caption, the hint as the
// tooltip shows it, or the text of a multi-line box.
std::string Shown(forms::Form& window, const ControlText& row) {
  if (row.control == window.Name()) return window.Caption();
  const QObject* control = FindControl(window, row.control);
  if (!control) return std::string("no control ") + row.control;
  switch (row.kind) {
    case TextKind::Caption: {
      QVariant caption = control->property("text");
      if (!caption.isValid()) caption = control->property("title");
      return caption.toString().toStdString();
    }
    case TextKind::Hint: return control->property("toolTip").toString().toStdString();
    case TextKind::Text: return control->property("plainText").toString().toStdString();
  }
  return "";
}

std::string Expected(const ControlText& row, TextLanguage language) {
  const bool english = language == TextLanguage::English && row.english;
  QString text = QString::fromUtf8(english ? row.english : row.russian);
  if (row.kind == TextKind::Hint) return forms::PlainToolTip(text.toStdString()).toStdString();
  if (row.kind == TextKind::Text) text.replace("\r\n", "\n");
  return text.toStdString();
}

void ExpectTexts(forms::Form& window, std::span<const ControlText> table, TextLanguage language) {
  for (const ControlText& row : table) {
    EXPECT_EQ(Shown(window, row), Expected(row, language))
        << window.Name() << "." << row.control << " kind " << static_cast<int>(row.kind);
  }
}

TEST_F(MainWindowStartTest, EveryTextOfTheMainAndSexWindowsInEitherLanguage) {
  for (TextLanguage language : {TextLanguage::Russian, TextLanguage::English}) {
    const bool english = language == TextLanguage::English;
    SCOPED_TRACE(english ? "English" : "Russian");
    StartedRun run(english ? "1" : "0");
    ExpectTexts(*run.form, MainWindowTexts(), language);
    ExpectTexts(run.form->SexForm, SexWindowTexts(), language);

    EXPECT_EQ(run.form->List1->ListCount(), 17);
    EXPECT_EQ(run.form->List1->List(0), PersonListHeader(language));
    EXPECT_EQ(run.form->List2->List(0), PlaceListRows(language)[0]);
    // The English list has no row for the place of code 19.
    EXPECT_EQ(run.form->List2->ListCount(), english ? 21 : 22);
    EXPECT_EQ(run.form->List2->List(19).rfind(english ? "Trier" : "Сочи", 0), 0u);
  }
}

// The design texts hold Latin letters that look Cyrillic, runs of blanks and
// quotes; the tables keep them as they are.
TEST_F(MainWindowStartTest, DesignTextsKeepTheirLookAlikeLettersBlanksAndQuotes) {
  StartedRun run;
  frmMain& form = *run.form;
  auto caption = [&](const char* name) { return Shown(form, {name, TextKind::Caption, "", nullptr}); };
  EXPECT_EQ(caption("Label2").substr(0, 1), "M");  // Latin M before Cyrillic "есяц"
  EXPECT_EQ(caption("Label13").find_first_not_of(' '), 18u);
  EXPECT_EQ(caption("Label10").substr(0, 1), " ");
  const std::string label12 = caption("Label12");
  EXPECT_EQ(std::count(label12.begin(), label12.end(), '"'), 2);
  const std::string hint = form.SexForm.cmdpol1->ToolTipText();
  EXPECT_NE(hint.find("ГОРОСKОП"), std::string::npos);  // Latin K
  EXPECT_NE(hint.find("МУЖЧИHЫ"), std::string::npos);   // Latin H
  EXPECT_NE(hint.find("  "), std::string::npos);

  const std::string steps = form.Text6->Text();
  EXPECT_EQ(std::count(steps.begin(), steps.end(), '\n'), 29);  // thirty design lines
  EXPECT_EQ(steps.substr(steps.size() - 3), "\n  ");
  EXPECT_EQ(std::count(steps.begin(), steps.end(), '"'), 2);
}

TEST_F(MainWindowStartTest, TheLanguageQuestionMakesEnglishOnlyOfTheAnswerOne) {
  const struct {
    std::optional<std::string> answer;
    bool english;
    // clang-format off
  } cases[] = {
      {"1", true},    {" 1 ", true}, {"1.0", true},         {"0", false},
      {"2", false},   {"", false},   {std::nullopt, false}, {"one", false},
      {"1 a", false}, {"-1", false}, {"11", false},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer.value_or("Cancel"));
    StartedRun run(c.answer);
    EXPECT_EQ(run.state->Language.Number(), c.english ? 1 : 0);
    EXPECT_TRUE(run.state->Language.IsNumber());
    EXPECT_EQ(run.form->Compute->Caption(),
              Expected(MainWindowTexts()[1], c.english ? TextLanguage::English : TextLanguage::Russian));
    EXPECT_EQ(run.state->CalendarFlag.Number(), 103);
    ASSERT_EQ(run.dialogs.shown().size(), 1u);
    EXPECT_TRUE(run.dialogs.shown()[0].input);
    EXPECT_EQ(run.dialogs.shown()[0].title, "zorvic");
  }
}

// "Select the language:", 91 blanks, "English  1      Russian   0", 46 blanks,
// "press <OK>", 37 blanks, "Выберите  язык", 76 blanks, "Английский    1",
// 15 blanks, "Русский      0".
TEST_F(MainWindowStartTest, TheLanguageQuestionIsItsPiecesAndBlanks) {
  StartedRun run;
  const QString prompt = QString::fromStdString(run.dialogs.shown().at(0).prompt);
  EXPECT_EQ(prompt.size(), 365);
  const char* pieces[] = {"Select the language:", "English  1      Russian   0",
                          "press <OK>",           "Выберите  язык",
                          "Английский    1",      "Русский      0"};
  const int blanks[] = {91, 46, 37, 76, 15};
  QString expected;
  for (int i = 0; i < 6; ++i) {
    expected += QString::fromUtf8(pieces[i]);
    if (i < 5) expected += QString(blanks[i], ' ');
  }
  EXPECT_EQ(prompt, expected);
}

TEST_F(MainWindowStartTest, FirstStartPlacesTheWindowAtTheDefaults) {
  StartedRun run;
  EXPECT_EQ(run.form->Place(), AsShown(frmMain::kDefaultPlace));
  EXPECT_EQ(frmMain::kDefaultPlace.left, 1000);
  EXPECT_EQ(frmMain::kDefaultPlace.top, 1000);
}

TEST_F(MainWindowStartTest, ClosingStoresThePlaceInTwipsAndTheNextStartUsesIt) {
  forms::TwipsRect moved;
  {
    StartedRun run;
    run.form->Show();
    // On the test screen, no smaller than the window can be.
    const QSize least = run.form->minimumSize();
    moved = {forms::PixelsToTwipsX(4), 1500, forms::PixelsToTwipsX(std::max(least.width(), 600)),
             forms::PixelsToTwipsY(std::max(least.height(), 600))};
    run.form->SetPlace(moved);
    EXPECT_TRUE(run.form->close());
  }
  const forms::TwipsRect shown = AsShown(moved);
  EXPECT_EQ(StoredPlace("MainLeft"), std::to_string(shown.left));
  EXPECT_EQ(StoredPlace("MainTop"), std::to_string(shown.top));
  EXPECT_EQ(StoredPlace("MainWidth"), std::to_string(shown.width));
  EXPECT_EQ(StoredPlace("MainHeight"), std::to_string(shown.height));
  StartedRun next;
  EXPECT_EQ(next.form->Place(), shown);
}

TEST_F(MainWindowStartTest, ClosingWhileMinimisedStoresNothing) {
  const forms::TwipsRect stored{3000, 2000, 8000, 7000};
  StorePlace("MainLeft", "3000");
  StorePlace("MainTop", "2000");
  StorePlace("MainWidth", "8000");
  StorePlace("MainHeight", "7000");
  {
    StartedRun run;
    run.form->Show();
    run.form->SetPlace({100, 100, 15000, 9000});
    run.form->showMinimized();
    ASSERT_TRUE(run.form->isMinimized());
    EXPECT_TRUE(run.form->close());
  }
  EXPECT_EQ(StoredPlace("MainLeft"), "3000");
  EXPECT_EQ(StoredPlace("MainWidth"), "8000");
  StartedRun next;
  EXPECT_EQ(next.form->Place(), AsShown(stored));
}

TEST_F(MainWindowStartTest, AStoredPlaceThatIsNoNumberOrOffEveryScreenFallsBack) {
  const forms::TwipsRect defaults = frmMain::kDefaultPlace;
  const struct {
    const char* left;
    const char* top;
    const char* width;
    const char* height;
    forms::TwipsRect expected;
    // clang-format off
  } cases[] = {
      {"2000", "1500", "9000", "9000", {2000, 1500, 9000, 9000}},
      {"abc", "1500", "9000", "9000", {defaults.left, 1500, 9000, 9000}},
      {"2000", "", "9000", "9000x", {2000, defaults.top, 9000, defaults.height}},
      {"2000", "1500", "9000", "many", {2000, 1500, 9000, defaults.height}},
      {"200000", "1500", "9000", "9000", defaults},  // right of every screen
      {"2000", "-9000", "9000", "9000", defaults},   // the title bar above the screen
      {"2000", "1500", "-5", "9000", defaults},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.left) + " " + c.top + " " + c.width + " " + c.height);
    StorePlace("MainLeft", c.left);
    StorePlace("MainTop", c.top);
    StorePlace("MainWidth", c.width);
    StorePlace("MainHeight", c.height);
    StartedRun run;
    EXPECT_EQ(run.form->Place(), AsShown(c.expected));
  }
}

// A stored place larger than the screen, or reaching past its edge, is
// moved and shrunk as little as needed to lie on the screen.
TEST_F(MainWindowStartTest, AStoredPlaceLargerThanTheScreenIsClampedToIt) {
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  const int w = forms::PixelsToTwipsX(screen.width());
  const int h = forms::PixelsToTwipsY(screen.height());
  const int x = forms::PixelsToTwipsX(screen.left());
  const int y = forms::PixelsToTwipsY(screen.top());
  const struct {
    forms::TwipsRect stored, expected;
    // clang-format off
  } cases[] = {
      {{x + 1500, y + 1200, 3 * w, 2 * h}, {x, y, w, h}},
      {{x + 1500, y + 1200, w / 2, 3 * h}, {x + 1500, y, w / 2, h}},
      {{x + w - 3000, y + 900, w / 2, h / 2}, {x + w / 2, y + 900, w / 2, h / 2}},
      {{x + 900, y + h - 1500, w / 3, h / 2}, {x + 900, y + h / 2, w / 3, h / 2}},
  };
  // clang-format on
  for (const auto& c : cases) {
    const forms::TwipsRect& p = c.stored;
    SCOPED_TRACE(::testing::Message() << p.left << " " << p.top << " " << p.width << " " << p.height);
    StorePlace("MainLeft", std::to_string(p.left));
    StorePlace("MainTop", std::to_string(p.top));
    StorePlace("MainWidth", std::to_string(p.width));
    StorePlace("MainHeight", std::to_string(p.height));
    StartedRun run;
    EXPECT_EQ(run.form->Place(), AsShown(c.expected));
  }
}

TEST_F(MainWindowStartTest, ClosingClosesTheOtherWindowsLastOpenedFirst) {
  struct CloseOrder : QObject {
    std::vector<std::string> closed;
    bool eventFilter(QObject* watched, QEvent* event) override {
      if (event->type() == QEvent::Close) closed.push_back(watched->objectName().toStdString());
      return false;
    }
  } order;
  StartedRun run;
  run.form->Show();
  run.form->IntervalForm.Show();
  run.form->SexForm.Show();
  run.form->IntervalForm.Hide();
  run.form->IntervalForm.Show();  // opened again: now the last one
  for (QObject* window : {static_cast<QObject*>(run.form.get()), static_cast<QObject*>(&run.form->IntervalForm),
                          static_cast<QObject*>(&run.form->SexForm)})
    window->installEventFilter(&order);
  run.form->mnuFileExit->trigger();
  EXPECT_EQ(order.closed, (std::vector<std::string>{"frmMain", "Form1", "Form3"}));
  EXPECT_FALSE(run.form->isVisible());
  EXPECT_FALSE(run.form->IntervalForm.isVisible());
  EXPECT_FALSE(run.form->SexForm.isVisible());
  EXPECT_NE(StoredPlace("MainLeft"), "none");
}

struct AboutCase {
  const char* answer;
  const char* description;
};

TEST_F(MainWindowStartTest, TheAboutBoxOpensModalAndLoadsAfreshInTheLanguageOfTheRun) {
  for (const AboutCase& c : {AboutCase{"0", kAboutTexts.russian}, AboutCase{"1", kAboutTexts.english}}) {
    SCOPED_TRACE(c.answer);
    StartedRun run(c.answer);
    run.form->Show();
    for (int opening = 0; opening < 2; ++opening) {
      bool checked = false;
      QTimer::singleShot(0, [&] {
        auto* about = run.form->findChild<frmAbout*>("frmAbout");
        ASSERT_NE(about, nullptr);
        EXPECT_TRUE(about->isVisible());
        EXPECT_EQ(about->windowModality(), Qt::ApplicationModal);
        EXPECT_EQ(about->parentWidget(), run.form.get());
        EXPECT_EQ(about->Caption(), "О программе");
        EXPECT_EQ(about->lblVersion->Caption(), "Version 1.3.461");
        EXPECT_EQ(about->lblTitle->Caption(), std::string(kAboutTexts.title) + "\n\n" + c.description);
        EXPECT_EQ(about->lblDescription->Caption(), kAboutTexts.attribution);
        EXPECT_EQ(about->cmdOK->Caption(), "OK");
        checked = true;
        about->lblVersion->SetCaption("");  // the next opening loads it again
        QTest::mouseClick(about->cmdOK, Qt::LeftButton);
      });
      run.form->mnuHelpAbout->trigger();
      EXPECT_TRUE(checked);
      auto* about = run.form->findChild<frmAbout*>("frmAbout");
      ASSERT_NE(about, nullptr);
      EXPECT_FALSE(about->isVisible());
      EXPECT_FALSE(about->Loaded());
    }
  }
}

TEST_F(MainWindowStartTest, ShowAboutBoxShowsItModeless) {
  StartedRun run("1");
  run.form->Show();
  run.form->ShowAboutBox();
  auto* about = run.form->findChild<frmAbout*>("frmAbout");
  ASSERT_NE(about, nullptr);
  EXPECT_TRUE(about->isVisible());
  EXPECT_EQ(about->windowModality(), Qt::NonModal);
  EXPECT_EQ(about->lblTitle->Caption(), std::string(kAboutTexts.title) + "\n\n" + kAboutTexts.english);
  about->cmdOK->click();
  EXPECT_FALSE(about->isVisible());
}

TEST_F(MainWindowStartTest, TheFocusStartsInTheNameAndTabFollowsTheFieldsInTheirOrder) {
  StartedRun run;
  frmMain& form = *run.form;
  form.Show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  std::vector<std::string> order;
  for (int i = 0; i < 20; ++i) {
    order.push_back(QApplication::focusWidget()->objectName().toStdString());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  EXPECT_EQ(order, (std::vector<std::string>{"text44",  "Day",    "Month",   "Year",   "tm",     "minm",   "dif",
                                             "hour",    "minute", "et_flag", "geolat", "latmin", "geolon", "lonmin",
                                             "Compute", "Cmd120", "cmd8",    "expres", "List1",  "List2"}));
}

// Whether the control shows all of itself at its size.
bool ShowsWhole(const QWidget& w) {
  if (const auto* label = dynamic_cast<const QLabel*>(&w)) {
    return label->wordWrap() ? label->heightForWidth(label->width()) <= label->height()
                             : label->sizeHint().width() <= label->width();
  }
  if (dynamic_cast<const QAbstractButton*>(&w) || dynamic_cast<const QGroupBox*>(&w))
    return w.minimumSizeHint().width() <= w.width() && w.minimumSizeHint().height() <= w.height();
  if (dynamic_cast<const QLineEdit*>(&w)) return w.height() >= w.minimumSizeHint().height() && w.width() >= 40;
  if (dynamic_cast<const QAbstractScrollArea*>(&w))  // lists, text boxes, print surfaces
    return w.height() >= 4 * w.fontMetrics().lineSpacing() && w.width() >= 150;
  return true;
}

bool Contains(const QWidget& outer, const QWidget& inner) { return outer.isAncestorOf(&inner); }

// A control's place in the window; of a print surface, larger than its
// scrolled place once it holds long lines, the part seen.
QRect PlaceIn(const QWidget& inside, const QWidget& w) {
  const QRect seen = dynamic_cast<const forms::PrintSurface*>(&w) ? w.visibleRegion().boundingRect() : w.rect();
  return QRect(w.mapTo(&inside, seen.topLeft()), seen.size());
}

void ExpectEveryControlWholeAndApart(frmMain& form) {
  QWidget* inside = form.centralWidget();
  std::vector<QWidget*> controls;
  for (QWidget* w : inside->findChildren<QWidget*>()) {
    const QString name = w->objectName();
    if (name.isEmpty() || name.startsWith("qt_")) continue;
    controls.push_back(w);
  }
  ASSERT_GE(controls.size(), 46u);
  for (QWidget* w : controls) {
    SCOPED_TRACE(w->objectName().toStdString());
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(inside->rect().contains(PlaceIn(*inside, *w)));
    EXPECT_TRUE(ShowsWhole(*w));
  }
  for (size_t i = 0; i < controls.size(); ++i) {
    for (size_t j = i + 1; j < controls.size(); ++j) {
      QWidget& a = *controls[i];
      QWidget& b = *controls[j];
      if (Contains(a, b) || Contains(b, a)) continue;
      EXPECT_FALSE(PlaceIn(*inside, a).intersects(PlaceIn(*inside, b)))
          << a.objectName().toStdString() << " and " << b.objectName().toStdString();
    }
  }
}

// Where every control but the two print surfaces, which grow inside their
// scrolled places, stands in the window.
std::map<std::string, QRect> ControlPlaces(frmMain& form) {
  QWidget* inside = form.centralWidget();
  std::map<std::string, QRect> places;
  for (QWidget* w : inside->findChildren<QWidget*>()) {
    const QString name = w->objectName();
    if (name.isEmpty() || name.startsWith("qt_") || w == form.out || w == &form.Surface()) continue;
    places[name.toStdString()] = QRect(w->mapTo(inside, QPoint(0, 0)), w->size());
  }
  return places;
}

// Lines far wider than the window on both print surfaces: a scan's wait line
// with the ascendants it appends, and long messages, in the run's language.
void PrintLongLines(frmMain& form, bool english) {
  std::string wait = english ? " Wait, please.Analysis:" : " Ждите. Анализируется";
  for (int i = 0; i < 120; ++i) wait += " 85.4102100814838 ";
  const std::string message =
      english ? "The interval of uncertainty is longer than 48 hours: please shorten it to 48 hours or less."
              : "Интервал неопределенности длиннее 48 часов: сократите его, пожалуйста, до 48 часов или меньше.";
  form.PrintMain(english ? "To rectify the birth time, please enter at least one event with its date."
                         : "Для ректификации введите, пожалуйста, хотя бы одно событие Вашей жизни с его датой.");
  form.PrintMain(message);
  form.PrintMain(message + " " + message);
  form.PrintMain(wait);
  form.PrintOut(message + " " + message);
  form.PrintOut("kvr_calc reports: " + wait);
  for (int i = 0; i < 4; ++i) QApplication::processEvents();
}

// Runs `check` on the shown main window of a run in Russian, then of one in
// English.
template <typename Check>
void InEachLanguage(Check check) {
  for (const char* answer : {"0", "1"}) {
    SCOPED_TRACE(answer);
    StartedRun run(answer);
    run.form->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(run.form.get()));
    check(*run.form, std::string(answer) == "1");
  }
}

// The window cannot be made smaller than the size at which every control
// shows whole, and that size fits a screen of 1366 x 768 with the frame.
TEST_F(MainWindowStartTest, EveryControlShowsWholeAndApartAtTheDefaultPlaceLargerAndSmallest) {
  InEachLanguage([](frmMain& form, bool english) {
    ExpectEveryControlWholeAndApart(form);
    // Whatever is printed, the window keeps its columns: a long line scrolls
    // inside its own surface.
    const std::map<std::string, QRect> before = ControlPlaces(form);
    const QSize size = form.size();
    PrintLongLines(form, english);
    EXPECT_EQ(form.size(), size);
    for (const auto& [name, place] : ControlPlaces(form)) EXPECT_EQ(place, before.at(name)) << name;
    ExpectEveryControlWholeAndApart(form);
    form.resize(form.width() + 400, form.height() + 300);  // the window can be resized
    QApplication::processEvents();
    ExpectEveryControlWholeAndApart(form);
    for (const QSize asked : {QSize(800, 480), QSize(1, 1)}) {
      SCOPED_TRACE(::testing::Message() << asked.width() << " x " << asked.height());
      form.resize(asked);
      for (int i = 0; i < 4; ++i) QApplication::processEvents();  // the captions' heights settle
      EXPECT_LE(form.width(), 1366 - 16);
      EXPECT_LE(form.height(), 768 - 48);
      ExpectEveryControlWholeAndApart(form);
    }
  });
}

// Made as small as it goes and then given its size again, the window lays
// its controls out as before: a caption that grew in the narrow window
// takes back the room it needed there.
TEST_F(MainWindowStartTest, BackAtItsSizeAfterTheLeastTheWindowLaysItsControlsOutAsBefore) {
  InEachLanguage([](frmMain& form, bool) {
    const QSize size = form.size();
    const std::map<std::string, QRect> before = ControlPlaces(form);
    form.resize(1, 1);
    for (int i = 0; i < 4; ++i) QApplication::processEvents();  // the captions' heights settle
    ASSERT_NE(form.size(), size);
    form.resize(size);
    for (int i = 0; i < 4; ++i) QApplication::processEvents();
    ASSERT_EQ(form.size(), size);
    for (const auto& [name, place] : ControlPlaces(form)) EXPECT_EQ(place, before.at(name)) << name;
  });
}

// The lines of a report at the window's least size: each breaks at a blank,
// never inside a word ("МЕЖДУНАРО/ДНЫЙ", "zorvic@example.o/rg"), and a
// line has room for forty characters of a sentence at the least.
TEST_F(MainWindowStartTest, AtTheLeastSizeTheReportBreaksBetweenWordsAndHoldsFortyCharactersALine) {
  const std::vector<std::string> report = {
      "              МЕЖДУНАРОДНЫЙ ЦЕНТР ПРОГНОЗИРОВАНИЯ  'ВЕЛЬТАР'",
      "      zorvic@example.org",
      "          www.example.org/zorvic",
      "Из всех членов своей семьи Вы займете самое высокое положение.",
      "Your talent for organising lets you lead people who are older than you.",
  };
  constexpr int kSentences = 3;  // the lines from here on are sentences
  InEachLanguage([&report](frmMain& form, bool) {
    form.resize(1, 1);
    for (int i = 0; i < 4; ++i) QApplication::processEvents();
    std::string text;
    for (const std::string& line : report) text += line + "\r\n";
    form.ShowReport(text);
    QApplication::processEvents();
    QTextDocument& document = *form.Text6->document();
    for (int n = 0; n < static_cast<int>(report.size()); ++n) {
      const QTextBlock block = document.findBlockByNumber(n);
      document.documentLayout()->blockBoundingRect(block);  // laid out at the box's width
      const QTextLayout& layout = *block.layout();
      const QString line = block.text();
      SCOPED_TRACE(line.toStdString());
      ASSERT_GT(layout.lineCount(), 0);
      for (int i = 1; i < layout.lineCount(); ++i) {
        const int at = layout.lineAt(i).textStart();
        EXPECT_TRUE(line[at - 1] == ' ' || line[at] == ' ') << line.left(at).toStdString();
      }
      // Room for its first forty characters on one line.
      if (n >= kSentences) {
        EXPECT_LE(form.Text6->fontMetrics().horizontalAdvance(line.left(40)), layout.lineAt(0).width());
      }
    }
  });
}

}  // namespace
}  // namespace zorvic

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "core/chart/testing/chart_fixture.h"
#include "platform/forms/scripted_dialogs.h"
#include "rectification/events/event_records.h"
#include "rectification/windows/event_date_form.h"
#include "rectification/windows/event_kind_form.h"
#include "rectification/windows/interval_form.h"

namespace zorvic {
namespace {

using testing::ChartFixture;

enum class Shown { Caption, Hint };

// What each control shows: window, control (the window's own name for its
// caption), Russian, English.
struct ExpectedText {
  const char* window;
  const char* control;
  Shown role;
  const char* russian;
  const char* english;
};

// clang-format off
const ExpectedText kExpectedTexts[] = {
    {"Form1", "Form1", Shown::Caption, "Интервал неопределенности", "Interval of indefinitness( Local time)"},
    {"Form1", "Label2", Shown::Caption, "Hачало времени рeктификации", "Beginning of time of the rectification"},
    {"Form1", "Label2", Shown::Hint, "Время местное", "Время местное"},
    {"Form1", "Label3", Shown::Caption, "Часы", "Hour"},
    {"Form1", "Label4", Shown::Caption, "Минуты", "Minute"},
    {"Form1", "Label1", Shown::Caption, "Конец времени рeктификации", "End of time of the rectification"},
    {"Form1", "Label1", Shown::Hint, "Время местное", "Время местное"},
    {"Form1", "Label6", Shown::Caption, "Часы", "Hour"},
    {"Form1", "Label5", Shown::Caption, "Минуты", "Minute"},
    {"Form1", "Label7", Shown::Caption, "Время расчета зависит от интервала неопределенности и от количества введенных событий ", ""},
    {"Form1", "Cmddalee", Shown::Caption, "Далее", "Go on"},
    {"Form1", "Cmddalee", Shown::Hint, "Нажимайте после ввода  нужного Вам  интервала неопределенности времени рождения ( от 0ч. до 24ч. местного времени)", "Нажимайте после ввода  нужного Вам  интервала неопределенности времени рождения ( от 0ч. до 24ч. местного времени)"},
    {"FrmButtons", "FrmButtons", Shown::Caption, "      Браки                 Рождение детей       Болезни или несчастные случаи     Переезды, путешествия", "Marriges                    Birth of children                Illness or accidents                      Moves,  travels"},
    {"FrmButtons", "Label5", Shown::Caption, "В том числе и гражданские", ""},
    {"FrmButtons", "Label1", Shown::Caption, "        или смены места жительства", ""},
    {"FrmButtons", "Label2", Shown::Caption, "    Разводы, расставания", "Devorses"},
    {"FrmButtons", "Label3", Shown::Caption, "Обычно достаточно 5-10 событий. Хронология событий никакого значения не имеет ( напр., чтобы завести первый брак, можно щелкнуть по любой кнопке - 2,3,4,5 и т.д.)", ""},
    {"FrmButtons", "Cmd1", Shown::Caption, "&1", "&1"},
    {"FrmButtons", "cmd2", Shown::Caption, "&2", "&2"},
    {"FrmButtons", "Cmd3", Shown::Caption, "&3", "&3"},
    {"FrmButtons", "Cmd4", Shown::Caption, "&4", "&4"},
    {"FrmButtons", "Cmd5", Shown::Caption, "5", "5"},
    {"FrmButtons", "Cmd6", Shown::Caption, "6", "6"},
    {"FrmButtons", "Cmd7", Shown::Caption, "7", "7"},
    {"FrmButtons", "Command1", Shown::Caption, "1-й ребенок", "&1"},
    {"FrmButtons", "Command2", Shown::Caption, "2-й ребенок", "&2"},
    {"FrmButtons", "Command3", Shown::Caption, "3-й ребенок", "&3"},
    {"FrmButtons", "Command4", Shown::Caption, "4-й ребенок", "&4"},
    {"FrmButtons", "Command5", Shown::Caption, "5-й ребенок", "5"},
    {"FrmButtons", "Command6", Shown::Caption, "6-й ребенок", "6"},
    {"FrmButtons", "Command7", Shown::Caption, "7-й ребенок", "7"},
    {"FrmButtons", "Command8", Shown::Caption, "1", "1"},
    {"FrmButtons", "Command9", Shown::Caption, "2", "2"},
    {"FrmButtons", "Command10", Shown::Caption, "3", "3"},
    {"FrmButtons", "Command11", Shown::Caption, "4", "4"},
    {"FrmButtons", "Command12", Shown::Caption, "5", "5"},
    {"FrmButtons", "Command13", Shown::Caption, "6", "6"},
    {"FrmButtons", "Command14", Shown::Caption, "7", "7"},
    {"FrmButtons", "Command15", Shown::Caption, "1", "1"},
    {"FrmButtons", "Command16", Shown::Caption, "2", "2"},
    {"FrmButtons", "Command17", Shown::Caption, "3", "3"},
    {"FrmButtons", "Command18", Shown::Caption, "4", "4"},
    {"FrmButtons", "Command19", Shown::Caption, "5", "5"},
    {"FrmButtons", "Command20", Shown::Caption, "6", "6"},
    {"FrmButtons", "Command21", Shown::Caption, "7", "7"},
    {"FrmButtons", "Command22", Shown::Caption, "1", "1"},
    {"FrmButtons", "Command23", Shown::Caption, "2", "2"},
    {"FrmButtons", "Cmd1", Shown::Hint, "Для ввода данных нажмите на соответствующую кнопку", ""},
    {"FrmButtons", "cmd2", Shown::Hint, "Для ввода данных нажмите на соответствующую кнопку", ""},
    {"FrmButtons", "Cmd3", Shown::Hint, "Для ввода данных нажмите на соответствующую кнопку", ""},
    {"FrmButtons", "Cmd4", Shown::Hint, "Для ввода данных нажмите на соответствующую кнопку", ""},
    {"FrmButtons", "Cmd5", Shown::Hint, "Для ввода данных нажмите на соответствующую кнопку", ""},
    {"FrmButtons", "Cmd6", Shown::Hint, "Для ввода данных нажмите на соответствующую кнопку ", "Для ввода данных нажмите на соответствующую кнопку "},
    {"FrmButtons", "Cmd7", Shown::Hint, "Для ввода данных нажмите на соответствующую кнопку", "Для ввода данных нажмите на соответствующую кнопку"},
    {"FrmButtons", "Command1", Shown::Hint, "Для ввода данных нажмите на соответствующую кнопку", ""},
    {"FrmButtons", "Command2", Shown::Hint, "Для ввода данных нажмите на соответствующую кнопку", "Для ввода данных нажмите на соответствующую кнопку"},
    {"FrmButtons", "Command3", Shown::Hint, "Для ввода данных нажмите на соответствующую кнопку", "Для ввода данных нажмите на соответствующую кнопку"},
    {"FrmButtons", "Command8", Shown::Hint, "Для ввода данных нажмите на соответствующую кнопку", "Для ввода данных нажмите на соответствующую кнопку"},
    {"FrmButtons", "Command9", Shown::Hint, "Для ввода данных нажмите на соответствующую кнопку ", "Для ввода данных нажмите на соответствующую кнопку "},
    {"FrmButtons", "Command10", Shown::Hint, "Для ввода данных нажмите на соответствующую кнопку", "Для ввода данных нажмите на соответствующую кнопку"},
    {"FrmButtons", "Command15", Shown::Hint, "Для ввода данных нажмите на соответствующую кнопку", "Для ввода данных нажмите на соответствующую кнопку"},
    {"FrmButtons", "Command17", Shown::Hint, "Для ввода данных нажмите на соответствующую кнопку", "Для ввода данных нажмите на соответствующую кнопку"},
    {"FrmButtons", "Command21", Shown::Hint, "Для ввода данных нажмите на соответствующую кнопку", "Для ввода данных нажмите на соответствующую кнопку"},
    {"FrmButtons", "Command23", Shown::Hint, "Для ввода данных нажмите на соответствующую кнопку", "Для ввода данных нажмите на соответствующую кнопку"},
    {"FrmButtons", "Cmd10", Shown::Caption, "Выход", "Exit"},
    {"FrmButtons", "Cmd10", Shown::Hint, "Нажмите после ввода всех данных", "Нажмите после ввода всех данных"},
    {"Form2", "Form2", Shown::Caption, "Введите дату события и нажмите 'Завести'", "Input date of event and click 'Go on'"},
    {"Form2", "Label9", Shown::Caption, "Число", "Day"},
    {"Form2", "Label9", Shown::Hint, "Если Вы сомневаетесь в дате события, оставьте окошко 'Числа' пустым!", "Если Вы сомневаетесь в дате события, оставьте окошко 'Числа' пустым!"},
    {"Form2", "Text7", Shown::Hint, "Eсли Вы сомневаетесь насчет  даты события, ОСТАВЬТЕ ОКОШКО ЧИСЛА ПУСТЫМ !!!\"", "If you are not sure about day or it is unknown,  leave the window 'Day' empty!!!"},
    {"Form2", "Label8", Shown::Caption, "Mесяц", "Month"},
    {"Form2", "Label8", Shown::Hint, "Допускается ошибка в месяце события ( +- 1-2 месяца), но если Вы сомневаетесь насчет числа или оно неизвестно, ОСТАВЬТЕ ОКОШКО ЧИСЛА ПУСТЫМ !!!", "Допускается ошибка в месяце события ( +- 1-2 месяца), но если Вы сомневаетесь насчет числа или оно неизвестно, ОСТАВЬТЕ ОКОШКО ЧИСЛА ПУСТЫМ !!!"},
    {"Form2", "Text6", Shown::Hint, "МЕСЯЦЫ ВВОДЯТСЯ  ЧИСЛАМИ  ЯHВАPЬ ...... ДЕКАБPЬ    1........12", "МЕСЯЦЫ ВВОДЯТСЯ  ЧИСЛАМИ  ЯHВАPЬ ...... ДЕКАБPЬ    1........12"},
    {"Form2", "Label7", Shown::Caption, "Год", "Year"},
    {"Form2", "Text5", Shown::Hint, "Допускается вводить только год события", "Допускается вводить только год события"},
    {"Form2", "cmd9", Shown::Caption, "Завести&", "Go on"},
};
// clang-format on

struct WindowsFixture : ChartFixture {
  WindowsFixture() { event_date.UseLibrary(library); }

  forms::Form& Window(const std::string& name) {
    if (name == "Form1") return interval;
    if (name == "Form2") return event_date;
    return kinds;
  }
  void SwitchToEnglish() {
    state.Language = static_cast<int16_t>(1);
    interval.SwitchToEnglish();
    kinds.SwitchToEnglish();
    event_date.SwitchToEnglish();
  }

  Form1 interval{nullptr, state};
  Form2 event_date{nullptr, state, view};
  FrmButtons kinds{nullptr, state, view, interval, event_date};
};

// The window's own controls (its name for its caption) with their texts.
std::map<std::pair<std::string, Shown>, std::string> TextsOf(forms::Form& window) {
  std::map<std::pair<std::string, Shown>, std::string> texts;
  texts[{window.Name(), Shown::Caption}] = window.Caption();
  for (auto* label : window.findChildren<forms::Label*>()) {
    texts[{label->Name(), Shown::Caption}] = label->Caption();
    texts[{label->Name(), Shown::Hint}] = label->ToolTipText();
  }
  for (auto* button : window.findChildren<forms::CommandButton*>()) {
    texts[{button->Name(), Shown::Caption}] = button->Caption();
    texts[{button->Name(), Shown::Hint}] = button->ToolTipText();
  }
  for (auto* box : window.findChildren<forms::TextBox*>()) texts[{box->Name(), Shown::Hint}] = box->ToolTipText();
  return texts;
}

// Every caption and hint in both languages, and no control with a text the
// table does not name.
TEST(RectificationWindows, EveryCaptionAndHintInBothLanguages) {
  for (bool english : {false, true}) {
    SCOPED_TRACE(english ? "English" : "Russian");
    WindowsFixture f;
    if (english) f.SwitchToEnglish();
    for (const char* name : {"Form1", "FrmButtons", "Form2"}) {
      auto texts = TextsOf(f.Window(name));
      for (const ExpectedText& e : kExpectedTexts) {
        if (std::string(e.window) != name) continue;
        const auto it = texts.find({e.control, e.role});
        ASSERT_NE(it, texts.end()) << name << " " << e.control;
        EXPECT_EQ(it->second, english ? e.english : e.russian) << name << " " << e.control;
        texts.erase(it);
      }
      for (const auto& [key, text] : texts) EXPECT_EQ(text, "") << name << " " << key.first;
    }
  }
}

TEST(RectificationWindows, TheFieldsStartWithTheirDesignTexts) {
  WindowsFixture f;
  EXPECT_EQ(f.interval.Text1->Text(), "00");
  EXPECT_EQ(f.interval.Text2->Text(), "24");
  EXPECT_EQ(f.interval.Text3->Text(), "00");
  EXPECT_EQ(f.interval.Text4->Text(), "00");
  EXPECT_EQ(f.event_date.Text5->Text(), "");
  EXPECT_EQ(f.event_date.Text6->Text(), "");
  EXPECT_EQ(f.event_date.Text7->Text(), "");
  EXPECT_EQ(f.event_date.Text7->maxLength(), 2);
  // Design texts are no change: nothing is set before the user types.
  EXPECT_TRUE(f.state.IntervalStart.IsNothing());
  EXPECT_TRUE(f.state.EventMonth.IsNothing());
}

QRect PixelsOf(const QWidget& w) { return w.geometry(); }

// In each column 1 beside 2, 3 beside 4, 5 beside 6, 7 alone and centred
// below; the divorces side by side below the columns.
TEST(RectificationWindows, KindButtonsStandInFourColumnsOfPairs) {
  WindowsFixture f;
  int previous_right = -1;
  for (int column = 0; column < 4; ++column) {
    SCOPED_TRACE(column);
    const auto button = [&](int i) { return PixelsOf(f.kinds.KindButton(column * 7 + i)); };
    for (int pair = 0; pair < 3; ++pair) {
      const QRect left = button(2 * pair + 1), right = button(2 * pair + 2);
      EXPECT_EQ(left.top(), right.top());
      EXPECT_LT(left.right(), right.left());
      EXPECT_EQ(left.left(), button(1).left());
      EXPECT_EQ(right.left(), button(2).left());
      if (pair > 0) {
        EXPECT_GT(left.top(), button(2 * pair - 1).bottom());
      }
    }
    const QRect alone = button(7);
    EXPECT_GT(alone.top(), button(5).bottom());
    EXPECT_NEAR(alone.center().x(), (button(1).left() + button(2).right()) / 2.0, 1.5);
    EXPECT_GT(button(1).left(), previous_right);
    previous_right = button(2).right();
  }
  const QRect first = PixelsOf(f.kinds.KindButton(29)), second = PixelsOf(f.kinds.KindButton(30));
  EXPECT_EQ(first.top(), second.top());
  EXPECT_LT(first.right(), second.left());
  for (int kind = 1; kind <= 28; ++kind) EXPECT_GT(first.top(), PixelsOf(f.kinds.KindButton(kind)).bottom());
  EXPECT_GT(first.top(), PixelsOf(*f.kinds.Label2).bottom());
}

// Each text fits its control and each control its window, in both languages.
TEST(RectificationWindows, NoTextIsClipped) {
  for (bool english : {false, true}) {
    SCOPED_TRACE(english ? "English" : "Russian");
    WindowsFixture f;
    if (english) f.SwitchToEnglish();
    for (forms::Form* window : {static_cast<forms::Form*>(&f.interval), static_cast<forms::Form*>(&f.kinds),
                                static_cast<forms::Form*>(&f.event_date)}) {
      window->Show();
      const QRect inside = window->Surface().rect();
      for (QWidget* control : window->Surface().findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        SCOPED_TRACE(control->objectName().toStdString());
        EXPECT_TRUE(inside.contains(control->geometry()));
        if (auto* label = dynamic_cast<forms::Label*>(control)) {
          EXPECT_LE(label->heightForWidth(label->width()), label->height());
        }
        if (auto* button = dynamic_cast<forms::CommandButton*>(control)) {
          QString text = button->text();
          text.remove('&');
          EXPECT_LE(button->fontMetrics().horizontalAdvance(text) + 8, button->width());
        }
      }
    }
  }
}

void Type(forms::TextBox& box, const std::string& text) {
  box.selectAll();
  box.del();
  QTest::keyClicks(&box, QString::fromStdString(text));
}

void Click(forms::CommandButton& button) { QTest::mouseClick(&button, Qt::LeftButton); }

struct FlowFixture : WindowsFixture {
  FlowFixture() {
    // A person picked from the samples, whose chart a pass has computed.
    state.ModeFlags[34] = static_cast<int16_t>(14);
    state.ModeFlags[35] = static_cast<int16_t>(3);
    state.ModeFlags[36] = static_cast<int16_t>(1970);
    state.SavedBirthYear = static_cast<int16_t>(1970);
    state.SavedBirthMonth = static_cast<int16_t>(3);
    state.SavedBirthDay = static_cast<int16_t>(14);
    for (int i = 1; i <= 10; ++i) state.BodyLongitude[i] = 30.0 * i;
    state.PersonName = "Петров";
    state.BirthPlace = "Москва";
    state.HourOrHarmonic = 12.0;
  }
  // As the rectification button opens the interval window.
  void OpenInterval() {
    interval.Show();
    state.IntervalEnd = 24.0;
    state.IntervalStart = 0.0;
  }
  void EnterEvent(int kind, const std::string& day, const std::string& month, const std::string& year) {
    Click(kinds.KindButton(kind));
    ASSERT_TRUE(event_date.isVisible());
    Type(*event_date.Text7, day);
    Type(*event_date.Text6, month);
    Type(*event_date.Text5, year);
    Click(*event_date.cmd9);
  }
  forms::ScriptedDialogs dialogs;
};

TEST(RectificationWindows, IntervalThenEventsOfSeveralKindsThenExit) {
  FlowFixture f;
  f.OpenInterval();
  Type(*f.interval.Text1, "10");
  Type(*f.interval.Text3, "30");
  Type(*f.interval.Text2, "20");
  EXPECT_DOUBLE_EQ(f.state.IntervalStart.Number(), 10.5);
  EXPECT_DOUBLE_EQ(f.state.IntervalEnd.Number(), 20);

  Click(*f.interval.Cmddalee);
  EXPECT_TRUE(f.kinds.isVisible());
  EXPECT_TRUE(f.interval.isVisible());
  EXPECT_EQ(f.interval.Caption(), "Интервал неопределенности");

  f.EnterEvent(3, "", "6", "2000");
  EXPECT_FALSE(f.event_date.isVisible());
  EXPECT_TRUE(f.kinds.isVisible());
  EXPECT_EQ(f.state.EventKind.Number(), 3);
  EXPECT_TRUE(f.state.EventEntered[3]);
  EXPECT_DOUBLE_EQ(f.state.EventAge, 30.25);
  EXPECT_EQ(f.event_date.Caption(), "Введите дату и жмите 'Далее'");

  // The next event starts from the texts of the last one: only the day and
  // the year are typed again.
  Click(f.kinds.KindButton(10));
  EXPECT_EQ(f.event_date.Text6->Text(), "6");
  EXPECT_EQ(f.event_date.Text5->Text(), "2000");
  Type(*f.event_date.Text7, "15");
  Type(*f.event_date.Text5, "1995");
  Click(*f.event_date.cmd9);
  EXPECT_TRUE(f.state.EventEntered[10]);
  EXPECT_EQ(f.state.EventDirected[10][12].Number(), 15);
  EXPECT_NEAR(f.state.EventDirected[10][1].Number(), BringIntoCircle(30 - (25.25 + 15.0 / 365)), 1e-9);

  f.EnterEvent(29, "", "1", "1999");
  EXPECT_TRUE(f.state.EventEntered[29]);

  // An event before the birth: a message, and the window stays for the date.
  f.EnterEvent(22, "", "1", "1960");
  EXPECT_TRUE(f.event_date.isVisible());
  EXPECT_FALSE(f.state.EventEntered[22]);
  ASSERT_EQ(f.dialogs.shown().size(), 1u);
  EXPECT_EQ(f.dialogs.shown()[0].prompt, RefusalMessage(StoreOutcome::BeforeBirth, false));
  Type(*f.event_date.Text5, "1980");
  Click(*f.event_date.cmd9);
  EXPECT_FALSE(f.event_date.isVisible());
  EXPECT_TRUE(f.state.EventEntered[22]);

  // A day or month the calendar has not: a message like the others, and the
  // window stays with what was typed.
  f.EnterEvent(15, "45", "6", "1990");
  f.EnterEvent(15, "", "15", "1990");
  ASSERT_EQ(f.dialogs.shown().size(), 3u);
  EXPECT_EQ(f.dialogs.shown()[1].prompt, RefusalMessage(StoreOutcome::NoSuchDay, false));
  EXPECT_EQ(f.dialogs.shown()[2].prompt, RefusalMessage(StoreOutcome::NoSuchMonth, false));
  EXPECT_TRUE(f.event_date.isVisible());
  EXPECT_EQ(f.event_date.Text7->Text(), "");
  EXPECT_EQ(f.event_date.Text6->Text(), "15");
  EXPECT_EQ(f.event_date.Text5->Text(), "1990");
  EXPECT_FALSE(f.state.EventEntered[15]);
  Type(*f.event_date.Text6, "5");
  Click(*f.event_date.cmd9);
  EXPECT_FALSE(f.event_date.isVisible());
  EXPECT_TRUE(f.state.EventEntered[15]);

  f.state.BirthYear = 2222;  // as the store or a scan may leave it
  Click(*f.kinds.Cmd10);
  EXPECT_FALSE(f.kinds.isVisible());
  EXPECT_FALSE(f.event_date.isVisible());
  EXPECT_FALSE(f.interval.isVisible());
  EXPECT_EQ(f.state.BirthYear, 1970);
  EXPECT_EQ(f.state.BirthMonth, 3);
  EXPECT_EQ(f.state.BirthDay, 14);
  EXPECT_EQ(f.view.out_lines, std::vector<std::string>{"Петров Москва"});
  for (int kind : {3, 10, 15, 22, 29}) EXPECT_TRUE(f.state.EventEntered[kind]) << kind;

  // Hidden, not gone: a second visit shows the texts of the first.
  f.OpenInterval();
  EXPECT_EQ(f.interval.Text1->Text(), "10");
  EXPECT_EQ(f.interval.Text3->Text(), "30");
  EXPECT_EQ(f.interval.Text2->Text(), "20");
  EXPECT_EQ(f.interval.windowModality(), Qt::NonModal);
}

TEST(RectificationWindows, InEnglishTheCaptionsChangeAndTheExitPrintsNothing) {
  FlowFixture f;
  f.SwitchToEnglish();
  f.OpenInterval();
  Click(*f.interval.Cmddalee);
  EXPECT_EQ(f.interval.Caption(), "Interval of indefinitness ( Local time)");
  f.EnterEvent(1, "", "6", "1960");
  ASSERT_EQ(f.dialogs.shown().size(), 1u);
  EXPECT_EQ(f.dialogs.shown()[0].prompt, RefusalMessage(StoreOutcome::BeforeBirth, true));
  Type(*f.event_date.Text5, "2000");
  Type(*f.event_date.Text7, "31");
  Click(*f.event_date.cmd9);
  ASSERT_EQ(f.dialogs.shown().size(), 2u);
  EXPECT_EQ(f.dialogs.shown()[1].prompt, RefusalMessage(StoreOutcome::NoSuchDay, true));
  EXPECT_TRUE(f.event_date.isVisible());
  Type(*f.event_date.Text7, "30");
  Click(*f.event_date.cmd9);
  EXPECT_TRUE(f.state.EventEntered[1]);
  EXPECT_EQ(f.event_date.Caption(), "Input date of event and press 'Go on'");
  Click(*f.kinds.Cmd10);
  EXPECT_FALSE(f.interval.isVisible());
  EXPECT_TRUE(f.view.out_lines.empty());
}

TEST(RectificationWindows, EveryKindButtonSetsItsKind) {
  FlowFixture f;
  for (int kind = 1; kind <= kEventKindCount; ++kind) {
    Click(f.kinds.KindButton(kind));
    EXPECT_EQ(f.state.EventKind.Number(), kind);
    EXPECT_TRUE(f.event_date.isVisible());
    f.event_date.Hide();
  }
}

// The event-date window opens beside the kind buttons, on the screen, so
// neither hides the other, wherever the event-kind window stands.
TEST(RectificationWindows, TheEventDateWindowOpensBesideTheKindButtons) {
  FlowFixture f;
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  const QPoint kPlaces[] = {{80, 120}, {0, screen.bottom() - 300}, {10, screen.center().y() - 150}};
  for (const QPoint& place : kPlaces) {
    SCOPED_TRACE(::testing::Message() << place.x() << " " << place.y());
    f.kinds.Show();
    f.kinds.move(place);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f.kinds));
    Click(f.kinds.KindButton(8));
    ASSERT_TRUE(f.event_date.isVisible());
    const QRect date = f.event_date.frameGeometry();
    EXPECT_FALSE(date.intersects(f.kinds.frameGeometry()));
    EXPECT_TRUE(screen.contains(date));
    f.event_date.Hide();
  }
}

TEST(RectificationWindows, AKindChosenAfterAScanStoresNothing) {
  FlowFixture f;
  f.state.EventKind = static_cast<int16_t>(31);  // as a scan leaves it
  f.event_date.Show();
  Type(*f.event_date.Text5, "2000");
  Click(*f.event_date.cmd9);
  EXPECT_FALSE(f.event_date.isVisible());
  for (int kind = 1; kind <= kEventKindCount; ++kind) EXPECT_FALSE(f.state.EventEntered[kind]);
  EXPECT_TRUE(f.dialogs.shown().empty());
}

}  // namespace
}  // namespace zorvic

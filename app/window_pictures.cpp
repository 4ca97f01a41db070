// Takes pictures of the windows as a user sees them: the main window in
// Russian and in English with the chart of a sample person, the sex window
// and the About box, each on its own and all on the screen together; then
// the main window in Russian after a whole rectification of a sample
// person, with the stand-ins of the interpreter programs; and the main window
// with lines wider than itself on its print surfaces.
// Usage: window_pictures <folder>

#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/program_run.h"
#include "core/ephemeris/kelvora_binding.h"
#include "platform/forms/scripted_dialogs.h"

namespace {

void Settle() {
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < 400) QApplication::processEvents(QEventLoop::AllEvents, 50);
}

// The window's inside; a display without a window manager draws no title
// bar, so the caption is told on the output.
void Save(QWidget& window, const std::string& path) {
  Settle();
  std::printf("%s: %s\n", path.c_str(), window.windowTitle().toStdString().c_str());
  if (!window.grab().save(QString::fromStdString(path))) std::fprintf(stderr, "cannot write %s\n", path.c_str());
}

void SaveScreen(const std::string& path) {
  Settle();
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen->grabWindow(0).save(QString::fromStdString(path)))
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
}

void TypeInto(zorvic::forms::TextBox& box, const char* text) {
  box.selectAll();
  box.del();
  QTest::keyClicks(&box, text);
}

void Click(zorvic::forms::CommandButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

struct EventDate {
  int kind, day, month, year;  // day 0: none
};

// A sample person, the interval 8:00 to 12:00, four events of four kinds,
// "Выход" and the calculation; the pictures are of the screen with the first
// event's date window open and of the main window after the calculation.
void TakeRectified(zorvic::kvr::Library& library, const std::string& folder) {
  zorvic::forms::ScriptedDialogs dialogs;
  dialogs.Answer("0");
  auto run = std::make_unique<zorvic::ProgramRun>(library,
                                                  zorvic::BatchSettings{ZORVIC_DOUBLES_DIR, std::chrono::seconds(30)});
  zorvic::frmMain& form = run->MainForm();
  form.Form_Load();
  form.Show();
  Settle();
  form.List1->SetListIndex(14);
  Click(form.cmd8);
  zorvic::Form1& interval = form.IntervalForm;
  TypeInto(*interval.Text1, "8");
  TypeInto(*interval.Text3, "0");
  TypeInto(*interval.Text2, "12");
  TypeInto(*interval.Text4, "0");
  Click(interval.Cmddalee);
  for (const EventDate& e :
       {EventDate{1, 0, 6, 1972}, EventDate{8, 3, 2, 1975}, EventDate{15, 0, 11, 1980}, EventDate{22, 0, 9, 1968}}) {
    Click(&form.EventKindForm.KindButton(e.kind));
    zorvic::Form2& date = form.EventDateForm;
    if (e.kind == 1) SaveScreen(folder + "/screen_ru_event_date.png");
    TypeInto(*date.Text7, e.day ? std::to_string(e.day).c_str() : "");
    TypeInto(*date.Text6, std::to_string(e.month).c_str());
    TypeInto(*date.Text5, std::to_string(e.year).c_str());
    Click(date.cmd9);
  }
  Click(form.EventKindForm.Cmd10);
  Click(form.Compute);
  Save(form, folder + "/main_ru_rectified.png");
  for (const auto& shown : dialogs.shown())
    if (!shown.input) std::fprintf(stderr, "message: %s\n", shown.prompt.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("zorvic");
  const std::string folder = argc > 1 ? argv[1] : ".";
  zorvic::kvr::Library library(KELVORA_LIBRARY, [](const std::string& message) {
    std::fprintf(stderr, "%s\n", message.c_str());
    std::exit(1);
  });
  for (const std::string language : {"ru", "en"}) {
    zorvic::forms::ScriptedDialogs dialogs;
    dialogs.Answer(language == "en" ? "1" : "0");
    auto run = std::make_unique<zorvic::ProgramRun>(library);
    zorvic::frmMain& form = run->MainForm();
    form.Form_Load();
    form.Show();
    Save(form, folder + "/main_" + language + "_start.png");
    form.List1->SetListIndex(5);  // a sample person: the chart of that day
    Save(form, folder + "/main_" + language + ".png");
    form.SexForm.Show();
    Save(form.SexForm, folder + "/form3_" + language + ".png");
    form.ShowAboutBox();
    auto* about = form.findChild<zorvic::frmAbout*>("frmAbout");
    Save(*about, folder + "/about_" + language + ".png");
    SaveScreen(folder + "/screen_" + language + ".png");
    for (const auto& shown : dialogs.shown())
      if (!shown.input) std::fprintf(stderr, "message: %s\n", shown.prompt.c_str());
    about->close();
    form.SexForm.close();
    // Lines far wider than the window on both surfaces scroll in their places.
    const std::string message =
        language == "en"
            ? "The interval of uncertainty is longer than 48 hours: please shorten it to 48 hours or less."
            : "Интервал неопределенности длиннее 48 часов: сократите его, пожалуйста, до 48 часов или меньше.";
    form.PrintMain(message + " " + message);
    form.PrintOut(message + " " + message);
    Save(form, folder + "/main_" + language + "_long_lines.png");
  }
  TakeRectified(library, folder);
  return 0;
}

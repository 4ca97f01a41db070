#pragma once
// The whole program on its real windows, offscreen, over the shipped
// ephemeris library, in a working folder of its own, with the stand-ins of
// the interpreter programs in place of the real ones.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <QLabel>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/program_run.h"
#include "app/sample_lists.h"
#include "core/ephemeris/kelvora_binding.h"
#include "core/state/run_flags.h"
#include "platform/forms/scripted_dialogs.h"
#include "platform/textfile/cp1251.h"
#include "platform/textfile/textfile.h"

namespace zorvic::testing {

namespace fs = std::filesystem;

// Every line one stand-in writes, in the order they are started; opvik's
// comes from kentrel's start.
// clang-format off
inline const std::vector<std::string> kStandInLines = {
    "moon read the chart",  "telkin read the chart", "maskar read the chart",
    "sarnik read the chart", "nelvor read the chart", "varmo read the chart",
    "dorsel read the chart", "kentrel read the chart", "opvik read the chart"};
// clang-format on

// clang-format off
inline const std::vector<std::string> kDrivers = {
    "AnalyzeCosmogramStructure", "EvaluatePlanetStrength", "InterpretStatusAndPatterns",
    "InterpretBodyStates",       "InterpretChartType",     "InterpretVedicChart"};
// clang-format on

// clang-format off
inline const std::vector<std::string> kProgramStarts = {
    "StartInterpreterProgram moon",   "StartInterpreterProgram telkin",
    "StartInterpreterProgram maskar", "StartInterpreterProgram sarnik",
    "StartInterpreterProgram nelvor", "StartInterpreterProgram varmo",
    "StartInterpreterProgram dorsel", "StartInterpreterProgram kentrel"};
// clang-format on

struct LibraryFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A life event as the event-date window takes it; day 0: none typed.
struct EventDate {
  int kind;
  int day;
  int month;
  int year;
};

// The main window's birth fields as a user types them.
struct TypedBirth {
  const char *name, *day, *month, *year, *hour, *minutes, *zone, *lat, *lat_minutes, *lon, *lon_minutes;
};

inline fs::path NewWorkingFolder() {
  std::string pattern = (fs::temp_directory_path() / "zorvic-scenario-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
  return pattern;
}

class ScenarioTest : public ::testing::Test {
 protected:
  explicit ScenarioTest(std::chrono::milliseconds wait_limit = std::chrono::seconds(30))
      : previous_folder_(fs::current_path()), folder_(NewWorkingFolder()), wait_limit_(wait_limit) {
    fs::current_path(folder_);
    unsetenv("ZORVIC_DOUBLE_DELAYS");
    unsetenv("ZORVIC_DOUBLE_FAULTS");
    run_ = std::make_unique<ProgramRun>(library_, BatchSettings{ZORVIC_DOUBLES_DIR, wait_limit_});
  }
  ~ScenarioTest() override {
    run_.reset();
    unsetenv("ZORVIC_DOUBLE_DELAYS");
    unsetenv("ZORVIC_DOUBLE_FAULTS");
    fs::current_path(previous_folder_);
    fs::remove_all(folder_);
  }

  frmMain& Form() { return run_->MainForm(); }
  ChartState& State() { return run_->State(); }
  ProgramHooks& Hooks() { return run_->Hooks(); }
  const std::vector<std::string>& Trace() { return run_->Trace().entries(); }

  void Show() {
    Form().Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Form()));
  }
  // A new run of the program in the same folder, its window shown.
  void Restart() {
    run_.reset();
    run_ = std::make_unique<ProgramRun>(library_, BatchSettings{ZORVIC_DOUBLES_DIR, wait_limit_});
    Show();
  }

  // The afetic base and the cosmogram tables where a user keeps them: in
  // the working folder.
  void CopyShippedTables(const fs::path& data) {
    for (const char* name : {"af.txt", "datks.txt", "datvvl.txt", "ekz.txt", "datstih.txt", "datzns.txt", "datkos.txt"})
      fs::copy_file(data / name, folder_ / name);
  }

  // A sample person's chart with the typed birth data, then "Интерпретация "
  // (the shipped tables in place); "Рассчитать" is the caller's.
  void ChooseSampleInterpretation(const fs::path& data) {
    CopyShippedTables(data);
    Show();
    TypeBirthData();
    State().Sex = Cell(int16_t{2});
    SetFlag(State(), kTimeKnown, 1);
    State().SampleCode = "36";
    Click(Form().Compute);
    Click(Form().Cmd120);
  }

  void Type(MainField field, const char* keys) {
    Form().Box(field).setFocus();
    Form().Box(field).clear();
    QTest::keyClicks(&Form().Box(field), keys);
  }

  // Every birth field, in the order of the window's fields.
  void TypeBirth(const TypedBirth& b) {
    Type(MainField::text44, b.name);
    Type(MainField::Day, b.day);
    Type(MainField::Month, b.month);
    Type(MainField::Year, b.year);
    Type(MainField::tm, b.hour);
    Type(MainField::minm, b.minutes);
    Type(MainField::dif, b.zone);
    Type(MainField::geolat, b.lat);
    Type(MainField::latmin, b.lat_minutes);
    Type(MainField::geolon, b.lon);
    Type(MainField::lonmin, b.lon_minutes);
  }
  // A birth at the local time, three hours east, at 55°45′ N 37°37′ E.
  void TypeBirthInMoscow(const char* name, const char* day, const char* month, const char* year, const char* hour,
                         const char* minutes) {
    TypeBirth({name, day, month, year, hour, minutes, "3", "55", "45", "37", "37"});
  }
  // 5 December 1965, 10:30 local time.
  void TypeBirthData() {
    TypeBirthInMoscow("N", "5", "12", "1965", "10", "30");
    Form().Box(MainField::text44).setFocus();
  }

  static void Click(forms::CommandButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

  // Replaces the box's text key by key, as a user selecting it and typing.
  static void TypeInto(forms::TextBox& box, const std::string& text) {
    box.selectAll();
    box.del();
    QTest::keyClicks(&box, QString::fromStdString(text));
  }

  // The event's kind button on the open event-kind window, its date typed,
  // then "Завести&"; whether it was taken is the caller's to check.
  void OfferEvent(const EventDate& e) {
    Click(&Form().EventKindForm.KindButton(e.kind));
    ASSERT_TRUE(Form().EventDateForm.isVisible());
    TypeInto(*Form().EventDateForm.Text7, e.day ? std::to_string(e.day) : "");
    TypeInto(*Form().EventDateForm.Text6, std::to_string(e.month));
    TypeInto(*Form().EventDateForm.Text5, std::to_string(e.year));
    Click(Form().EventDateForm.cmd9);
  }
  // The same, and the event stored.
  void EnterEvent(const EventDate& e) {
    OfferEvent(e);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(State().EventEntered[e.kind]) << e.kind;
  }
  // Each event in turn, stopping at the first that is not stored.
  void EnterEvents(std::span<const EventDate> events) {
    for (const EventDate& e : events) {
      EnterEvent(e);
      if (HasFatalFailure()) return;
    }
  }
  void EnterEvents(std::initializer_list<EventDate> events) { EnterEvents(std::span(events.begin(), events.size())); }

  // Picks the sample person of the code in the person list, which fills the
  // fields but leaves the local time empty; then types the local hour.
  void PickSamplePerson(const std::string& code, const char* hour) {
    ClickSamplePerson(code);
    Type(MainField::tm, hour);
  }
  // A click on the row of the sample person of the code.
  void ClickSamplePerson(const std::string& code) {
    int row = 1;
    while (SamplePersonOfRow(row) && std::string(SamplePersonOfRow(row)->code) != code) ++row;
    ASSERT_NE(SamplePersonOfRow(row), nullptr) << code;
    QListWidget& list = *Form().List1;
    list.scrollToItem(list.item(row));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(row)).center());
  }

  // The file as text; "" when it does not exist.
  static std::string FileText(const std::string& name) {
    std::string bytes;
    if (!ReadBytes(name, bytes, Links::kFollowed).ok()) return "";
    return FromCp1251(bytes);
  }

  // The lines of a text whose every line ends with CR LF.
  static std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t at = 0, end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
      lines.push_back(text.substr(at, end - at));
    return lines;
  }

  // The afetic statuses of bodies 1..16 as "afet.txt" holds them.
  static std::vector<double> AfetFile() {
    std::vector<double> values;
    for (std::string line : LinesOf(FileText("afet.txt"))) {
      std::replace(line.begin(), line.end(), ',', '.');
      values.push_back(line.find_first_not_of(' ') == std::string::npos ? 0 : std::stod(line));
    }
    return values;
  }

  static int Count(const std::vector<std::string>& entries, const std::string& entry) {
    return static_cast<int>(std::count(entries.begin(), entries.end(), entry));
  }
  static int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
  }

  // The entries of the trace that are among `names`, in their order.
  std::vector<std::string> TraceOf(const std::vector<std::string>& names) {
    std::vector<std::string> found;
    for (const std::string& entry : Trace())
      if (std::find(names.begin(), names.end(), entry) != names.end()) found.push_back(entry);
    return found;
  }

  // What the status bar of the main window shows: its message and the
  // labels in sight in it, one a line.
  std::string StatusBarSays() {
    std::string text = Form().sbStatusBar->currentMessage().toStdString();
    for (const QLabel* label : Form().sbStatusBar->findChildren<QLabel*>())
      if (label->isVisible() && !label->text().isEmpty())
        text += (text.empty() ? "" : "\n") + label->text().toStdString();
    return text;
  }

  bool MainWindowSays(const std::string& line) {
    const std::vector<std::string> lines = Form().Surface().Lines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }

  forms::ScriptedDialogs dialogs_;
  fs::path previous_folder_;
  fs::path folder_;
  std::chrono::milliseconds wait_limit_;
  kvr::Library library_{KELVORA_LIBRARY, [](const std::string& m) { throw LibraryFailure(m); }};
  std::unique_ptr<ProgramRun> run_;
};

}  // namespace zorvic::testing

#pragma once
// The main window of zorvic: the birth-data fields, the ephemeris-time check
// box, the command buttons, the sample lists, the instructions, the picture
// box out, the report box Text6 and the window's own print surface. It is
// the calculation's view of the windows, and it keeps the chart values of
// the fields in step with their texts as the user types or the program sets
// them. Opening it runs Form_Load (place, calendar letter, language);
// closing it runs Form_Unload (the other windows, the stored place).

#include <QPointer>
#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/about_form.h"
#include "app/input_fields.h"
#include "app/sample_picks.h"
#include "app/sex_form.h"
#include "core/state/chart_state.h"
#include "core/view/main_view.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/forms/print_surface.h"
#include "platform/forms/window_texts.h"
#include "rectification/windows/event_date_form.h"
#include "rectification/windows/event_kind_form.h"
#include "rectification/windows/interval_form.h"

class QLabel;
class QScrollArea;

namespace zorvic {

class frmMain : public forms::Form, public MainView {
 public:
  explicit frmMain(ChartState& state);
  ~frmMain() override;

  // The place (twips) of a first start: every control shows at its full size.
  static constexpr forms::TwipsRect kDefaultPlace{1000, 1000, 18600, 9900};

  // The calculation pass that Compute runs; until one is set it runs none.
  void SetCalculationPass(std::function<void()> pass) { pass_ = std::move(pass); }

  forms::TextBox& Box(MainField field) { return *boxes_[static_cast<int>(field)]; }

  forms::CheckBox* et_flag;
  forms::CommandButton* Compute;
  forms::CommandButton* Cmd120;
  forms::CommandButton* cmd8;
  forms::CommandButton* expres;
  forms::ListBox* List1;  // sample persons
  forms::ListBox* List2;  // places
  forms::PictureBox* out;
  forms::MultiLineTextBox* Text1;
  forms::MultiLineTextBox* Text6;
  forms::PictureBox* Picture1;
  forms::StatusBar* sbStatusBar;
  forms::Menu* mnuFile;
  forms::MenuItem* mnuFileExit;
  forms::Menu* mnuHelp;
  forms::MenuItem* mnuHelpAbout;

  Form1 IntervalForm;
  Form3 SexForm;
  Form2 EventDateForm;
  FrmButtons EventKindForm;

  // Start-up, before the window is shown: its place from the settings, the
  // calendar letter, the language question and, for English, the English
  // texts of every window but the About box.
  void Form_Load();

  // One calculation pass; commands and closing are refused until it ends.
  void Compute_Click();
  // The notices of the status bar; a command that runs a pass clears them
  // first.
  void ClearNotices();
  // A notice that holds for the whole run (a folder used unclaimed): first
  // in the status bar, never cleared.
  void ShowStandingNotice(const std::string& text);
  void List1_Click();
  void List2_Click();
  void mnuFileExit_Click();
  void mnuHelpAbout_Click();
  // The About box, modeless.
  void ShowAboutBox();

  // MainView
  std::string FieldText(MainField field) const override;
  void SetFieldText(MainField field, const std::string& text) override;
  std::string IntervalText(IntervalField field) const override;
  bool EphemerisTime() const override;
  void ClearOut() override;
  void PrintOut(const std::string& text, PrintEnd end = PrintEnd::EndLine) override;
  void ClearMain() override;
  void PrintMain(const std::string& text, PrintEnd end = PrintEnd::EndLine) override;
  void EndOpenLine() override;
  // Scrolls the main window's lines so that the last one ending in `end`
  // stands at the top, and keeps it there until the lines are cleared.
  void KeepMainLineInSight(const std::string& end);
  void ShowReport(const std::string& text) override;
  void SayReportBeingMade() override;
  void EndReportBeingMade() override;
  // In the status bar, one line each, until ClearNotices.
  void ShowNotice(const std::string& text) override;
  void ShowMessage(const std::string& text) override;
  void Beep() override;
  void KeepPainting() override;
  bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout, int wake) override;

 protected:
  void Form_Unload() override;
  // A close refused while the interpreter programs are waited for says so.
  void closeEvent(QCloseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::chrono::steady_clock::time_point last_paint_{};  // of KeepPainting
  static constexpr int kFieldCount = static_cast<int>(MainField::text44) + 1;

  void BuildLayout();
  void PlaceFromSettings();
  void FitFrameOnScreen();
  void AskLanguage();
  // This window's English texts and lists; then every other window's.
  void SwitchToEnglish();
  void SwitchWindowsToEnglish();
  void FillLists(TextLanguage language);
  void FitPrintSurfacesSoon();
  void SayCloseRefused(const std::string& notice);
  // Adds `text` to the end of `list` and shows it; false when `list` holds it
  // already.
  bool AddNotice(std::vector<std::string>& list, const std::string& text);
  void RemoveNotice(const std::string& text);
  void ShowNotices();
  frmAbout& LoadedAbout();
  void WireFieldRule(MainField field);
  void RunFieldRule(MainField field, TextChange change);

  ChartState& state_;
  std::array<forms::TextBox*, kFieldCount> boxes_;
  QScrollArea* outArea_;
  QScrollArea* surfaceArea_;
  bool fitPending_ = false;
  bool fitFramePending_ = false;  // until the window's frame is on the screen
  SamplePicks picks_;
  std::unique_ptr<frmAbout> about_;
  // The other windows of the run in the order they were opened.
  std::vector<QPointer<forms::Form>> opened_;
  std::function<void()> pass_;
  QLabel* noticeLine_;  // in the status bar
  std::vector<std::string> notices_;
  std::vector<std::string> standing_notices_;
  // What the report box held before it said that a report is being made.
  std::optional<std::string> beforeReportBeingMade_;
};

}  // namespace zorvic

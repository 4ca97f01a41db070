#include "app/program_hooks.h"

#include <utility>

#include "core/state/run_flags.h"
#include "interpretation/patterns/body_states.h"
#include "interpretation/patterns/chart_type.h"
#include "interpretation/sidereal/vedic_driver.h"
#include "interpretation/sunsign/sun_sign_chapter.h"
#include "rectification/events/event_records.h"
#include "rectification/result/rectification_result.h"
#include "rectification/scan/rectification_pass_check.h"
#include "rectification/scan/rectification_scan.h"

namespace zorvic {

ProgramHooks::ProgramHooks(ChartState& state, MainView& view, EphemerisLibrary& library, PassTrace& trace,
                           BatchSettings batch)
    : TracingPassHooks(state, trace),
      state_(state),
      view_(view),
      library_(library),
      speed_classes_(state, view, library),
      afetic_base_(state, view),
      chiron_(state, view, library),
      sidereal_frame_(state),
      report_(state, view),
      statistics_(report_),
      cosmogram_(state, view, report_, statistics_),
      strength_(state, view, report_, statistics_),
      status_(state, report_, statistics_),
      exchange_(state, view),
      batch_(state, view, std::move(batch)) {}

bool ProgramHooks::RefuseRectificationPass() { return zorvic::RefuseRectificationPass(state_, view_); }
bool ProgramHooks::EndScanWithoutResult() { return !scan_whole_ || zorvic::EndUnscoredScan(state_, view_); }

// A report the reset has deleted is no longer shown: the box stays empty
// until a join shows the next one.
void ProgramHooks::ResetReportFiles() {
  TracingPassHooks::ResetReportFiles();
  report_.ResetReportFiles();
  if (ReportShown(state_) && !report_.JoinedReportExists()) view_.ShowReport("");
}

void ProgramHooks::WriteReportBanner() {
  TracingPassHooks::WriteReportBanner();
  report_.WriteReportBanner();
}

void ProgramHooks::ReportJoin() {
  TracingPassHooks::ReportJoin();
  state_.ReportText = report_.ReportJoin();
}

void ProgramHooks::ComputeSpeedClasses() {
  TracingPassHooks::ComputeSpeedClasses();
  speed_classes_.ComputeSpeedClasses();
}
void ProgramHooks::LoadAfeticBase() {
  TracingPassHooks::LoadAfeticBase();
  afetic_base_.LoadAfeticBase();
}
void ProgramHooks::CorrectChiron() {
  TracingPassHooks::CorrectChiron();
  chiron_.CorrectChiron();
}
void ProgramHooks::ComputeHouseSignsAndStarts() {
  TracingPassHooks::ComputeHouseSignsAndStarts();
  sidereal_frame_.ComputeHouseSignsAndStarts();
}
void ProgramHooks::ComputeSiderealFrame() {
  TracingPassHooks::ComputeSiderealFrame();
  sidereal_frame_.ComputeSiderealFrame();
}
void ProgramHooks::MarkPagBodies() {
  TracingPassHooks::MarkPagBodies();
  sidereal_frame_.MarkPagBodies();
}
void ProgramHooks::InterpretVedicChart() {
  TracingPassHooks::InterpretVedicChart();
  zorvic::InterpretVedicChart(state_, report_);
}
// The records are those of the birth data this pass read: events stored
// before any chart, or before the birth data were corrected, get them now.
void ProgramHooks::ScanCandidateTimes() {
  TracingPassHooks::ScanCandidateTimes();
  EventRecords(state_, view_, library_).RemakeForPassBirthData();
  scan_whole_ = zorvic::ScanCandidateTimes(state_, view_, library_);
}
void ProgramHooks::ConcludeRectification() {
  TracingPassHooks::ConcludeRectification();
  RectificationResult(state_, view_, library_).ConcludeRectification();
  if (after_rectification_) after_rectification_(state_);
}
void ProgramHooks::AnalyzeCosmogramStructure() {
  TracingPassHooks::AnalyzeCosmogramStructure();
  cosmogram_.AnalyzeCosmogramStructure();
}
void ProgramHooks::EvaluatePlanetStrength() {
  TracingPassHooks::EvaluatePlanetStrength();
  strength_.EvaluatePlanetStrength();
}
void ProgramHooks::InterpretStatusAndPatterns() {
  TracingPassHooks::InterpretStatusAndPatterns();
  if (before_status_) before_status_(state_);
  status_.InterpretStatusAndPatterns();
}
void ProgramHooks::InterpretBodyStates() {
  TracingPassHooks::InterpretBodyStates();
  patterns::InterpretBodyStates(state_, report_);
}
void ProgramHooks::InterpretChartType() {
  TracingPassHooks::InterpretChartType();
  patterns::InterpretChartType(state_, view_, report_);
}
void ProgramHooks::InterpretSunSign() {
  TracingPassHooks::InterpretSunSign();
  if (before_sun_sign_) before_sun_sign_(state_);
  SunSignChapter(state_, report_).InterpretSunSign();
}

void ProgramHooks::StartInterpreterProgram(std::string_view program) {
  TracingPassHooks::StartInterpreterProgram(program);
  if (exchange_written_) batch_.Start(program);
}

// Without a chosen sex the pass joins nothing, but the programs' own joins
// have written the report: the user is told where it is.
void ProgramHooks::AwaitInterpreterPrograms() {
  TracingPassHooks::AwaitInterpreterPrograms();
  batch_.AwaitEnd();
  if (!SexChosen(state_) && report_.JoinedReportExists())
    view_.PrintMainNotice(Russian(state_)
                              ? "Отчёт записан в файл 0text.doc без выбранного пола, поэтому в окне он не показан."
                              : "The report was written to 0text.doc without a chosen sex, so it is not shown here.");
}

void ProgramHooks::WriteExchangeFiles() {
  TracingPassHooks::WriteExchangeFiles();
  // The drivers are done: a line one left open, in the statistics file or
  // on the window, is ended now.
  statistics_.Finish();
  view_.EndOpenLine();
  exchange_written_ = exchange_.WriteExchangeFiles();
}

}  // namespace zorvic

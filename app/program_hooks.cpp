#include "app/program_hooks.h"

#include <string>
#include <utility>

#include "rectification/events/event_records.h"
#include "rectification/result/rectification_result.h"
#include "rectification/scan/rectification_scan.h"

namespace zorvic {

ProgramHooks::ProgramHooks(ChartState& state, MainView& view, EphemerisLibrary& library, PassTrace& trace,
                           BatchSettings batch)
    : state_(state),
      view_(view),
      library_(library),
      trace_(trace),
      stand_ins_(state, trace),
      speed_classes_(state, view, library),
      afetic_base_(state, view),
      chiron_(state, view, library),
      sidereal_frame_(state),
      report_(state, view),
      statistics_(report_),
      cosmogram_(state, view, report_, statistics_),
      exchange_(state, view),
      batch_(state, view, std::move(batch)) {}

void ProgramHooks::ResetReportFiles() {
  trace_.Record("ResetReportFiles");
  report_.ResetReportFiles();
}

void ProgramHooks::WriteReportBanner() {
  trace_.Record("WriteReportBanner");
  report_.WriteReportBanner();
}

void ProgramHooks::ReportJoin() {
  trace_.Record("ReportJoin");
  state_.ReportText = report_.ReportJoin();
}

void ProgramHooks::ComputeSpeedClasses() {
  trace_.Record("ComputeSpeedClasses");
  speed_classes_.ComputeSpeedClasses();
}
void ProgramHooks::LoadAfeticBase() {
  trace_.Record("LoadAfeticBase");
  afetic_base_.LoadAfeticBase();
}
void ProgramHooks::CorrectChiron() {
  trace_.Record("CorrectChiron");
  chiron_.CorrectChiron();
}
void ProgramHooks::ComputeHouseSignsAndStarts() {
  trace_.Record("ComputeHouseSignsAndStarts");
  sidereal_frame_.ComputeHouseSignsAndStarts();
}
void ProgramHooks::ComputeSiderealFrame() {
  trace_.Record("ComputeSiderealFrame");
  sidereal_frame_.ComputeSiderealFrame();
}
void ProgramHooks::MarkPagBodies() {
  trace_.Record("MarkPagBodies");
  sidereal_frame_.MarkPagBodies();
}
// Events stored before any chart existed get their records from the natal
// positions this pass now has; those that prove to lie before the birth are
// dropped with a message.
void ProgramHooks::ScanCandidateTimes() {
  trace_.Record("ScanCandidateTimes");
  EventRecords(state_, view_, library_).RecomputePendingRecords();
  zorvic::ScanCandidateTimes(state_, view_, library_);
}
void ProgramHooks::ConcludeRectification() {
  trace_.Record("ConcludeRectification");
  RectificationResult(state_, view_, library_).ConcludeRectification();
}
void ProgramHooks::AnalyzeCosmogramStructure() {
  trace_.Record("AnalyzeCosmogramStructure");
  cosmogram_.AnalyzeCosmogramStructure();
}
void ProgramHooks::EvaluatePlanetStrength() { stand_ins_.EvaluatePlanetStrength(); }
void ProgramHooks::InterpretStatusAndPatterns() { stand_ins_.InterpretStatusAndPatterns(); }
void ProgramHooks::InterpretBodyStates() { stand_ins_.InterpretBodyStates(); }
void ProgramHooks::InterpretChartType() { stand_ins_.InterpretChartType(); }
void ProgramHooks::InterpretVedicChart() { stand_ins_.InterpretVedicChart(); }
void ProgramHooks::InterpretSunSign() { stand_ins_.InterpretSunSign(); }

void ProgramHooks::StartInterpreterProgram(std::string_view program) {
  trace_.Record("StartInterpreterProgram " + std::string(program));
  if (exchange_written_) batch_.Start(program);
}

void ProgramHooks::AwaitInterpreterPrograms() {
  trace_.Record("AwaitInterpreterPrograms");
  batch_.AwaitEnd();
}

void ProgramHooks::WriteExchangeFiles() {
  trace_.Record("WriteExchangeFiles");
  statistics_.Finish();  // the drivers are done: a line still open is written now
  exchange_written_ = exchange_.WriteExchangeFiles();
}

}  // namespace zorvic

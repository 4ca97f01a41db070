#include "core/pass/tracing_pass_hooks.h"

#include <string>

#include "core/sidereal_frame/sidereal_frame.h"

namespace zorvic {

void TracingPassHooks::ResetReportFiles() { trace_.Record("ResetReportFiles"); }
void TracingPassHooks::WriteReportBanner() { trace_.Record("WriteReportBanner"); }
void TracingPassHooks::ReportJoin() { trace_.Record("ReportJoin"); }
void TracingPassHooks::ComputeSpeedClasses() { trace_.Record("ComputeSpeedClasses"); }
void TracingPassHooks::LoadAfeticBase() { trace_.Record("LoadAfeticBase"); }
void TracingPassHooks::CorrectChiron() { trace_.Record("CorrectChiron"); }
void TracingPassHooks::ComputeHouseSignsAndStarts() { trace_.Record("ComputeHouseSignsAndStarts"); }
void TracingPassHooks::ComputeSiderealFrame() { trace_.Record("ComputeSiderealFrame"); }
void TracingPassHooks::MarkPagBodies() { trace_.Record("MarkPagBodies"); }
// One candidate that scored, so that the pass goes on to its result.
void TracingPassHooks::ScanCandidateTimes() {
  trace_.Record("ScanCandidateTimes");
  state_.Candidates = {{1, 0, 0, 0, 0, 0}};
}
void TracingPassHooks::ConcludeRectification() { trace_.Record("ConcludeRectification"); }
void TracingPassHooks::AnalyzeCosmogramStructure() { trace_.Record("AnalyzeCosmogramStructure"); }
void TracingPassHooks::EvaluatePlanetStrength() { trace_.Record("EvaluatePlanetStrength"); }

void TracingPassHooks::InterpretStatusAndPatterns() {
  trace_.Record("InterpretStatusAndPatterns");
  // Ketu as the body step derived it; a scan leaves library body 12 there.
  state_.BodyLongitude[13] = state_.BodyLongitudeCopy[19];
}

void TracingPassHooks::InterpretBodyStates() { trace_.Record("InterpretBodyStates"); }
void TracingPassHooks::InterpretChartType() { trace_.Record("InterpretChartType"); }

void TracingPassHooks::InterpretVedicChart() {
  trace_.Record("InterpretVedicChart");
  WholeSignHouseStarts(state_);
}

void TracingPassHooks::InterpretSunSign() { trace_.Record("InterpretSunSign"); }

void TracingPassHooks::StartInterpreterProgram(std::string_view program) {
  trace_.Record("StartInterpreterProgram " + std::string(program));
}

void TracingPassHooks::AwaitInterpreterPrograms() { trace_.Record("AwaitInterpreterPrograms"); }

void TracingPassHooks::WriteExchangeFiles() { trace_.Record("WriteExchangeFiles"); }

}  // namespace zorvic

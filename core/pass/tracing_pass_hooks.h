#pragma once
// The stages of other subsystems as they stand until those subsystems exist:
// each call is recorded in the trace under the stage's name, and only the
// effects later stages of a pass rely on are made: the status driver puts
// the saved Ketu back into BodyLongitude(13), the sidereal driver rebuilds
// HouseStart from HouseSign(1).

#include "core/state/chart_state.h"
#include "core/pass/pass_hooks.h"
#include "core/pass/pass_trace.h"

namespace zorvic {

class TracingPassHooks : public PassHooks {
 public:
  TracingPassHooks(ChartState& state, PassTrace& trace) : state_(state), trace_(trace) {}

  void ResetReportFiles() override;
  void WriteReportBanner() override;
  void ReportJoin() override;
  void ComputeSpeedClasses() override;
  void LoadAfeticBase() override;
  void CorrectChiron() override;
  void ComputeHouseSignsAndStarts() override;
  void ComputeSiderealFrame() override;
  void MarkPagBodies() override;
  void ScanCandidateTimes() override;
  void ConcludeRectification() override;
  void AnalyzeCosmogramStructure() override;
  void EvaluatePlanetStrength() override;
  void InterpretStatusAndPatterns() override;
  void InterpretBodyStates() override;
  void InterpretChartType() override;
  void InterpretVedicChart() override;
  void InterpretSunSign() override;
  void StartInterpreterProgram(std::string_view program) override;
  void AwaitInterpreterPrograms() override;
  void WriteExchangeFiles() override;

 private:
  ChartState& state_;
  PassTrace& trace_;
};

}  // namespace zorvic

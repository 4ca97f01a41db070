#pragma once
// The stages of a pass as the program runs them: the rectification's
// refusal, scan and result, the report files, the exchange files and the
// interpreter programs by their subsystems, every other stage by its traced
// stand-in until its subsystem exists. Every stage is recorded in the trace
// under its name.

#include <functional>
#include <string_view>
#include <utility>

#include "core/afetic/afetic_base.h"
#include "core/afetic/speed_classes.h"
#include "core/batch/program_batch.h"
#include "core/chiron/chiron_correction.h"
#include "core/ephemeris/ephemeris_library.h"
#include "core/exchange/exchange_file_writer.h"
#include "core/pass/pass_hooks.h"
#include "core/pass/pass_trace.h"
#include "core/pass/tracing_pass_hooks.h"
#include "core/report/report_files.h"
#include "core/report/statistics_lines.h"
#include "core/sidereal_frame/sidereal_frame.h"
#include "core/state/chart_state.h"
#include "core/view/main_view.h"
#include "interpretation/patterns/status_driver.h"
#include "interpretation/strength/strength_driver.h"
#include "interpretation/structure/cosmogram_driver.h"

namespace zorvic {

class ProgramHooks : public TracingPassHooks {
 public:
  ProgramHooks(ChartState& state, MainView& view, EphemerisLibrary& library, PassTrace& trace, BatchSettings batch);

  // The chapter writers the interpretation rules write through.
  ReportFiles& Report() { return report_; }
  ProgramBatch& Batch() { return batch_; }
  // A seam for tests: runs on the state after the drivers, right before the
  // Sun-sign chapter reads their scores, marks and tallies.
  void SetBeforeSunSign(std::function<void(ChartState&)> step) { before_sun_sign_ = std::move(step); }
  // A seam for tests: runs on the state the strength driver leaves, right
  // before the status driver turns its tallies into totals and marks.
  void SetBeforeStatus(std::function<void(ChartState&)> step) { before_status_ = std::move(step); }
  // A seam for tests: runs on the state the rectification result leaves,
  // before the sidereal frame and the drivers read it.
  void SetAfterRectification(std::function<void(ChartState&)> step) { after_rectification_ = std::move(step); }

  // The stages the program does itself; every other stage is its stand-in.
  bool RefuseRectificationPass() override;
  bool EndScanWithoutResult() override;
  void ResetReportFiles() override;
  void WriteReportBanner() override;
  // ReportText becomes the report of this join.
  void ReportJoin() override;
  void ComputeSpeedClasses() override;
  void LoadAfeticBase() override;
  void CorrectChiron() override;
  void ComputeHouseSignsAndStarts() override;
  void ComputeSiderealFrame() override;
  void MarkPagBodies() override;
  void InterpretVedicChart() override;
  void ScanCandidateTimes() override;
  void ConcludeRectification() override;
  // The cosmogram driver, first of the interpretation drivers.
  void AnalyzeCosmogramStructure() override;
  // The strength driver, second of them.
  void EvaluatePlanetStrength() override;
  // The status driver, third of the interpretation drivers.
  void InterpretStatusAndPatterns() override;
  // The body-state pass of a Russian report.
  void InterpretBodyStates() override;
  // The chart types and the outcome rules, in a Russian pass.
  void InterpretChartType() override;
  // The Sun-sign chapter of a full pass.
  void InterpretSunSign() override;
  // Starts nothing when this pass could not write the exchange files: the
  // programs would read another chart.
  void StartInterpreterProgram(std::string_view program) override;
  void AwaitInterpreterPrograms() override;
  void WriteExchangeFiles() override;

 private:
  ChartState& state_;
  MainView& view_;
  EphemerisLibrary& library_;
  SpeedClasses speed_classes_;
  AfeticBase afetic_base_;
  ChironCorrection chiron_;
  SiderealFrame sidereal_frame_;
  ReportFiles report_;
  StatisticsLines statistics_;  // shared by the drivers: a line one leaves open, the next continues
  CosmogramStructure cosmogram_;
  PlanetStrength strength_;
  StatusPatterns status_;
  ExchangeFileWriter exchange_;
  ProgramBatch batch_;
  bool exchange_written_ = false;
  bool scan_whole_ = true;  // the last scan ran to the interval's end
  std::function<void(ChartState&)> before_sun_sign_;
  std::function<void(ChartState&)> before_status_;
  std::function<void(ChartState&)> after_rectification_;
};

}  // namespace zorvic

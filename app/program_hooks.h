#pragma once
// The stages of a pass as the program runs them: the rectification's
// refusal, scan and result, the report files, the exchange files and the
// interpreter programs by their subsystems, every other stage by its traced
// stand-in until its subsystem exists. Every stage is recorded in the trace
// under its name.

#include <string_view>

#include "core/batch/program_batch.h"
#include "core/ephemeris/ephemeris_library.h"
#include "core/pass/pass_hooks.h"
#include "core/pass/pass_trace.h"
#include "core/pass/tracing_pass_hooks.h"
#include "core/afetic/afetic_base.h"
#include "core/afetic/speed_classes.h"
#include "core/chiron/chiron_correction.h"
#include "core/sidereal_frame/sidereal_frame.h"
#include "core/state/chart_state.h"
#include "core/view/main_view.h"
#include "core/exchange/exchange_file_writer.h"
#include "core/report/report_files.h"

namespace zorvic {

class ProgramHooks : public TracingPassHooks {
 public:
  ProgramHooks(ChartState& state, MainView& view, EphemerisLibrary& library, PassTrace& trace,
               BatchSettings batch);

  // The chapter writers the interpretation rules write through.
  ReportFiles& Report() { return report_; }
  ProgramBatch& Batch() { return batch_; }

  // The stages the program does itself; every other stage is its stand-in.
  bool RefuseRectificationPass() override;
  bool EndUnscoredScan() override;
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
  ExchangeFileWriter exchange_;
  ProgramBatch batch_;
  bool exchange_written_ = false;
};

}  // namespace zorvic

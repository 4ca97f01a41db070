#pragma once
// One calculation pass, the work of the main window's "Calculate" button:
// from the typed birth data to the chart, and, with an interpretation or an
// event kind set, on to the rectification, the interpretation drivers, the
// exchange files, the interpreter programs and the joined report. The pass
// owns the order of these stages and the gates that decide which run.
//
// One instance serves the whole run: besides the chart state it remembers
// the birth data its last plain body step used.

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/chart/birth_date.h"
#include "core/chart/body_positions.h"
#include "core/chart/date_time_steps.h"
#include "core/chart/fictitious_points.h"
#include "core/ephemeris/ephemeris_library.h"
#include "core/pass/birth_data.h"
#include "core/pass/pass_hooks.h"
#include "core/pass/pass_trace.h"
#include "core/state/chart_state.h"
#include "core/view/main_view.h"

namespace zorvic {

class CalculationPass {
 public:
  // The trace, when given, receives the name of every stage the pass runs.
  CalculationPass(ChartState& state, MainView& view, EphemerisLibrary& library, PassHooks& hooks,
                  PassTrace* trace = nullptr);

  // Runs one pass. Birth fields that cannot give a true chart, and a
  // rectification with nothing to scan, are refused before anything is
  // changed (one line on the main window). It ends early after a failed
  // date check or an interpretation without a birth time (a message each),
  // at the end of a plain chart, and after a rectification scan in which no
  // time scored (the state and the time fields as the pass found them).
  // While a pass whose join will show a report runs, the report box says
  // that the report is being made.
  void Compute_Click();

 private:
  void SettleRunValues();
  void ReadInputs();
  [[nodiscard]] bool ComputeChart();
  void BodyStep();
  void PrintSpacing();
  void PrintChartListing();
  void FinishFullPass();
  void PrintAscendantLine();
  void RunInterpretationDrivers();
  void StartInterpreterPrograms();
  void JoinReport();
  void Record(const char* stage);
  // What a rectification pass that scores nothing puts back.
  void KeepPassStart();
  void RestorePassStart();

  ChartState& state_;
  MainView& view_;
  PassHooks& hooks_;
  PassTrace* trace_;
  DateTimeSteps date_time_;
  BodyPositions bodies_;
  FictitiousPoints fictitious_;
  BirthDate birth_date_;

  // The date as this pass read it, before the Greenwich step back.
  int typed_year_ = 0;
  int typed_month_ = 0;
  int typed_day_ = 0;
  std::optional<BirthData> last_plain_bodies_;
  struct PassStart {
    std::unique_ptr<ChartState> state;
    std::vector<std::pair<MainField, std::string>> fields;
    std::optional<BirthData> last_plain_bodies;
  } pass_start_;
};

}  // namespace zorvic

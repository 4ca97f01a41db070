#pragma once
// The timing loop of a driver that appends to the chapter files: the chart
// filled once, the driver run over report files in a folder of its own,
// which are emptied, untimed, every thousand runs so they do not grow
// without bound.

#include <benchmark/benchmark.h>

#include <memory>

#include "core/chart/testing/fake_main_view.h"
#include "core/report/report_files.h"
#include "core/state/chart_state.h"
#include "platform/textfile/test_folder.h"

namespace zorvic {

template <typename Fill, typename Run>
void TimeReportDriver(benchmark::State& state, Fill fill, Run run) {
  auto chart = std::make_unique<ChartState>();
  fill(*chart);
  TestFolder folder;
  testing::FakeMainView view;
  ReportFiles report(*chart, view, folder.path());
  long runs = 0;
  for (auto _ : state) {
    run(*chart, report);
    if (++runs % 1000 == 0) {
      state.PauseTiming();
      report.ResetReportFiles();
      state.ResumeTiming();
    }
  }
}

}  // namespace zorvic

// The cosmogram driver as a pass runs it: the six shipped tables read from
// the working folder, the headings and sentences appended to the report
// files there, in Russian, a different chart each time.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/bench_folder.h"
#include "core/chart/testing/fake_main_view.h"
#include "core/report/report_files.h"
#include "core/report/statistics_lines.h"
#include "core/state/pass_start.h"
#include "interpretation/structure/cosmogram_driver.h"

namespace zorvic {
namespace {

void BM_CosmogramDriver(benchmark::State& bench) {
  BenchWorkingFolder work({"datks.txt", "datvvl.txt", "ekz.txt", "datstih.txt", "datzns.txt", "datkos.txt"},
                          ZORVIC_DATA);
  const std::filesystem::path& folder = work.path();

  ChartState state;
  FillConstantTables(state);
  state.Language = Cell(int16_t{0});
  state.ExpressMode = Cell(int16_t{0});
  state.ModeFlags[73] = Cell(int16_t{1});
  testing::FakeMainView view;
  ReportFiles report(state, view, folder);
  StatisticsLines statistics(report);
  CosmogramStructure driver(state, view, report, statistics);
  long n = 0;
  for (auto _ : bench) {
    bench.PauseTiming();
    report.ResetReportFiles();
    view.main_lines.clear();
    ResetDriverScores(state);
    for (int body = 1; body <= 16; ++body) {
      state.BodyLongitude[body] = Cell(static_cast<double>((n * 37 + body * 83) % 3600) / 10);
      state.AfeticStatus[body] = Cell(static_cast<double>(45 + (n + body) % 31));
    }
    ++n;
    bench.ResumeTiming();
    driver.AnalyzeCosmogramStructure();
    statistics.Finish();
  }
}
BENCHMARK(BM_CosmogramDriver)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zorvic

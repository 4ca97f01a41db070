// The status driver as a pass runs it: its sentences and tables appended to
// the report files in a working folder, in Russian, a different chart each
// time, with aspect tallies, afetic scores and sign weights in the ranges a
// strength pass leaves.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/bench_folder.h"
#include "core/chart/testing/fake_main_view.h"
#include "core/report/report_files.h"
#include "core/report/statistics_lines.h"
#include "core/state/pass_start.h"
#include "interpretation/patterns/status_driver.h"

namespace zorvic {
namespace {

void BM_StatusDriver(benchmark::State& bench) {
  BenchWorkingFolder work;
  const std::filesystem::path& folder = work.path();

  ChartState state;
  FillConstantTables(state);
  state.Language = Cell(int16_t{0});
  state.ExpressMode = Cell(int16_t{0});
  state.ModeFlags[73] = Cell(int16_t{1});
  for (int k = 1; k <= 12; ++k) state.HouseCusp[k] = 30.0 * (k - 1) + 7;
  testing::FakeMainView view;
  ReportFiles report(state, view, folder);
  StatisticsLines statistics(report);
  StatusPatterns driver(state, report, statistics);
  long n = 0;
  for (auto _ : bench) {
    bench.PauseTiming();
    report.ResetReportFiles();
    ResetDriverScores(state);
    state.SignOccupancy.Fill(Cell());
    for (int body = 1; body <= 16; ++body) {
      const double l = static_cast<double>((n * 37 + body * 83) % 3600) / 10;
      state.BodyLongitude[body] = Cell(l);
      state.SignOccupancy[static_cast<int>(l / 30) + 1] =
          Cell(state.SignOccupancy[static_cast<int>(l / 30) + 1].Number() + (body <= 10 ? 1 : 0.5));
      state.AfeticStatus[body] = Cell(static_cast<double>(80 + (n + 7 * body) % 120));
      state.FavCommonAspects[body] = Cell(static_cast<double>((n + body) % 13));
      state.UnfavCommonAspects[body] = Cell(static_cast<double>((n + 3 * body) % 11));
      state.AspectCountMa[body] = Cell(static_cast<double>((n + body) % 5));
      state.AspectCountMi[body] = Cell(static_cast<double>((n + body) % 4));
    }
    state.DominantBody = Cell(static_cast<int16_t>(n % 11 + 1));
    ++n;
    bench.ResumeTiming();
    driver.InterpretStatusAndPatterns();
    statistics.Finish();
  }
}
BENCHMARK(BM_StatusDriver)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zorvic

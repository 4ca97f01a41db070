// The strength driver as a pass runs it: its sentences and status lines
// appended to the report files of the working folder, in Russian, a
// different chart each time, the cusps from the chart's Ascendant.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/bench_folder.h"
#include "core/chart/testing/fake_main_view.h"
#include "core/report/report_files.h"
#include "core/report/statistics_lines.h"
#include "core/state/pass_start.h"
#include "interpretation/strength/strength_driver.h"

namespace zorvic {
namespace {

void BM_StrengthDriver(benchmark::State& bench) {
  BenchWorkingFolder work;
  const std::filesystem::path& folder = work.path();

  ChartState state;
  FillConstantTables(state);
  state.Language = Cell(int16_t{0});
  state.ExpressMode = Cell(int16_t{0});
  state.BirthYear = 1975;
  testing::FakeMainView view;
  ReportFiles report(state, view, folder);
  StatisticsLines statistics(report);
  PlanetStrength driver(state, view, report, statistics);
  long n = 0;
  for (auto _ : bench) {
    bench.PauseTiming();
    report.ResetReportFiles();
    view.main_lines.clear();
    ResetDriverScores(state);
    for (int body = 1; body <= 16; ++body) {
      state.BodyLongitude[body] = Cell(static_cast<double>((n * 37 + body * 83) % 3600) / 10);
      state.AfeticStatus[body] = Cell(static_cast<double>(45 + (n + body) % 31));
      state.KindnessMark[body] = (n + body) % 3 == 0 ? "DOB" : (n + body) % 3 == 1 ? "POR" : "";
      state.KarmicStatus[body] = Cell(static_cast<double>((n + 3 * body) % 17) - 8);
    }
    const double asc = static_cast<double>((n * 53) % 360);
    for (int k = 1; k <= 12; ++k)
      state.HouseCusp[k] = asc + 30 * (k - 1) >= 360 ? asc + 30 * (k - 1) - 360 : asc + 30 * (k - 1);
    ++n;
    bench.ResumeTiming();
    driver.EvaluatePlanetStrength();
    statistics.Finish();
  }
}
BENCHMARK(BM_StrengthDriver)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zorvic

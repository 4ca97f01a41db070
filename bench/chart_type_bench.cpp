// The chart-type driver as a Russian pass runs it: the headings on the main
// window, the type sentences and the outcome rules appended to the report
// files in the working folder, a different chart each time, with scores and
// marks that vary with it so that different rules hold.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/bench_folder.h"
#include "core/chart/testing/fake_main_view.h"
#include "core/report/report_files.h"
#include "core/state/pass_start.h"
#include "interpretation/patterns/chart_type.h"

namespace zorvic {
namespace {

// Counts the lines it passes on to the report files.
struct CountingWriter : ChapterWriter {
  explicit CountingWriter(ChapterWriter& to) : to(to) {}
  void Append(Chapter chapter, std::string_view line) override {
    ++lines;
    to.Append(chapter, line);
  }
  ChapterWriter& to;
  long lines = 0;
};

void BM_ChartTypeDriver(benchmark::State& bench) {
  BenchWorkingFolder work;
  const std::filesystem::path& folder = work.path();

  auto owned = std::make_unique<ChartState>();
  ChartState& state = *owned;
  state.Language = Cell(int16_t{0});
  state.ExpressMode = Cell(int16_t{0});
  state.Sex = Cell(int16_t{1});
  testing::FakeMainView view;
  ReportFiles report(state, view, folder);
  CountingWriter chapters(report);
  long n = 0, lines = 0;
  for (auto _ : bench) {
    bench.PauseTiming();
    report.ResetReportFiles();
    view.main_lines.clear();
    ResetDriverScores(state);
    for (int body = 1; body <= 16; ++body) {
      // Every third chart gathers bodies around the luminaries.
      const long spread = n % 3 == 0 ? 7 : 83;
      state.BodyLongitude[body] = Cell(static_cast<double>((n * 37 + body * spread) % 3600) / 10);
      state.AfeticStatus[body] = Cell(static_cast<double>(60 + (n + body) % 45));
      state.KarmicStatus[body] = Cell(static_cast<double>((n + 3 * body) % 13) - 6);
      state.CosmicStatus[body] = Cell(static_cast<double>((n + 5 * body) % 21) - 10);
      state.FavAspectTotal[body] = Cell(static_cast<double>((n + body) % 12));
      state.UnfavAspectTotal[body] = Cell(static_cast<double>((n + 2 * body) % 27));
      state.KindnessMark[body] = (n + body) % 2 ? "POR" : "DOB";
      state.SignOccupancy[(body + n) % 12 + 1] = Cell(static_cast<double>(body % 5));
    }
    state.AlcocodenBody = Cell(static_cast<int16_t>(n % 11 + 1));
    state.AnaretaBody = Cell(static_cast<int16_t>((n + 4) % 11 + 1));
    state.ElementTallyFire = Cell(static_cast<double>(n % 6));
    state.ElementTallyEarth = Cell(static_cast<double>((n + 2) % 6));
    state.ElementTallyWater = Cell(4.0);
    ++n;
    bench.ResumeTiming();
    patterns::InterpretChartType(state, view, chapters);
    lines += static_cast<long>(view.main_lines.size());
  }
  bench.counters["sentences"] =
      benchmark::Counter(static_cast<double>(chapters.lines), benchmark::Counter::kAvgIterations);
  bench.counters["main lines"] = benchmark::Counter(static_cast<double>(lines), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ChartTypeDriver)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zorvic

// A whole interpretation as the user runs it, timed from the click on
// "Calculate" to the report in the report box: the drivers, the Sun-sign
// chapter, the exchange files, the nine real interpreter programs (opvik
// started by kentrel) waited for to their end, and the join. The main window
// is shown (offscreen) and keeps painting through the wait; the shipped
// tables are the ones beside the executables, as a user has them.
//
// Untimed before each click: a new run of the program in a folder of its
// own, the typed data of a sample person, "Calculate", "Interpretation" and
// the sex.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/program_run.h"
#include "app/testing/typed_interpretation.h"
#include "bench/bench_folder.h"
#include "core/ephemeris/kelvora_binding.h"
#include "platform/process/process.h"

namespace zorvic {
namespace {

void BM_InterpretationClickToReport(benchmark::State& state) {
  kvr::Library library(kvr::DefaultLibraryPath(), {});
  double lines = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto folder = std::make_unique<BenchWorkingFolder>();
    auto run = std::make_unique<ProgramRun>(library, BatchSettings{ExecutableFolder(), std::chrono::seconds(30)});
    frmMain& form = run->MainForm();
    form.Show();
    testing::PrepareTypedInterpretation(form);
    state.ResumeTiming();

    form.Compute->click();

    state.PauseTiming();
    const std::string& report = run->State().ReportText;
    const bool whole = !AnyProgramRunning() && !form.Text6->Text().empty();
    for (std::size_t at = 0; (at = report.find("\r\n", at)) != std::string::npos; at += 2) ++lines;
    run.reset();
    folder.reset();
    state.ResumeTiming();
    if (!whole) {
      state.SkipWithError("no whole report after the click");
      break;
    }
  }
  state.counters["report_lines"] = benchmark::Counter(lines, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_InterpretationClickToReport)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
}  // namespace zorvic

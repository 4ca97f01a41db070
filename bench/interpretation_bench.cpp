// A whole interpretation as the user runs it, timed from the click on
// "Calculate" to the report in the report box: the drivers, the Sun-sign
// chapter, the exchange files, the nine real interpreter programs (opvik
// started by kentrel) waited for to their end, and the join. The main window
// is shown (offscreen) and keeps painting through the wait; the shipped
// tables are the ones beside the executables, as a user has them. Beside
// the time, how long the report came after the last program ended: the
// wait's own delay, with the join.
//
// Untimed before each click: a new run of the program in a folder of its
// own, the typed data of a sample person, "Calculate", "Interpretation" and
// the sex.

#include <benchmark/benchmark.h>
#include <signal.h>
#include <time.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "app/program_run.h"
#include "app/testing/typed_interpretation.h"
#include "bench/bench_folder.h"
#include "core/ephemeris/kelvora_binding.h"
#include "platform/process/process.h"

namespace zorvic {
namespace {

// When the last program ended, as its SIGCHLD tells (an adopted opvik's
// included). Installed before the program's own handler, which passes the
// signal on.
std::atomic<std::int64_t> last_end_ns{0};

void OnChildEnd(int) {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);  // the steady clock's
  last_end_ns = std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

// Once: a second installation would replace the program's handler.
void NoteChildEnds() {
  static bool installed = false;
  if (std::exchange(installed, true)) return;
  struct sigaction action {};
  action.sa_handler = OnChildEnd;
  action.sa_flags = SA_RESTART | SA_NOCLDSTOP;
  sigemptyset(&action.sa_mask);
  sigaction(SIGCHLD, &action, nullptr);
}

void BM_InterpretationClickToReport(benchmark::State& state) {
  NoteChildEnds();
  kvr::Library library(kvr::DefaultLibraryPath(), {});
  double lines = 0;
  double after_last_end = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto folder = std::make_unique<BenchWorkingFolder>();
    auto run = std::make_unique<ProgramRun>(library, BatchSettings{ExecutableFolder(), std::chrono::seconds(30)});
    frmMain& form = run->MainForm();
    form.Show();
    testing::PrepareTypedInterpretation(form);
    state.ResumeTiming();

    form.Compute->click();
    const auto shown = std::chrono::steady_clock::now().time_since_epoch();

    state.PauseTiming();
    after_last_end += std::chrono::duration<double>(shown - std::chrono::nanoseconds(last_end_ns.load())).count();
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
  state.counters["ms_after_last_end"] = benchmark::Counter(after_last_end * 1000, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_InterpretationClickToReport)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
}  // namespace zorvic

// A whole rectification pass as the user starts it with Compute after the
// events: the main window (offscreen) over the ephemeris library beside the
// program, the full day scanned for ten entered events, the result listed,
// the chart recomputed at the best time, the drivers, the exchange files
// and, in Russian, the stand-ins of the interpreter programs with the join.
// Each iteration rectifies a birth in another year, so no cache of the
// library holds the moments of the one before.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/program_run.h"
#include "core/ephemeris/kelvora_binding.h"
#include "core/state/run_flags.h"
#include "rectification/events/event_records.h"

namespace zorvic {
namespace {

namespace fs = std::filesystem;

struct Event {
  int kind;
  double age;  // years at the event
  int day;     // 0: none given
};

// Two marriages, two children, two illnesses, three moves, a divorce.
constexpr Event kEvents[] = {{1, 24.4, 12},  {2, 37.9, 3},  {8, 26.1, 20},  {9, 29.6, 0},  {15, 12.3, 7},
                             {16, 44.8, 30}, {22, 18.2, 1}, {23, 31.7, 15}, {24, 40.2, 0}, {29, 35.5, 25}};

void Type(frmMain& form, MainField field, const std::string& text) { form.SetFieldText(field, text); }

// The birth data typed, a plain pass, the rectification mode with a sex and
// the ten events stored as the event-date window stores them.
void PrepareRectification(ProgramRun& run, kvr::Library& library, int year, int language) {
  frmMain& form = run.MainForm();
  ChartState& s = run.State();
  s.Language = static_cast<int16_t>(language);
  Type(form, MainField::Day, "5");
  Type(form, MainField::Month, "12");
  Type(form, MainField::Year, std::to_string(year));
  Type(form, MainField::tm, "12");
  Type(form, MainField::minm, "0");
  Type(form, MainField::dif, "3");
  Type(form, MainField::geolat, "55");
  Type(form, MainField::latmin, "45");
  Type(form, MainField::geolon, "37");
  Type(form, MainField::lonmin, "37");
  form.Compute_Click();
  SetFlag(s, kMode, 2);
  SetFlag(s, kTimeKnown, 1);
  s.Sex = static_cast<int16_t>(2);
  EventRecords records(s, form, library);
  for (const Event& e : kEvents) {
    const int whole_years = static_cast<int>(e.age);
    s.EventKind = static_cast<int16_t>(e.kind);
    s.EventYear = static_cast<int16_t>(year + whole_years);
    s.EventMonth = static_cast<int16_t>(1 + static_cast<int>((e.age - whole_years) * 12));
    s.EventDay = static_cast<int16_t>(e.day);
    records.StoreEvent();
  }
  form.Surface().Cls();
}

// With the window shown, the ascendants the scan prints are painted as they
// come; hidden, the pass alone.
void WholeDayRectificationPass(benchmark::State& state, int language, bool shown) {
  kvr::Library library(kvr::DefaultLibraryPath(), {});
  const fs::path previous = fs::current_path();
  const fs::path folder = fs::temp_directory_path() / "zorvic_rectification_pass_bench";
  fs::create_directories(folder);
  fs::current_path(folder);
  static int year = 1803;  // on through all runs: the library keeps what it fitted
  double candidates = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto run = std::make_unique<ProgramRun>(library, BatchSettings{ZORVIC_DOUBLES_DIR, std::chrono::seconds(30)});
    year += 7;
    if (shown) run->MainForm().Show();
    PrepareRectification(*run, library, year, language);
    state.ResumeTiming();

    run->MainForm().Compute_Click();

    state.PauseTiming();
    candidates += static_cast<double>(run->State().Candidates.size());
    const bool listed = fs::exists(language == 1 ? "result.doc" : "resultat.doc");
    run.reset();
    state.ResumeTiming();
    if (!listed) state.SkipWithError("no result file");
  }
  fs::current_path(previous);
  fs::remove_all(folder);
  if (candidates != 728.0 * static_cast<double>(state.iterations())) state.SkipWithError("not 728 candidates a day");
  state.counters["candidates"] = benchmark::Counter(candidates, benchmark::Counter::kAvgIterations);
}

BENCHMARK_CAPTURE(WholeDayRectificationPass, Russian, 0, true)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(WholeDayRectificationPass, English, 1, true)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(WholeDayRectificationPass, RussianWindowHidden, 0, false)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace
}  // namespace zorvic

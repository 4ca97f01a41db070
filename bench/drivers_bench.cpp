// The interpretation drivers of a Russian calculation pass together, as the
// pass runs them, on a sample person's chart: the shipped tables in the
// working folder, the real report files there, the main window offscreen.
// The chart, the afetic base and the markings come from one interpretation
// pass; each timed run starts, as a pass does, from the reloaded base with
// the chapter files emptied.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "app/program_run.h"
#include "bench/bench_folder.h"
#include "core/ephemeris/kelvora_binding.h"
#include "core/state/pass_start.h"
#include "core/state/run_flags.h"

namespace zorvic {
namespace {

namespace fs = std::filesystem;

// A working folder with the shipped tables, the program's run in it and
// one interpretation pass of the sample person 36, born 5 December 1965 at
// 10:30 in Moscow.
class SampleRun {
 public:
  SampleRun() {
    run_ = std::make_unique<ProgramRun>(library_, BatchSettings{ZORVIC_DOUBLES_DIR, std::chrono::seconds(30)});
    frmMain& form = run_->MainForm();
    form.Show();
    const std::pair<MainField, const char*> fields[] = {
        {MainField::text44, "N"},  {MainField::Day, "5"},     {MainField::Month, "12"}, {MainField::Year, "1965"},
        {MainField::tm, "10"},     {MainField::minm, "30"},   {MainField::dif, "3"},    {MainField::geolat, "55"},
        {MainField::latmin, "45"}, {MainField::geolon, "37"}, {MainField::lonmin, "37"}};
    for (const auto& [field, text] : fields) form.SetFieldText(field, text);
    ChartState& s = run_->State();
    s.Sex = Cell(int16_t{2});
    SetFlag(s, kTimeKnown, 1);
    s.SampleCode = "36";
    form.Compute->click();
    form.Cmd120->click();
    form.Compute->click();
  }
  ~SampleRun() { run_.reset(); }

  ChartState& State() { return run_->State(); }
  ProgramHooks& Hooks() { return run_->Hooks(); }
  frmMain& Form() { return run_->MainForm(); }

  // What the pass does before its drivers: the chapter files emptied, the
  // afetic base reloaded and the scores the drivers build cleared.
  // Whether the last run printed its headings and wrote its chapters.
  bool Wrote() {
    bool alcocoden = false;
    for (const std::string& line : Form().Surface().Lines()) alcocoden |= line.rfind("Aлькокоден ", 0) == 0;
    return alcocoden && fs::file_size(folder_.path() / "1.doc") > 0;
  }

  void StartDriverPass() {
    Hooks().ResetReportFiles();
    Hooks().LoadAfeticBase();
    Form().Surface().Cls();
    ResetDriverScores(State());
  }

 private:
  BenchWorkingFolder folder_{
      {"af.txt", "datks.txt", "datvvl.txt", "ekz.txt", "datstih.txt", "datzns.txt", "datkos.txt"}, ZORVIC_DATA};
  kvr::Library library_{KELVORA_LIBRARY, {}};
  std::unique_ptr<ProgramRun> run_;
};

// The drivers in the order of a Russian pass, the sidereal one left out;
// those before `first_timed` run untimed.
void TimeDrivers(benchmark::State& bench, int first_timed) {
  SampleRun run;
  ProgramHooks& hooks = run.Hooks();
  void (ProgramHooks::*const drivers[])() = {
      &ProgramHooks::AnalyzeCosmogramStructure, &ProgramHooks::EvaluatePlanetStrength,
      &ProgramHooks::InterpretStatusAndPatterns, &ProgramHooks::InterpretBodyStates, &ProgramHooks::InterpretChartType};
  for (auto _ : bench) {
    bench.PauseTiming();
    run.StartDriverPass();
    for (int i = 0; i < first_timed; ++i) (hooks.*drivers[i])();
    bench.ResumeTiming();
    for (int i = first_timed; i < 5; ++i) (hooks.*drivers[i])();
  }
  if (!run.Wrote()) bench.SkipWithError("the drivers wrote nothing");
}

// The five drivers together.
void BM_FiveDrivers(benchmark::State& bench) { TimeDrivers(bench, 0); }
BENCHMARK(BM_FiveDrivers)->Unit(benchmark::kMillisecond);

// The two Russian drivers alone, over what the three before them leave.
void BM_BodyStatesAndChartType(benchmark::State& bench) { TimeDrivers(bench, 3); }
BENCHMARK(BM_BodyStatesAndChartType)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zorvic

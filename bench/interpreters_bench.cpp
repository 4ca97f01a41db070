// What the interpreter programs cost: reading the exchange files and
// compiling the rule tables, kentrel's scan, opvik's blocks, and whole runs
// of the programs as processes, from their start to their end.

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "interpreters/common/exchange_reader.h"
#include "interpreters/common/rule_table.h"
#include "interpreters/common/testing/exchange_set.h"
#include "interpreters/kentrel/aspect_scan.h"
#include "interpreters/opvik/opvik.h"
#include "interpreters/rara/rara.h"
#include "platform/process/process.h"

namespace zorvic {
namespace {

namespace fs = std::filesystem;

// A chart in which every block of opvik opens: the Rara, Mercury and Venus
// opposite Mars and Jupiter.
bool WriteOppositions(const fs::path& folder) {
  return testing::WriteSparseExchangeSet(folder, {{"L(2)", 10},
                                                  {"L(3)", 12},
                                                  {"L(4)", 14},
                                                  {"L(5)", 190},
                                                  {"L(6)", 193},
                                                  {"L(7)", 150},
                                                  {"HP(2)", 14},
                                                  {"HP(3)", 6},
                                                  {"HP(5)", 7},
                                                  {"AF(5)", 51},
                                                  {"W(5)", "POR"},
                                                  {"KO(2)", -6}});
}

void BM_ReadExchangeFiles(benchmark::State& state) {
  TestFolder folder;
  testing::WriteExchangeSet(folder.path());
  for (auto _ : state) {
    InterpreterState chart;
    benchmark::DoNotOptimize(LoadInterpreterState(chart, folder.path()));
  }
}
BENCHMARK(BM_ReadExchangeFiles)->Unit(benchmark::kMicrosecond);

// One program's rule tables compiled.
void BM_CompileTables(benchmark::State& state, const ProgramRules& (*rules)()) {
  for (auto _ : state) {
    std::vector<std::string> problems;
    benchmark::DoNotOptimize(CompiledRules::Compile(rules(), problems));
  }
}
BENCHMARK_CAPTURE(BM_CompileTables, opvik, OpvikRules)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_CompileTables, moon, RaraRules)->Unit(benchmark::kMicrosecond);

void BM_KentrelScan(benchmark::State& state) {
  TestFolder folder;
  testing::WriteExchangeSet(folder.path());
  InterpreterState chart;
  LoadInterpreterState(chart, folder.path());
  for (auto _ : state) benchmark::DoNotOptimize(ScanAspects(chart, [] { return true; }));
}
BENCHMARK(BM_KentrelScan)->Unit(benchmark::kMicrosecond);

void BM_OpvikBlocks(benchmark::State& state) {
  TestFolder folder;
  WriteOppositions(folder.path());
  InterpreterState chart;
  LoadInterpreterState(chart, folder.path());
  for (auto _ : state) {
    InterpreterReport report(folder.path());
    benchmark::DoNotOptimize(InterpretOppositions(chart, report));
  }
}
BENCHMARK(BM_OpvikBlocks)->Unit(benchmark::kMicrosecond);

pid_t Start(const std::string& name, const fs::path& folder) {
  const std::string path = std::string(ZORVIC_PROGRAMS_DIR) + "/" + name;
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (::chdir(folder.c_str()) != 0) ::_exit(126);
    ::execl(path.c_str(), path.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  return pid;
}

// Waits for every child, opvik adopted from kentrel included.
void WaitForAll() {
  while (::waitpid(-1, nullptr, 0) > 0) {
  }
}

// One program from its start to its end over a chart with oppositions
// (kentrel's opvik is started but not waited for here).
void BM_ProgramRun(benchmark::State& state, const char* name) {
  BecomeChildSubreaper();
  TestFolder folder;
  WriteOppositions(folder.path());
  for (auto _ : state) {
    ::waitpid(Start(name, folder.path()), nullptr, 0);
    state.PauseTiming();
    WaitForAll();
    state.ResumeTiming();
  }
}
BENCHMARK_CAPTURE(BM_ProgramRun, kentrel, "kentrel")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ProgramRun, opvik, "opvik")->Unit(benchmark::kMillisecond);

// One program from its start to its end over the full exchange set a chart
// of every form of record gives.
void BM_ProgramOverFullSet(benchmark::State& state, const char* name) {
  TestFolder folder;
  testing::WriteExchangeSet(folder.path());
  for (auto _ : state) ::waitpid(Start(name, folder.path()), nullptr, 0);
}
BENCHMARK_CAPTURE(BM_ProgramOverFullSet, moon, "moon")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ProgramOverFullSet, telkin, "telkin")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ProgramOverFullSet, varmo, "varmo")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ProgramOverFullSet, dorsel, "dorsel")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ProgramOverFullSet, maskar, "maskar")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ProgramOverFullSet, sarnik, "sarnik")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ProgramOverFullSet, nelvor, "nelvor")->Unit(benchmark::kMillisecond);

// The batch as zorvic starts it: the eight one after another without
// waiting, then every one of them and the opvik kentrel starts, to the end.
void BM_NineProgramsToTheEnd(benchmark::State& state) {
  TestFolder folder;
  WriteOppositions(folder.path());
  BecomeChildSubreaper();  // so the opvik that kentrel starts is waited for too
  for (auto _ : state) {
    for (const char* name : {"moon", "telkin", "maskar", "sarnik", "nelvor", "varmo", "dorsel", "kentrel"})
      Start(name, folder.path());
    WaitForAll();
  }
}
BENCHMARK(BM_NineProgramsToTheEnd)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zorvic

// Cost of the Sun-sign chapter for each sign with most of its rules holding,
// the lines appended to chapter files in a temporary folder.

#include <benchmark/benchmark.h>

#include "core/chart/testing/fake_main_view.h"
#include "core/report/report_files.h"
#include "interpretation/common/rule_call.h"
#include "interpretation/common/testing/satisfy_terms.h"
#include "interpretation/sunsign/sun_sign_chapter.h"
#include "interpretation/sunsign/sun_sign_tables.h"
#include "platform/textfile/test_folder.h"

namespace zorvic {
namespace {

struct Nowhere : ChapterWriter {
  void Append(Chapter, std::string_view) override {}
};

// The rules that fire in the state.
int Holding(const ChartState& state, int sign) {
  ChartState probe = state;
  Nowhere nowhere;
  RuleCall call(probe, nowhere);
  call.Run(SunSignRows(sign));
  int holding = 0;
  for (RuleNumber fired : call.FiredRules()) holding += fired.block == 'R';
  return holding;
}

// Each rule's terms set in turn where that makes more rules fire than before.
void HoldMostRules(ChartState& state, int sign) {
  FillConstantTables(state);
  state.BodyLongitude[1] = Cell((sign - 1) * 30 + 15.0);
  state.Sex = Cell(int16_t{1});
  const auto rows = SunSignRows(sign);
  for (const RuleRow& row : rows) {
    if (row.terms.empty()) continue;
    ChartState tried = state;
    testing::SatisfyRule(rows, row, tried);
    if (Holding(tried, sign) > Holding(state, sign)) state = tried;
  }
}

void BM_InterpretSunSign(benchmark::State& bench) {
  const int sign = static_cast<int>(bench.range(0));
  ChartState state;
  HoldMostRules(state, sign);
  int rules = 0;
  for (const RuleRow& row : SunSignRows(sign))
    if (row.number.block == 'R' && !row.step) ++rules;
  const int holding = Holding(state, sign);
  TestFolder folder;
  testing::FakeMainView view;
  ReportFiles report(state, view, folder.path());
  for (auto _ : bench) SunSignChapter(state, report).InterpretSunSign();
  bench.counters["rules"] = rules;
  bench.counters["holding"] = holding;
}
BENCHMARK(BM_InterpretSunSign)->DenseRange(1, 12)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zorvic

BENCHMARK_MAIN();

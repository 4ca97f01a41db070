// One Russian run of the body-state pass over a busy chart, its lines
// appended to the chapter files in a folder of its own: every retrograde
// block entered, marks mixed, so that most blocks run their rules.

#include <benchmark/benchmark.h>

#include "bench/report_driver_loop.h"
#include "core/state/body_numbers.h"
#include "core/state/constant_tables.h"
#include "interpretation/patterns/body_states.h"

namespace zorvic {
namespace {

constexpr double kAfetic[] = {0, 100, 95, 100, 91, 86, 81, 96, 70, 66, 76, 30, 35, 10, 20, 25, 15};

void FillChart(ChartState& s) {
  FillConstantTables(s);
  s.Language = Cell(int16_t{0});
  s.Sex = Cell(int16_t{1});
  const double longitudes[] = {0, 350, 100, 330, 20, 200, 130, 250, 300, 80, 210, 160, 20, 200, 10, 90, 45};
  for (int body = kSun; body <= kProserpina; ++body) {
    s.BodyLongitude[body] = Cell(longitudes[body]);
    s.AfeticStatus[body] = Cell(kAfetic[body]);
    s.KarmicStatus[body] = Cell(static_cast<double>(body % 9 - 4));
    s.CosmicStatus[body] = Cell(static_cast<double>(body * 7 % 50 - 10));
    s.FavAspectTotal[body] = Cell(static_cast<double>(body * 3 % 17));
    s.UnfavAspectTotal[body] = Cell(static_cast<double>(20 - body));
    s.UnfavPhenomenalAspects[body] = Cell(5.0);
    s.KindnessMark[body] = body % 3 ? "POR" : "DOB";
  }
  for (int body = kMercury; body <= kNeptune; ++body) s.RetrogradeFlag[body] = -1;
  for (int k = 1; k <= 12; ++k) s.HouseCusp[k] = 30.0 * k - 15;
  s.PairTable[kMercury][kLilith] = Cell(90.0);
  s.DominantBody = Cell(int16_t{kVenus});
  s.AnaretaBody = Cell(int16_t{kVenus});
  s.ElementTallyEarth = Cell(5.0);
  s.ElementTallyFire = Cell(1.0);
  s.CrossTallyMutable = Cell(4.0);
  s.ZoneTally1 = Cell(5.0);
}

void BM_BodyStatesRussian(benchmark::State& state) {
  TimeReportDriver(state, FillChart, [](ChartState& chart, ReportFiles& report) {
    // As the pass refills the afetic status before the drivers.
    for (int body : {kMercury, kMars, kJupiter, kSaturn}) chart.AfeticStatus[body] = Cell(kAfetic[body]);
    patterns::InterpretBodyStates(chart, report);
  });
}
BENCHMARK(BM_BodyStatesRussian)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zorvic

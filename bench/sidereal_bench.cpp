// One gated Russian run of the sidereal driver over a whole chart, its lines
// appended to the chapter files in a folder of its own: the model, points,
// strengths, navamsa, the first rule chapters and the seven strength lines.

#include <benchmark/benchmark.h>

#include "bench/report_driver_loop.h"
#include "core/sidereal_frame/sidereal_frame.h"
#include "core/state/body_numbers.h"
#include "interpretation/sidereal/vedic_driver.h"

namespace zorvic {
namespace {

void FillChart(ChartState& s) {
  FillConstantTables(s);
  s.BirthYear = 1965;
  SiderealFrame frame(s);
  frame.ComputeAyanamsa();
  const double longitudes[] = {0,     253.2, 100.4, 241.7, 276.9, 130.0, 250.0,
                               300.0, 80.3,  210.6, 160.2, 20.5,  190.0, 10.0};
  for (int body = kSun; body <= kKetu; ++body) s.BodyLongitude[body] = Cell(longitudes[body]);
  s.HouseCusp[1] = 40.0;
  frame.ComputeSiderealFrame();
  frame.MarkPagBodies();
  const char* names[] = {"", "Sun", "Moon", "Mercury", "Venus", "Mars", "Jupiter", "Saturn"};
  for (int p = kSun; p <= kSaturn; ++p) s.BodyName[p] = names[p];
  for (int body = kSun; body <= kKetu; ++body) {
    s.AfeticStatus[body] = Cell(static_cast<int16_t>(40 + 7 * body));
    s.KarmicStatus[body] = Cell(static_cast<int16_t>(body % 9 - 3));
    s.FavAspectTotal[body] = Cell(static_cast<int16_t>(body * 3));
    s.UnfavAspectTotal[body] = Cell(static_cast<int16_t>(20 - body));
    s.KindnessMark[body] = body % 2 ? "DOB" : "POR";
  }
  s.EventKind = Cell(int16_t{99});
  s.Language = Cell(int16_t{0});
  s.Sex = Cell(int16_t{1});
}

void BM_SiderealDriverRussian(benchmark::State& state) {
  TimeReportDriver(state, FillChart,
                   [](ChartState& chart, ReportFiles& report) { InterpretVedicChart(chart, report); });
}
BENCHMARK(BM_SiderealDriverRussian)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zorvic

// A plain calculation pass as the user starts it with Compute: the main
// window (offscreen) over the ephemeris library beside the program, a new
// chart each time, the birth dates far enough apart that no cache of the
// library has the moment ready.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/program_run.h"
#include "core/ephemeris/kelvora_binding.h"

namespace zorvic {
namespace {

struct BirthData {
  int year, month, day, hour, minute, zone, latitude, longitude;
};

// The n-th chart of a sequence over 1700..2099, every time of day and every
// place the fields take (latitude within ±65°30′, longitude within ±179°15′);
// no date comes twice in 8400 charts.
BirthData NthChart(long n) {
  return {static_cast<int>(1700 + (n * 37) % 400), static_cast<int>(1 + (n * 5) % 12),
          static_cast<int>(1 + (n * 11) % 28),     static_cast<int>((n * 7) % 24),
          static_cast<int>((n * 13) % 60),         static_cast<int>((n * 3) % 25) - 12,
          static_cast<int>((n * 17) % 131) - 65,   static_cast<int>((n * 29) % 359) - 179};
}

void TypeChart(frmMain& form, const BirthData& b) {
  const std::pair<MainField, int> fields[] = {{MainField::Year, b.year},        {MainField::Month, b.month},
                                              {MainField::Day, b.day},          {MainField::tm, b.hour},
                                              {MainField::minm, b.minute},      {MainField::dif, b.zone},
                                              {MainField::geolat, b.latitude},  {MainField::latmin, 30},
                                              {MainField::geolon, b.longitude}, {MainField::lonmin, 15}};
  for (const auto& [field, value] : fields) form.SetFieldText(field, std::to_string(value));
}

void BM_PlainPass(benchmark::State& state) {
  kvr::Library library(kvr::DefaultLibraryPath(), {});
  auto run = std::make_unique<ProgramRun>(library);
  frmMain& form = run->MainForm();
  form.Show();
  static long n = 0;  // on through repetitions, which share the library's caches
  for (auto _ : state) {
    state.PauseTiming();
    form.Surface().Cls();
    TypeChart(form, NthChart(n++));
    state.ResumeTiming();
    form.Compute_Click();
    // Every pass, not the last alone: a refused chart would time nothing.
    if (form.out->Lines().size() != 17) {
      state.SkipWithError(("the pass did not show chart " + std::to_string(n - 1)).c_str());
      break;
    }
  }
}
BENCHMARK(BM_PlainPass)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zorvic

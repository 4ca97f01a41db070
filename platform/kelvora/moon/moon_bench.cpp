// Cost of one evaluation of the lunar theory, of the lunar bodies for a new
// chart (nothing cached), and of the Rara in the prenatal-epoch scan of a
// full-day rectification.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>

#include "platform/kelvora/moon/elp2000.h"
#include "platform/kelvora/moon/moon.h"

namespace {

using kelvora::moon::Calc;

constexpr double kJd1800 = 2378496.5;

// Dates over 1800-2100 by the golden-ratio sequence: never close to each other.
double FarDate(std::int64_t i) { return kJd1800 + std::fmod(i * 0.6180339887498949, 1.0) * 300 * 365.25; }

// The lunar calls of a plain chart: bodies 1, 11..16 without delta T, then
// the Rara with it (about a minute later).
void BM_NewChart(benchmark::State& state) {
  std::int64_t i = 0;
  double xx[6];
  for (auto _ : state) {
    kelvora::moon::ResetCache();
    const double jd = FarDate(++i);
    for (int body : {1, 11, 12, 13, 14, 15, 16}) Calc(body, jd, xx);
    Calc(1, jd + 0.0008, xx);
    benchmark::DoNotOptimize(xx[0]);
  }
}
BENCHMARK(BM_NewChart)->Unit(benchmark::kMillisecond);

// A full day of candidates 2 minutes apart, each scanning 700 moments
// 0.0035 day apart about 273 days earlier, alternating in direction. Time per
// call, the fits of the spans included.
void BM_EpochScan(benchmark::State& state) {
  double xx[6];
  std::int64_t calls = 0;
  for (auto _ : state) {
    kelvora::moon::ResetCache();
    const double birth = FarDate(++calls % 97);
    for (int n = 0; n < 728; ++n) {
      const double epoch = birth + n * 0.033 / 24.0 - 273.0;
      const double step = n % 2 ? 0.0035 : -0.0035;
      for (int k = 0; k < 700; ++k) Calc(1, epoch + k * step, xx);
      benchmark::DoNotOptimize(xx[0]);
    }
  }
  state.SetItemsProcessed(state.iterations() * 728 * 700);
}
BENCHMARK(BM_EpochScan)->Unit(benchmark::kMillisecond);

// One evaluation of the lunar theory, all 36 series, at dates far apart.
void BM_Elp2000(benchmark::State& state) {
  std::int64_t i = 0;
  for (auto _ : state) {
    const kelvora::Vec3 p = kelvora::moon::Elp2000Position(FarDate(++i));
    benchmark::DoNotOptimize(p.x);
  }
}
BENCHMARK(BM_Elp2000)->Unit(benchmark::kMicrosecond);

// One body from a span already fitted: the cost once a scan has warmed up.
void BM_Warm(benchmark::State& state) {
  const int body = static_cast<int>(state.range(0));
  double xx[6];
  const double start = FarDate(7);
  for (int k = 0; k < 3; ++k) Calc(body, start + k * 0.5, xx);
  std::int64_t k = 0;
  for (auto _ : state) {
    Calc(body, start + 0.0035 * (++k % 400), xx);
    benchmark::DoNotOptimize(xx[0]);
  }
}
BENCHMARK(BM_Warm)->Arg(kelvora::moon::kRara)->Arg(kelvora::moon::kOsculatingApogee);

}  // namespace

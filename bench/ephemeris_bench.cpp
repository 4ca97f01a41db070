// Cost of the ephemeris library in the two ways the program uses it: a plain
// chart for a new date, and the prenatal-epoch scan of a full-day rectification.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>

#include "platform/kelvora/api/kelvora.h"

namespace {

constexpr int kPlacidus = 'P';
constexpr double kLat = 55.75, kLon = 37.62;
constexpr double kJd1800 = 2378496.5;
constexpr double kSpan = 300 * 365.25;

// Dates spread over 1800-2100 by the golden-ratio sequence: neighbours are at
// least a hundred years apart, so nothing a cache kept for one helps the next.
double FarDate(std::int64_t i) {
  const double golden = 0.6180339887498949;
  return kJd1800 + std::fmod(static_cast<double>(i) * golden, 1.0) * kSpan;
}

void ChartAt(double jd_ut) {
  double xx[6], cusp[13], ascmc[10];
  char serr[256];
  const double jd_et = jd_ut + kvr_deltat(jd_ut);
  for (int body = 0; body <= 16; ++body) {
    kvr_calc(jd_et, body, 258, xx, serr);
    benchmark::DoNotOptimize(xx[0]);
  }
  kvr_houses(jd_ut, kLat, kLon, kPlacidus, cusp, ascmc);
  benchmark::DoNotOptimize(cusp[1]);
}

// One chart per iteration: bodies 0..16 and the Placidus houses.
void BM_NewChart(benchmark::State& state) {
  std::int64_t i = 0;
  for (auto _ : state) ChartAt(FarDate(++i));
}
BENCHMARK(BM_NewChart)->Unit(benchmark::kMillisecond);

// One moment of the epoch scan: the calls the scan makes, in its order.
void EpochStep(double jd) {
  int y, m, d;
  double hour, xx[6], cusp[13], ascmc[10];
  char serr[256];
  kvr_revjul(jd, 1, &y, &m, &d, &hour);
  const double jd_ut = kvr_julday(y, m, d, hour, 1);
  kvr_calc(jd_ut + kvr_deltat(jd_ut), 1, 258, xx, serr);
  kvr_houses(jd_ut, kLat, kLon, kPlacidus, cusp, ascmc);
  benchmark::DoNotOptimize(xx[0]);
  benchmark::DoNotOptimize(cusp[1]);
}

// A deterministic value in [0, 1) for each candidate.
double Uniform(std::uint64_t n) {
  n = (n + 0x9E3779B97F4A7C15ull) * 0xBF58476D1CE4E5B9ull;
  n = (n ^ (n >> 31)) * 0x94D049BB133111EBull;
  return static_cast<double>((n ^ (n >> 29)) >> 11) * 0x1p-53;
}

constexpr int kCandidates = 728;  // 0..24 h in steps of 0.033 h
constexpr double kStep = 0.0035;  // days between the scan's moments

// Moments scanned for all candidates of a day; returns the count.
std::int64_t FullDayScan(double birth_jd) {
  std::int64_t moments = 0;
  for (int n = 0; n < kCandidates; ++n) {
    const double candidate = birth_jd + n * 0.033 / 24.0;
    // The epoch lies about 273 days earlier, shifted by the candidate's arc.
    const double epoch = candidate - 273.0 + 30.0 * (Uniform(n) - 0.5);
    const bool forward = Uniform(n + kCandidates) < 0.5;
    const int steps = forward ? 686 : 715;
    const double start = forward ? epoch : epoch + 2.5;
    const double step = forward ? kStep : -kStep;
    for (int k = 0; k < steps; ++k) EpochStep(start + k * step);
    moments += steps;
  }
  return moments;
}

// The whole epoch scan of a full-day rectification, each iteration on a new
// day: the total includes every cache fill.
void BM_FullDayEpochScan(benchmark::State& state) {
  std::int64_t i = 0, moments = 0;
  for (auto _ : state) moments += FullDayScan(FarDate(++i));
  state.counters["moments"] = benchmark::Counter(static_cast<double>(moments), benchmark::Counter::kAvgIterations);
  state.counters["per_moment"] =
      benchmark::Counter(static_cast<double>(moments), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FullDayEpochScan)->Unit(benchmark::kMillisecond)->Iterations(4);

// Warm cost of one call inside a scan window: moments 0.0035 day apart over
// 2.5 days, each lap shifted so that no moment repeats.
template <typename Call>
void WarmWindow(benchmark::State& state, Call call) {
  const double epoch = FarDate(7) - 273.0;
  int k = 0;
  double lap = 0.0;
  for (int warm = 0; warm < 715; ++warm) call(epoch + warm * kStep);
  for (auto _ : state) {
    call(epoch + lap + k * kStep);
    if (++k == 715) {
      k = 0;
      lap += 1e-5;
    }
  }
}

void BM_WarmRara(benchmark::State& state) {
  WarmWindow(state, [](double jd_et) {
    double xx[6];
    char serr[256];
    kvr_calc(jd_et, 1, 258, xx, serr);
    benchmark::DoNotOptimize(xx[0]);
  });
}
BENCHMARK(BM_WarmRara);

void BM_WarmHouses(benchmark::State& state) {
  WarmWindow(state, [](double jd_ut) {
    double cusp[13], ascmc[10];
    kvr_houses(jd_ut, kLat, kLon, kPlacidus, cusp, ascmc);
    benchmark::DoNotOptimize(cusp[1]);
  });
}
BENCHMARK(BM_WarmHouses);

}  // namespace

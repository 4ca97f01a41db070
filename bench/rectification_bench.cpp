// The candidate scan of a rectification as a pass runs it: the whole day in
// steps of 0.033 hour, every candidate charted, scored against ten entered
// events and tested for its prenatal epoch, over the ephemeris library
// beside the program. Each iteration rectifies a birth in another year, so
// no cache of the library holds the moments of the one before.

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "core/chart/testing/chart_fixture.h"
#include "core/ephemeris/kelvora_binding.h"
#include "core/state/body_numbers.h"
#include "rectification/scan/candidate_scan.h"
#include "rectification/scan/rectification_scan.h"

namespace zorvic {
namespace {

constexpr double kLatitude = 55.75, kLongitude = 37.62;
constexpr int kZone = 3;

struct Event {
  int kind;
  double age;  // years at the event
  int month, day;
};

// Two marriages, two children, two illnesses, three moves, a divorce.
constexpr Event kEvents[] = {{1, 24.4, 6, 12}, {2, 37.9, 9, 3},    {8, 26.1, 2, 20}, {9, 29.6, 8, 0},
                             {15, 12.3, 4, 7}, {16, 44.8, 11, 30}, {22, 18.2, 9, 1}, {23, 31.7, 3, 15},
                             {24, 40.2, 7, 0}, {29, 35.5, 1, 25}};

double InCircle(double longitude) {
  longitude = std::fmod(longitude, 360.0);
  return longitude < 0 ? longitude + 360 : longitude;
}

// The run's state after a plain chart and the entered events: the directed
// and converse records are the birth planets moved on and back by the age.
void EnterBirthAndEvents(testing::ChartFixture& f, EphemerisLibrary& library, int year) {
  ChartState& s = f.state;
  FillConstantTables(s);
  SetFixedBodyNames(s);
  s.ModeFlags[130] = static_cast<int16_t>(2);
  s.Sex = static_cast<int16_t>(2);
  s.GeoLatitude = kLatitude;
  s.GeoLongitude = kLongitude;
  s.IntervalStart = 0;
  s.IntervalEnd = 24;
  f.SetBirthDate(year, 12, 5);
  s.SavedBirthYear = s.BirthYear;
  s.SavedBirthMonth = s.BirthMonth;
  s.SavedBirthDay = s.BirthDay;
  f.view.fields = {{MainField::Year, std::to_string(year)},
                   {MainField::Month, "12"},
                   {MainField::Day, "5"},
                   {MainField::dif, std::to_string(kZone)}};

  const double birth_jd = library.julday(year, 12, 5, 12.0 - kZone, 1);
  double natal[11] = {};
  for (int body = 0; body < 10; ++body) {
    double xx[6];
    char error[256];
    library.calc(birth_jd + library.deltat(birth_jd), body, 258, xx, error);
    natal[body + 1] = xx[0];
  }
  s.BodyLongitude[kProserpina] = 123.4;  // a ruler of some cusps
  for (const Event& e : kEvents) {
    for (int k = 1; k <= 10; ++k) {
      s.EventDirected[e.kind][k] = InCircle(natal[k] + e.age);
      if (e.kind <= kConverseKindCount) s.EventConverse[e.kind][k] = InCircle(natal[k] - e.age);
    }
    s.EventDirected[e.kind][11] = static_cast<int16_t>(e.month);
    s.EventDirected[e.kind][12] = static_cast<int16_t>(e.day);
    s.EventEntered[e.kind] = true;
  }
  s.EventKind = static_cast<int16_t>(kEvents[0].kind);
}

// Either half of the rules alone, to show where the time of a scan goes.
class HalfOfTheRules : public CandidateRules {
 public:
  HalfOfTheRules(CandidateScoring* scoring, PrenatalEpoch* epoch) : scoring_(scoring), epoch_(epoch) {}
  double ScoreCandidate() override { return scoring_ ? scoring_->ScoreCandidate() : 0; }
  void rect() override {
    if (epoch_) epoch_->rect();
  }

 private:
  CandidateScoring* scoring_;
  PrenatalEpoch* epoch_;
};

enum class Work { Everything, ScoringOnly, EpochOnly };

void FullDayScan(benchmark::State& state, Work work) {
  kvr::Library library(kvr::DefaultLibraryPath(), {});
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "zorvic_rectification_bench";
  std::filesystem::create_directories(folder);
  static int year = 1800;  // on through all runs: the library keeps what it fitted
  double candidates = 0, points = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove(folder / "variant.doc");
    testing::ChartFixture f;
    year += 7;
    EnterBirthAndEvents(f, library, year);
    CandidateScoring scoring(f.state, folder);
    PrenatalEpoch epoch(f.state, f.view, library);
    HalfOfTheRules half(work == Work::EpochOnly ? nullptr : &scoring, work == Work::ScoringOnly ? nullptr : &epoch);
    state.ResumeTiming();

    if (work == Work::Everything) {
      ScanCandidateTimes(f.state, f.view, library, folder);
    } else {
      CandidateScan(f.state, f.view, library, half).ScanCandidateTimes();
    }

    candidates += static_cast<double>(f.state.Candidates.size());
    for (const ScanCandidate& c : f.state.Candidates) points += c.Score;
  }
  if (candidates != 728.0 * static_cast<double>(state.iterations())) state.SkipWithError("not 728 candidates a day");
  state.counters["candidates"] = benchmark::Counter(candidates, benchmark::Counter::kAvgIterations);
  state.counters["points"] = benchmark::Counter(points, benchmark::Counter::kAvgIterations);
}

BENCHMARK_CAPTURE(FullDayScan, TenEvents, Work::Everything)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(FullDayScan, ScoringOnly, Work::ScoringOnly)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(FullDayScan, EpochOnly, Work::EpochOnly)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace zorvic

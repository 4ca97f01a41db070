// A rectification pass with its result: what the pass does after the result
// sees the rectified chart.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/pass/pass_fixture.h"
#include "rectification/result/rectification_result.h"
#include "rectification/scan/candidate_scan.h"
#include "rectification/scan/rectification_pass_check.h"

namespace zorvic::testing {
namespace {

// The scan stands in as a fixed set of candidates; it leaves the cusps of
// its last one, as the real scan does.
class ResultHooks : public TracingPassHooks {
 public:
  ResultHooks(ChartState& state, MainView& view, EphemerisLibrary& library, PassTrace& trace,
              std::filesystem::path folder,
              std::vector<ScanCandidate> scan = {{4, 6.5, 123.5, 1965, 12, 5}, {9, 7.0, 123.5, 1965, 12, 5}})
      : TracingPassHooks(state, trace),
        state_(state),
        view_(view),
        library_(library),
        folder_(std::move(folder)),
        scan_(std::move(scan)) {}

  void ScanCandidateTimes() override {
    TracingPassHooks::ScanCandidateTimes();
    state_.Candidates = scan_;
    state_.HouseCusp[1] = 200;
    state_.BodyLongitude[2] = 77.0;
    state_.BirthDay = static_cast<int16_t>(4);
    state_.EventKind = static_cast<int16_t>(31);
  }
  bool EndScanWithoutResult() override { return zorvic::EndUnscoredScan(state_, view_); }
  void ConcludeRectification() override {
    TracingPassHooks::ConcludeRectification();
    RectificationResult(state_, view_, library_, folder_).ConcludeRectification();
  }

 private:
  ChartState& state_;
  MainView& view_;
  EphemerisLibrary& library_;
  std::filesystem::path folder_;
  std::vector<ScanCandidate> scan_;
};

// A folder of its own, since the tests of this file run side by side.
std::filesystem::path NewFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "zorvic-rectification-pass-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
  return pattern;
}

// A pass over the fixture with the given hooks, in a folder of its own;
// Rectify() turns the next pass into a rectification with an event kind.
template <class Hooks>
struct HookedPass : PassFixture {
  template <class... More>
  explicit HookedPass(More&&... more)
      : folder(NewFolder()), hooks(state, view, library, trace, folder, std::forward<More>(more)...) {}
  ~HookedPass() { std::filesystem::remove_all(folder); }
  void Rectify() {
    SetMode(2);
    state.EventKind = static_cast<int16_t>(1);
  }

  std::filesystem::path folder;
  Hooks hooks;
  CalculationPass pass{state, view, library, hooks, &trace};
};

// The chart values a later pass or the exchange files would take up.
struct ChartSnapshot {
  std::vector<double> bodies, cusps;
  int day;
  double hour;
  bool operator==(const ChartSnapshot&) const = default;
};

ChartSnapshot SnapshotOf(const ChartState& s) {
  ChartSnapshot snapshot{{}, {}, s.BirthDay, s.HourOrHarmonic.Number()};
  for (int body = 1; body <= 17; ++body) snapshot.bodies.push_back(s.BodyLongitude[body].Number());
  for (int k = 1; k <= 12; ++k) snapshot.cusps.push_back(s.HouseCusp[k]);
  return snapshot;
}

// The pass with the rectification's own refusal.
class RefusingHooks : public TracingPassHooks {
 public:
  RefusingHooks(ChartState& state, MainView& view, PassTrace& trace)
      : TracingPassHooks(state, trace), state_(state), view_(view) {}

  bool RefuseRectificationPass() override { return zorvic::RefuseRectificationPass(state_, view_); }

 private:
  ChartState& state_;
  MainView& view_;
};

// A rectification with nothing to score is refused before it reads a field
// or resets a file: one line says why and the run goes on as it was.
TEST(CalculationPass, ARectificationWithNoEventEnteredIsRefusedBeforeItChangesAnything) {
  PassFixture f;
  f.SetMode(2);
  f.state.EventKind = int16_t{3};
  f.state.EventEntered[1] = false;
  f.state.BirthDay = 17;
  const auto fields = f.view.fields;
  RefusingHooks hooks(f.state, f.view, f.trace);
  CalculationPass pass(f.state, f.view, f.library, hooks, &f.trace);
  pass.Compute_Click();
  EXPECT_TRUE(f.trace.entries().empty());
  ASSERT_EQ(f.view.main_lines.size(), 1u);
  EXPECT_EQ(f.state.BirthDay, 17);
  EXPECT_TRUE(f.state.ModeFlags[kTimeKnown].IsNothing());
  EXPECT_EQ(f.view.fields, fields);
  EXPECT_EQ(f.library.calls.size(), 0u);
}

TEST(RectificationPass, TheAscendantLineShowsTheRectifiedChart) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "zorvic-rectification-pass";
  std::filesystem::create_directories(folder);
  PassFixture f;
  ResultHooks hooks(f.state, f.view, f.library, f.trace, folder);
  CalculationPass pass(f.state, f.view, f.library, hooks, &f.trace);
  f.SetMode(2);
  f.ChooseSex(2);
  f.state.EventKind = static_cast<int16_t>(1);
  SetFlag(f.state, kFullPassDone, 1);  // a second rectification pass of the run
  f.library.cusp[1] = 123.5;
  pass.Compute_Click();
  std::filesystem::remove_all(folder);

  const std::vector<std::string>& stages = f.trace.entries();
  const auto result = std::find(stages.begin(), stages.end(), "ConcludeRectification");
  const auto line = std::find(stages.begin(), stages.end(), "AscendantLine");
  ASSERT_NE(line, stages.end());
  EXPECT_LT(result, line);
  EXPECT_EQ(f.view.main_lines.back(), "Асцендент  123.5 ");
  EXPECT_EQ(std::count(f.view.main_lines.begin(), f.view.main_lines.end(), "Асцендент  200 "), 0);
  EXPECT_EQ(f.view.fields[MainField::tm], "10");
  EXPECT_EQ(f.view.fields[MainField::hour], "7");
}

// A rectified chart gets its afetic base and its speed classes at the best
// moment, after the result has recomputed it.
TEST(RectificationPass, TheAfeticBaseIsLoadedForTheRectifiedChart) {
  HookedPass<ResultHooks> f;
  f.Rectify();
  f.pass.Compute_Click();

  const std::vector<std::string>& stages = f.trace.entries();
  const auto result = std::find(stages.begin(), stages.end(), "ConcludeRectification");
  ASSERT_NE(result, stages.end());
  EXPECT_NE(std::find(result, stages.end(), "ComputeSpeedClasses"), stages.end());
  EXPECT_NE(std::find(result, stages.end(), "LoadAfeticBase"), stages.end());
  EXPECT_EQ(std::find(stages.begin(), result, "LoadAfeticBase"), result);
}

// Scores every candidate by its local time: the latest wins.
class LatestTimeWins : public CandidateRules {
 public:
  explicit LatestTimeWins(ChartState& state) : state_(state) {}
  double ScoreCandidate() override {
    state_.EventKind = static_cast<int16_t>(31);
    return state_.CandidateTime.Number();
  }
  void rect() override {}

 private:
  ChartState& state_;
};

class ScanHooks : public ResultHooks {
 public:
  ScanHooks(ChartState& state, MainView& view, EphemerisLibrary& library, PassTrace& trace,
            std::filesystem::path folder)
      : ResultHooks(state, view, library, trace, std::move(folder)), state_(state), view_(view), library_(library) {}
  void ScanCandidateTimes() override {
    LatestTimeWins rules(state_);
    CandidateScan(state_, view_, library_, rules).ScanCandidateTimes();
  }

 private:
  ChartState& state_;
  MainView& view_;
  EphemerisLibrary& library_;
};

// A best time past midnight puts the next day into the date fields; the next
// rectification still scans the night of the day first typed, until the
// date is typed anew.
TEST(RectificationPass, APassAfterABestTimePastMidnightScansTheSameNight) {
  HookedPass<ScanHooks> f;
  f.Rectify();
  f.view.interval = {{IntervalField::Text1, "22"},
                     {IntervalField::Text2, "26"},
                     {IntervalField::Text3, "0"},
                     {IntervalField::Text4, "0"}};
  f.state.IntervalStart = 22.0;
  f.state.IntervalEnd = 26.0;

  auto scan = [&] {
    f.pass.Compute_Click();
    std::vector<std::vector<double>> list;
    for (const ScanCandidate& c : f.state.Candidates)
      list.push_back(
          {c.Score, c.GreenwichHour, double(c.GreenwichYear), double(c.GreenwichMonth), double(c.GreenwichDay)});
    return list;
  };
  const auto first = scan();
  ASSERT_EQ(first.size(), 122u);
  EXPECT_EQ(first.front()[4], 5);  // 22 h local on the 5th is 19 h Greenwich on the 5th
  EXPECT_EQ(f.view.fields[MainField::Day], "6");
  EXPECT_EQ(scan(), first);
  EXPECT_EQ(f.view.fields[MainField::Day], "6");
  EXPECT_EQ(scan(), first);

  // The date typed again: the scan starts from it.
  f.view.fields[MainField::Day] = "10";
  const auto typed = scan();
  ASSERT_EQ(typed.size(), 122u);
  EXPECT_EQ(typed.front()[4], 10);
  EXPECT_EQ(f.view.fields[MainField::Day], "11");
}

// A scan in which no time scored ends the pass with one line: no result, no
// rectified time, the fields and the chart of the pass before it, and no
// exchange files.
TEST(RectificationPass, AScanThatScoredNothingEndsThePassAndKeepsTheChart) {
  struct Case {
    int language;
    std::vector<ScanCandidate> scan;
    const char* line;
  };
  const char* russian =
      "Ни одно время интервала не набрало баллов: отректифицированное время не найдено, введенное время "
      "оставлено без изменений.";
  const char* english =
      "No time in the interval scored any points: no rectified time was found and the typed time is left as it was.";
  // clang-format off
  const Case cases[] = {
      {0, {{0, 6.5, 123.5, 1965, 12, 5}, {0, 7.0, 124.5, 1965, 12, 5}}, russian},
      {1, {{0, 6.5, 123.5, 1965, 12, 5}}, english},
      {0, {}, russian},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    HookedPass<ResultHooks> f(c.scan);
    f.state.Language = static_cast<int16_t>(c.language);
    f.view.fields[MainField::hour] = "";  // the Greenwich time fields, empty as on the window
    f.view.fields[MainField::minute] = "";
    f.pass.Compute_Click();  // the plain chart of the typed time
    const ChartSnapshot chart = SnapshotOf(f.state);
    const auto fields = f.view.fields;
    f.Rectify();
    f.pass.Compute_Click();

    const std::vector<std::string>& stages = f.trace.entries();
    EXPECT_NE(std::find(stages.begin(), stages.end(), "ScanCandidateTimes"), stages.end());
    for (const char* stage : {"ConcludeRectification", "LoadAfeticBase", "WriteExchangeFiles", "Beeps"})
      EXPECT_EQ(std::find(stages.begin(), stages.end(), stage), stages.end()) << stage;
    ASSERT_FALSE(f.view.main_lines.empty());
    EXPECT_EQ(f.view.main_lines.back(), c.line);
    EXPECT_TRUE(std::filesystem::is_empty(f.folder));
    EXPECT_EQ(f.view.fields, fields);
    EXPECT_EQ(SnapshotOf(f.state), chart);
    EXPECT_TRUE(f.state.RectifiedBestHour.IsNothing());
    EXPECT_FALSE(FullPassDone(f.state));
  }
}

}  // namespace
}  // namespace zorvic::testing

// A rectification pass with its result: what the pass does after the result
// sees the rectified chart.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/pass/pass_fixture.h"
#include "rectification/result/rectification_result.h"
#include "rectification/scan/rectification_pass_check.h"

namespace zorvic::testing {
namespace {

// The scan stands in as a fixed set of candidates; it leaves the cusps of
// its last one, as the real scan does.
class ResultHooks : public TracingPassHooks {
 public:
  ResultHooks(ChartState& state, MainView& view, EphemerisLibrary& library, PassTrace& trace,
              std::filesystem::path folder)
      : TracingPassHooks(state, trace), state_(state), view_(view), library_(library), folder_(std::move(folder)) {}

  void ScanCandidateTimes() override {
    TracingPassHooks::ScanCandidateTimes();
    state_.Candidates = {{4, 6.5, 123.5, 1965, 12, 5}, {9, 7.0, 123.5, 1965, 12, 5}};
    state_.HouseCusp[1] = 200;
    state_.EventKind = static_cast<int16_t>(31);
  }
  void ConcludeRectification() override {
    TracingPassHooks::ConcludeRectification();
    RectificationResult(state_, view_, library_, folder_).ConcludeRectification();
  }

 private:
  ChartState& state_;
  MainView& view_;
  EphemerisLibrary& library_;
  std::filesystem::path folder_;
};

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

}  // namespace
}  // namespace zorvic::testing

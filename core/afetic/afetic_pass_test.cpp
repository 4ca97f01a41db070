// The speed step, the base load, the Chiron correction and the sidereal
// frame as a calculation pass runs them.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/afetic/afetic_base.h"
#include "core/afetic/speed_classes.h"
#include "core/chiron/chiron_correction.h"
#include "core/ephemeris/kelvora_binding.h"
#include "core/pass/pass_fixture.h"
#include "core/sidereal_frame/sidereal_frame.h"
#include "platform/textfile/freeformat.h"
#include "platform/textfile/test_folder.h"

namespace zorvic::testing {
namespace {

namespace fs = std::filesystem;

// The traced hooks, with the stages built here doing their work.
class StepHooks : public TracingPassHooks {
 public:
  StepHooks(ChartState& state, MainView& view, EphemerisLibrary& library, PassTrace& trace)
      : TracingPassHooks(state, trace),
        speeds_(state, view, library),
        base_(state, view),
        chiron_(state, view, library),
        frame_(state) {}

  void ComputeSpeedClasses() override {
    TracingPassHooks::ComputeSpeedClasses();
    speeds_.ComputeSpeedClasses();
  }
  void LoadAfeticBase() override {
    TracingPassHooks::LoadAfeticBase();
    base_.LoadAfeticBase();
  }
  void CorrectChiron() override {
    TracingPassHooks::CorrectChiron();
    chiron_.CorrectChiron();
  }
  void ComputeHouseSignsAndStarts() override {
    TracingPassHooks::ComputeHouseSignsAndStarts();
    frame_.ComputeHouseSignsAndStarts();
  }
  void ComputeSiderealFrame() override {
    TracingPassHooks::ComputeSiderealFrame();
    frame_.ComputeSiderealFrame();
  }
  void MarkPagBodies() override {
    TracingPassHooks::MarkPagBodies();
    frame_.MarkPagBodies();
  }

 private:
  SpeedClasses speeds_;
  AfeticBase base_;
  ChironCorrection chiron_;
  SiderealFrame frame_;
};

struct LibraryFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};
void Throw(const std::string& message) { throw LibraryFailure(message); }

// A pass with the stages at work, in a working folder of its own that holds
// the shipped data files asked for.
struct StepsPass : PassFixture {
  explicit StepsPass(EphemerisLibrary* other_library = nullptr) : PassFixture(other_library) {
    fs::current_path(folder.path());
  }
  ~StepsPass() { fs::current_path(saved); }
  void Ship(const char* name) { fs::copy_file(fs::path(SHIPPED_DATA) / name, folder / name); }
  const std::vector<std::string>& RunSteps() {
    steps_pass.Compute_Click();
    return trace.entries();
  }
  bool Ran(const std::string& stage) const {
    for (const std::string& entry : trace.entries())
      if (entry == stage) return true;
    return false;
  }

  TestFolder folder;
  fs::path saved = fs::current_path();
  StepHooks steps{state, view, used_library, trace};
  CalculationPass steps_pass{state, view, used_library, steps, &trace};
};

// The shipped table, T[body - 1][sign - 1].
std::vector<std::vector<double>> ShippedAfTable() {
  FreeFormatReader reader(fs::path(SHIPPED_DATA) / "af.txt");
  std::vector<std::vector<double>> table(16, std::vector<double>(12));
  for (auto& row : table)
    for (double& value : row) value = reader.Next().Value().Number();
  return table;
}

TEST(PassSteps, InterpretationOfASampleChartGivesEveryBodyItsBaseStatus) {
  kvr::Library library(KELVORA_LIBRARY, Throw);
  StepsPass f(&library);
  f.Ship("af.txt");
  f.Ship("chiron.txt");
  // 1 March 1990, 2:15 at 5 hours east: 21:15 Greenwich time on 28 February.
  f.TypeBirthData("1990", "3", "1", "2", "15", "5");
  f.TypePlace("41", "18", "69", "16");
  f.SetMode(1);
  f.ChooseSex(2);
  f.RunSteps();
  ASSERT_TRUE(f.Ran("LoadAfeticBase"));
  EXPECT_TRUE(f.view.out_lines.empty());

  const ChartState& s = f.state;
  const double jd = library.julday(1990, 2, 28, 21.25, 1);
  const auto table = ShippedAfTable();
  for (int body = 1; body <= 16; ++body) {
    SCOPED_TRACE(body);
    int points = 0;
    if (body <= 9) {
      double xx[6] = {};
      char error[256] = {};
      library.calc(jd + library.deltat(jd), body - 1, 260, xx, error);
      points = SpeedPointsOf(body, xx[3]);
      EXPECT_EQ(s.SpeedPoints[body], points);
      EXPECT_EQ(s.RetrogradeFlag[body], xx[3] < 0 ? -1 : 0);
    }
    const double base = table[body - 1][SignOfLongitude(s.BodyLongitude[body].Number()) - 1];
    EXPECT_GE(base, 40);
    EXPECT_LE(base, 100);
    EXPECT_EQ(s.AfeticStatus[body].Number(), base + points);
  }
  // 1990 lies beyond the Chiron table: the library's Chiron stays.
  double xx[6] = {};
  char error[256] = {};
  library.calc(jd + library.deltat(jd), 10, 274, xx, error);
  EXPECT_EQ(s.BodyLongitude[11].Number(), xx[0]);
  // The sidereal frame of the same pass.
  EXPECT_EQ(s.HouseSign[1], SignOfLongitude(s.HouseCusp[1] - s.Ayanamsa));
  double sidereal_sun = s.BodyLongitude[1].Number() - s.Ayanamsa;
  if (sidereal_sun < 0) sidereal_sun += 360;
  EXPECT_EQ(s.SiderealLongitude[1], sidereal_sun);
}

TEST(PassSteps, SpeedsAreTakenAtThisPassesGreenwichBirthMoment) {
  StepsPass f;
  // 1:30 at 3 hours east: 22:30 Greenwich time the day before. The hour an
  // earlier stage left behind (here a harmonic number) plays no part.
  f.TypeBirthData("1965", "12", "5", "1", "30", "3");
  f.state.HourOrHarmonic = 7;
  f.RunSteps();
  const double moment = FakeEphemerisLibrary::DayNumber(1965, 12, 5) - 1.5 / 24;
  int speed_calls = 0;
  for (const auto& call : f.library.CallsOf("calc")) {
    if (call.flags != 260) continue;
    ++speed_calls;
    EXPECT_DOUBLE_EQ(call.jd, moment + f.library.delta_t) << "library body " << call.body;
  }
  EXPECT_EQ(speed_calls, 9);
}

TEST(PassSteps, APlainPassLoadsNoBaseAndCorrectsChironFrom1750On) {
  const struct {
    const char* year;
    bool corrected;
  } cases[] = {{"1749", false}, {"1750", true}};
  for (const auto& c : cases) {
    StepsPass f;
    f.Ship("chiron.txt");
    f.TypeBirthData(c.year, "6", "10", "12", "0", "0");
    f.ChooseSex(1);
    f.state.AfeticStatus[1] = 33.0;
    f.RunSteps();
    EXPECT_FALSE(f.Ran("LoadAfeticBase"));
    EXPECT_EQ(f.state.AfeticStatus[1].Number(), 33.0);
    for (const std::string& line : f.view.out_lines) EXPECT_EQ(line.find("af.txt"), std::string::npos) << line;
    EXPECT_TRUE(f.Ran("ComputeHouseSignsAndStarts"));
    EXPECT_EQ(f.Ran("CorrectChiron"), c.corrected) << c.year;
    // 10 June 1750 at 0 h in the table; the fake library's Chiron is 100.5.
    const double expected = c.corrected ? 6 * 30 + 28 + 59 / 60.0 : 100.5;  // 28Li59
    EXPECT_NEAR(f.state.BodyLongitude[11].Number(), expected, 1e-9) << c.year;
  }
}

}  // namespace
}  // namespace zorvic::testing

// The pass works on this pass's birth moment and never on another chart.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/pass/pass_fixture.h"

namespace zorvic::testing {
namespace {

bool Ran(const std::vector<std::string>& stages, const std::string& stage) {
  return std::find(stages.begin(), stages.end(), stage) != stages.end();
}

// Keeps the moment the speed step is given.
class SpeedMomentHooks : public TracingPassHooks {
 public:
  SpeedMomentHooks(ChartState& state, PassTrace& trace) : TracingPassHooks(state, trace), chart_(state) {}
  void ComputeSpeedClasses() override {
    TracingPassHooks::ComputeSpeedClasses();
    day = chart_.BirthDay;
    hour = chart_.HourOrHarmonic.Number();
  }
  int day = 0;
  double hour = -1;

 private:
  ChartState& chart_;
};

struct SpeedMomentFixture : PassFixture {
  SpeedMomentHooks speed_hooks{state, trace};
  CalculationPass speed_pass{state, view, library, speed_hooks, &trace};
};

TEST(CalculationPassMends, TheSpeedStepTakesThisPassesGreenwichMoment) {
  struct Case {
    const char* name;
    std::function<void(SpeedMomentFixture&)> setup;
    int day;
    double hour;
  };
  // clang-format off
  const Case cases[] = {
      {"not the hour a driver left", [](SpeedMomentFixture&) {}, 5, 7.5},
      {"a negative Greenwich hour on the typed day",
       [](SpeedMomentFixture& f) {
         f.TypeBirthData("1965", "3", "1", "1", "0", "3");
       },
       1, -2},
      {"the interval midpoint in Greenwich time",
       [](SpeedMomentFixture& f) {
         f.SetMode(2);
         f.view.interval[IntervalField::Text1] = "06";
         f.state.IntervalStart = 6.0;
         f.state.IntervalEnd = 10.0;
       },
       5, 5},
      {"noon with no time typed",
       [](SpeedMomentFixture& f) {
         f.view.fields[MainField::tm] = "";
         f.view.fields[MainField::hour] = "";
       },
       5, 12},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SpeedMomentFixture f;
    f.state.HourOrHarmonic = 4.0;  // a harmonic number of the status driver
    c.setup(f);
    f.speed_pass.Compute_Click();
    EXPECT_EQ(f.speed_hooks.day, c.day);
    EXPECT_DOUBLE_EQ(f.speed_hooks.hour, c.hour);
  }
}

int LibraryBodyCalls(const FakeEphemerisLibrary& library) {
  int n = 0;
  for (const auto& call : library.CallsOf("calc")) n += call.flags == 274;
  return n;
}

TEST(CalculationPassMends, AFirstInterpretationComputesTheBodiesAsAPlainPassWould) {
  PassFixture f;
  f.SetMode(1);
  EXPECT_TRUE(Ran(f.Run(), "ComputeLibraryBodies"));
  EXPECT_EQ(LibraryBodyCalls(f.library), 17);
  EXPECT_EQ(f.state.BodyLongitude[1].Number(), 0.5);
  EXPECT_EQ(f.state.BodyLongitude[13].Number(), 110.5 + 180);  // Ketu from Rahu
  EXPECT_EQ(f.state.BodyLongitude[15].Number(), 120.5);        // Lilith
  EXPECT_EQ(f.state.BodyLongitude[17].Number(), 130.5);        // Druj
  EXPECT_EQ(f.state.BodyName[1], "Body0");
  // The bodies now belong to these birth data.
  EXPECT_FALSE(Ran(f.Run(), "ComputeLibraryBodies"));
}

TEST(CalculationPassMends, AFirstRectificationComputesTheBodiesAsAPlainPassWould) {
  PassFixture f;
  f.SetMode(2);
  f.state.EventKind = static_cast<int16_t>(7);
  EXPECT_TRUE(Ran(f.Run(), "ComputeLibraryBodies"));
  EXPECT_EQ(f.state.BodyLongitude[17].Number(), 130.5);
}

// "Calculate", then "Interpretation" on the same data: the interpretation
// works on the plain pass's bodies, unless the birth data changed between.
TEST(CalculationPassMends, AnInterpretationTakesTheBodiesOfThePlainPassOfItsBirthData) {
  struct Case {
    const char* name;
    std::function<void(PassFixture&)> change;
    bool recomputed;
  };
  // clang-format off
  const Case cases[] = {
      {"nothing changed", [](PassFixture&) {}, false},
      {"the same values in other texts",
       [](PassFixture& f) {
         f.view.fields[MainField::tm] = "10.0";
         f.view.fields[MainField::latmin] = "45.0";
       },
       false},
      {"the Greenwich field, ignored with a local time",
       [](PassFixture& f) { f.view.fields[MainField::hour] = "3"; }, false},
      {"the year", [](PassFixture& f) { f.view.fields[MainField::Year] = "1966"; }, true},
      {"the month", [](PassFixture& f) { f.view.fields[MainField::Month] = "11"; }, true},
      {"the day", [](PassFixture& f) { f.view.fields[MainField::Day] = "6"; }, true},
      {"the local time", [](PassFixture& f) { f.view.fields[MainField::tm] = "11"; }, true},
      {"the minutes", [](PassFixture& f) { f.view.fields[MainField::minm] = "31"; }, true},
      {"the zone", [](PassFixture& f) { f.view.fields[MainField::dif] = "2"; }, true},
      {"the latitude", [](PassFixture& f) { f.view.fields[MainField::geolat] = "54"; }, true},
      {"the longitude minutes", [](PassFixture& f) { f.view.fields[MainField::lonmin] = "0"; },
       true},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PassFixture f;
    f.Run();
    c.change(f);
    f.SetMode(1);
    const int calls_before = LibraryBodyCalls(f.library);
    const bool recomputed = Ran(f.Run(), "ComputeLibraryBodies");
    EXPECT_EQ(recomputed, c.recomputed);
    EXPECT_EQ(LibraryBodyCalls(f.library) - calls_before, c.recomputed ? 17 : 0);
  }
}

}  // namespace
}  // namespace zorvic::testing

namespace zorvic {
namespace {

// Computing the same chart again must write the same report: a pass that
// runs the drivers starts with the once-only marks and the karmic scores
// unset and the cosmic scores at their base; one that runs no driver
// leaves them.
TEST(CalculationPassMends, APassThatRunsTheDriversStartsFromTheirOnceOnlyMarksAndScoresUnset) {
  testing::PassFixture f;
  f.ChooseSex(2);
  f.state.SampleCode = "36";
  f.state.CosmogramFlag1 = Cell(int16_t{1});
  f.state.CosmogramFlag2 = Cell(int16_t{7});
  f.state.KarmicStatus[1] = Cell(5.0);
  f.state.CosmicStatus[1] = Cell(3.0);
  f.Run();  // the plain chart: no driver
  EXPECT_EQ(f.state.CosmogramFlag1.Number(), 1);
  EXPECT_EQ(f.state.KarmicStatus[1].Number(), 5);
  EXPECT_EQ(f.state.CosmicStatus[1].Number(), 3);
  f.SetMode(1);
  const std::vector<std::string> drivers = f.Run();  // the sample person's interpretation
  ASSERT_EQ(std::count(drivers.begin(), drivers.end(), "AnalyzeCosmogramStructure"), 1);
  EXPECT_TRUE(f.state.CosmogramFlag1.IsNothing());
  EXPECT_TRUE(f.state.CosmogramFlag2.IsNothing());
  EXPECT_TRUE(f.state.KarmicStatus[1].IsNothing());
  EXPECT_TRUE(f.state.CosmicStatus[1].IsNothing());
}

// What the stages that read the marks of earlier drivers find: the scoring
// and the rectification's result, the combustion marks, the first driver.
class MarkReadingHooks : public TracingPassHooks {
 public:
  MarkReadingHooks(ChartState& state, PassTrace& trace) : TracingPassHooks(state, trace), chart_(state) {}
  struct Seen {
    std::string rara_mark;
    bool jupiter_pag = false;
    bool strong_mercury = false;
  };
  void ScanCandidateTimes() override {
    TracingPassHooks::ScanCandidateTimes();
    scan = Now();
  }
  void ConcludeRectification() override {
    TracingPassHooks::ConcludeRectification();
    result = Now();
  }
  void MarkPagBodies() override {
    TracingPassHooks::MarkPagBodies();
    combustion = Now();
  }
  void AnalyzeCosmogramStructure() override {
    TracingPassHooks::AnalyzeCosmogramStructure();
    drivers = Now();
  }
  Seen scan, result, combustion, drivers;

 private:
  Seen Now() const { return {chart_.KindnessMark[2], chart_.PagMarker[6] == "PAG", chart_.StrongFlag[3] == 1}; }
  ChartState& chart_;
};

// After a shown report a Russian pass starts its combustion marks and its
// drivers where the first driver pass started: what the drivers left for a
// next pass is unset again, after the scoring and the result have read the
// kindness marks of the drivers before. An English pass, whose drivers run
// again on the previous pass's values, keeps them. "PAG" marks stay in both.
TEST(CalculationPassMends, ARepeatedDriverPassClearsWhatTheDriversLeftAfterTheScoringAndKeepsThePagMarks) {
  for (const int language : {0, 1}) {
    SCOPED_TRACE(language);
    testing::PassFixture f;
    MarkReadingHooks hooks{f.state, f.trace};
    CalculationPass pass{f.state, f.view, f.used_library, hooks, &f.trace};
    f.state.Language = Cell(static_cast<int16_t>(language));
    f.SetMode(2);
    f.ChooseSex(1);
    f.state.EventKind = static_cast<int16_t>(5);
    pass.Compute_Click();
    ASSERT_EQ(FlagValue(f.state, kReportShown), 84);
    f.state.KindnessMark[2] = "DOB";
    f.state.PagMarker[6] = Cell("PAG");
    f.state.StrongFlag[3] = 1;
    f.state.EventKind = static_cast<int16_t>(5);
    pass.Compute_Click();
    const bool kept = language == 1;
    for (const auto& [stage, seen] : {std::pair{"scan", hooks.scan}, std::pair{"result", hooks.result}}) {
      EXPECT_EQ(seen.rara_mark, "DOB") << stage;
      EXPECT_TRUE(seen.jupiter_pag) << stage;
    }
    for (const auto& [stage, seen] :
         {std::pair{"combustion marks", hooks.combustion}, std::pair{"drivers", hooks.drivers}}) {
      EXPECT_EQ(seen.rara_mark, kept ? "DOB" : "") << stage;
      EXPECT_TRUE(seen.jupiter_pag) << stage;
      EXPECT_EQ(seen.strong_mercury, kept) << stage;
    }
  }
}

}  // namespace
}  // namespace zorvic

#include "core/chart/body_positions.h"

#include <gtest/gtest.h>

#include "core/chart/testing/chart_fixture.h"

namespace zorvic {
namespace {

using testing::ChartFixture;
using testing::FakeEphemerisLibrary;

class BodyPositionsTest : public ::testing::Test, public ChartFixture {
 protected:
  BodyPositions Bodies() { return BodyPositions(state, view, library); }
  double ChartDay(int year, int month, int day, double hour) {
    return FakeEphemerisLibrary::DayNumber(year, month, day) + hour / 24;
  }
};

TEST_F(BodyPositionsTest, LibraryBodiesTakeCutNamesAndPositionsAtEphemerisTime) {
  SetBirthDate(1965, 12, 5);
  state.HourOrHarmonic = 7.5;
  library.name[0] = "Sun";
  library.name[2] = "Mercurius Major";     // longer than 9 characters
  library.name[3] = std::string(20, 'V');  // fills the buffer with no NUL
  library.longitude[12] = 77.25;           // the source of Lilith
  library.result[4] = -1;
  library.error_text[4] = "Mars file missing";
  Bodies().ComputeLibraryBodies();

  EXPECT_EQ(state.BodyName[1], "Sun");
  EXPECT_EQ(state.BodyName[3], "Mercurius");
  EXPECT_EQ(state.BodyName[4], "VVVVVVVVV");
  EXPECT_EQ(state.BodyName[17], "Body16");

  const auto calc = library.CallsOf("calc");
  ASSERT_EQ(calc.size(), 17u);
  for (int k = 0; k <= 16; ++k) {
    EXPECT_EQ(calc[k].body, k);
    EXPECT_EQ(calc[k].flags, 274);
    EXPECT_DOUBLE_EQ(calc[k].jd, ChartDay(1965, 12, 5, 7.5) + library.delta_t);
  }
  EXPECT_EQ(view.out_lines, std::vector<std::string>{"kvr_calc reports: Mars file missing"});
  EXPECT_DOUBLE_EQ(state.BodyLongitude[5].Number(), 40.5);  // kept after the error
  EXPECT_DOUBLE_EQ(state.BodyLongitude[11].Number(), 100.5);
  EXPECT_DOUBLE_EQ(state.BodyLongitudeCopy[20].Number(), 77.25);
}

TEST_F(BodyPositionsTest, InEphemerisTimeTheTypedDayGoesToThePositionCall) {
  SetBirthDate(1965, 12, 5);
  state.HourOrHarmonic = 7.5;
  view.ephemeris_time = true;
  Bodies().ComputeLibraryBodies();
  for (const auto& call : library.CallsOf("calc")) EXPECT_DOUBLE_EQ(call.jd, ChartDay(1965, 12, 5, 7.5));
}

TEST_F(BodyPositionsTest, DerivedPointsKetuLilithDruj) {
  struct Case {
    Cell rahu;
    double ketu;
  } cases[] = {{200.0, 20}, {180.0, 360}, {179.5, 359.5}, {Cell(), 180}};
  for (const Case& c : cases) {
    state.BodyLongitude[12] = c.rahu;
    Bodies().DeriveChartPoints(false);
    EXPECT_DOUBLE_EQ(state.BodyLongitude[13].Number(), c.ketu);
    EXPECT_DOUBLE_EQ(state.BodyLongitudeCopy[19].Number(), c.ketu);
  }
  // No plain pass yet: Lilith is empty and Druj untouched.
  EXPECT_TRUE(state.BodyLongitude[15].IsNothing());
  EXPECT_TRUE(state.BodyLongitude[17].IsNothing());

  state.BodyLongitudeCopy[20] = 77.25;
  state.BodyLongitude[14] = 301.0;  // library body 13
  Bodies().DeriveChartPoints(true);
  EXPECT_DOUBLE_EQ(state.BodyLongitude[15].Number(), 77.25);
  EXPECT_DOUBLE_EQ(state.BodyLongitude[17].Number(), 301.0);
}

TEST_F(BodyPositionsTest, NamesOfTheDerivedPointsFollowTheLanguage) {
  state.Language = static_cast<int16_t>(1);
  state.BodyName[1] = "Sun";
  Bodies().DeriveChartPoints(false);
  EXPECT_EQ(state.BodyName[12], "True node");
  EXPECT_EQ(state.BodyName[17], "Druje");
  EXPECT_EQ(state.BodyName[1], "Sun");
}

TEST_F(BodyPositionsTest, ChironBefore1750KeepsTheLibraryPosition) {
  SetBirthDate(1685, 3, 31);
  state.HourOrHarmonic = 12.0;
  library.longitude[10] = 123.4;
  Bodies().ComputeLibraryBodies();
  Bodies().DeriveChartPoints(true);
  EXPECT_DOUBLE_EQ(state.BodyLongitude[11].Number(), 123.4);
}

TEST_F(BodyPositionsTest, PlanetsOfTheMomentFollowTheTimeScaleRule) {
  SetBirthDate(1949, 4, 15);
  state.HourOrHarmonic = 9.25;
  for (bool et : {false, true}) {
    library.calls.clear();
    view.ephemeris_time = et;
    Bodies().CalcBodyPositions();
    const double chart_jd = ChartDay(1949, 4, 15, 9.25);
    const double ut = et ? chart_jd - library.delta_t : chart_jd;
    const double position = et ? chart_jd : chart_jd + library.delta_t;
    EXPECT_DOUBLE_EQ(state.JulianDayUt.Number(), ut);
    EXPECT_DOUBLE_EQ(state.JulianDayEt.Number(), position);
    const auto calc = library.CallsOf("calc");
    ASSERT_EQ(calc.size(), 10u);
    for (int k = 0; k < 10; ++k) {
      EXPECT_EQ(calc[k].body, k);
      EXPECT_EQ(calc[k].flags, 258);
      EXPECT_DOUBLE_EQ(calc[k].jd, position);
      EXPECT_DOUBLE_EQ(state.EventPositions[k + 1].Number(), 10.0 * k + 0.5);
    }
  }
  EXPECT_EQ(library.last_calendar, 'g');
  EXPECT_EQ(state.DateCheckResult.Number(), 0);
  EXPECT_EQ(state.CalcBody, 10);
}

TEST_F(BodyPositionsTest, OnlyAMissingHourTakesTheDefault) {
  struct Case {
    Cell hour, candidate;
    int mode;
    double used;
    // clang-format off
  } cases[] = {
      {0.0, Cell(), 0, 0},              // 0:00 Greenwich is a real hour
      {0.0, 5.5, 0, 0},
      {Cell(), Cell(), 0, 12},          // no time: noon
      {Cell(), Cell(), 2, 12},
      {Cell(), 5.5, 0, 5.5},            // the candidate time first
      {Cell(), Cell(), 1, 0},           // interpretation mode: no noon
      {Cell(), 0.0, 0, 12},
  };
  // clang-format on
  SetBirthDate(1952, 10, 7);
  for (const Case& c : cases) {
    state.HourOrHarmonic = c.hour;
    state.CandidateTime = c.candidate;
    state.ModeFlags[130] = static_cast<int16_t>(c.mode);
    Bodies().CalcBodyPositions();
    EXPECT_DOUBLE_EQ(state.HourOrHarmonic.Number(), c.used);
    EXPECT_DOUBLE_EQ(state.JulianDayUt.Number(), ChartDay(1952, 10, 7, c.used));
  }
}

}  // namespace
}  // namespace zorvic

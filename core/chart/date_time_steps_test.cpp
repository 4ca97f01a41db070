#include "core/chart/date_time_steps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "core/chart/birth_date.h"
#include "core/chart/body_positions.h"
#include "core/chart/testing/chart_fixture.h"

namespace zorvic {
namespace {

using testing::ChartFixture;
using testing::FakeEphemerisLibrary;

class DateTimeStepsTest : public ::testing::Test, public ChartFixture {
 protected:
  DateTimeSteps Steps() { return DateTimeSteps(state, view, library); }
  void Type(MainField field, const std::string& text) { view.fields[field] = text; }
  static double ChartDay(int year, int month, int day, double hour) {
    return FakeEphemerisLibrary::DayNumber(year, month, day) + hour / 24;
  }
};

// The time fields of one pass and the Greenwich date and hour they give.
struct TimeRow {
  const char* what;
  int year, month, day;
  const char *tm, *minm, *hour, *dif;
  bool stepped_back_before;  // ModeFlags(42) already set by an earlier pass
  int express, mode;
  double birth_hour;
  std::optional<double> hour_or_harmonic;  // nothing: no time typed
  int g_year, g_month, g_day, saved_day;
};

// clang-format off
const TimeRow kTimeRows[] = {
    {"local time less zone", 1990, 3, 15, "1", "30", "", "3", false, 0, 0, 22, 22.5, 1990, 3, 14, 14},
    {"first step back, leap year", 2000, 3, 1, "1", "", "", "3", false, 0, 0, 22, 22, 2000, 2, 29, 0},
    {"first step back, common year", 1999, 3, 1, "1", "", "", "3", false, 0, 0, 22, 22, 1999, 2, 28, 0},
    {"across the year end", 2001, 1, 1, "2", "", "", "5", false, 0, 0, 21, 21, 2000, 12, 31, 0},
    {"second step back of the run keeps day 0", 2000, 3, 1, "1", "", "", "3", true, 0, 0, 22, 22, 2000, 3, 0, 0},
    {"hour past 24 stays", 1990, 6, 10, "23", "", "", "-3", false, 0, 0, 26, 26, 1990, 6, 10, 10},
    {"Greenwich midnight is a real hour", 1990, 6, 10, "3", "", "", "3", false, 0, 0, 0, 0, 1990, 6, 10, 10},
    {"west zone and half hours", 1946, 7, 6, "22", "15", "", "-4.5", false, 0, 0, 26.5, 26.75, 1946, 7, 6, 6},
    {"Greenwich hour field when no local time", 1952, 10, 7, "", "15", "7", "3", false, 0, 0, 7, 7.25, 1952, 10, 7, 7},
    {"no time typed", 1952, 10, 7, "", "15", "", "3", false, 0, 0, 0, std::nullopt, 1952, 10, 7, 7},
    {"express: empty local time is 0", 1952, 10, 7, "", "", "", "-2", false, 1, 0, 2, 2, 1952, 10, 7, 7},
    {"rectification: the interval midpoint", 1952, 10, 7, "10", "", "", "3", false, 0, 2, 7, 9, 1952, 10, 7, 7},
    {"rectification keeps the date it scans from", 1969, 10, 2, "2", "", "", "5.5", false, 0, 2, 20.5, 9, 1969, 10, 2, 2},
    {"rectification on the 1st of January", 1970, 1, 1, "0", "", "", "3", false, 0, 2, 21, 9, 1970, 1, 1, 1},
};
// clang-format on

void Apply(ChartFixture& f, const TimeRow& r) {
  f.SetBirthDate(r.year, r.month, r.day);
  f.state.SavedBirthDay = static_cast<int16_t>(r.day);
  f.view.fields[MainField::tm] = r.tm;
  f.view.fields[MainField::minm] = r.minm;
  f.view.fields[MainField::hour] = r.hour;
  f.view.fields[MainField::dif] = r.dif;
  if (r.stepped_back_before) f.state.ModeFlags[42] = static_cast<int16_t>(1);
  if (r.express) f.state.ExpressMode = static_cast<int16_t>(1);
  f.state.ModeFlags[130] = static_cast<int16_t>(r.mode);
  f.state.IntervalStart = 6.0;
  f.state.IntervalEnd = 12.0;
}

TEST_F(DateTimeStepsTest, GreenwichDateAndHourOfTheTypedTime) {
  for (const TimeRow& r : kTimeRows) {
    ChartFixture f;
    Apply(f, r);
    EXPECT_TRUE(DateTimeSteps(f.state, f.view, f.library).ComputeGreenwichTime());
    SCOPED_TRACE(r.what);
    EXPECT_DOUBLE_EQ(f.state.BirthHour.Number(), r.birth_hour);
    if (r.hour_or_harmonic)
      EXPECT_DOUBLE_EQ(f.state.HourOrHarmonic.Number(), *r.hour_or_harmonic);
    else
      EXPECT_TRUE(f.state.HourOrHarmonic.IsNothing());
    EXPECT_EQ(f.state.BirthYear, r.g_year);
    EXPECT_EQ(f.state.BirthMonth, r.g_month);
    EXPECT_EQ(f.state.BirthDay, r.g_day);
    EXPECT_EQ(f.state.SavedBirthDay.Number(), r.saved_day);
    const bool stepped_back = r.g_day != r.day;
    EXPECT_EQ(f.state.ModeFlags[42].Number() == 1, r.stepped_back_before || stepped_back);
  }
}

TEST_F(DateTimeStepsTest, ExpressModeRewritesTheLocalTime) {
  state.ExpressMode = static_cast<int16_t>(1);
  Type(MainField::tm, "");
  Type(MainField::dif, "3");
  EXPECT_TRUE(Steps().ComputeGreenwichTime());
  EXPECT_EQ(view.fields[MainField::tm], "0");
  Type(MainField::tm, "10.5abc");
  EXPECT_TRUE(Steps().ComputeGreenwichTime());
  EXPECT_EQ(view.fields[MainField::tm], "10.5");
  EXPECT_DOUBLE_EQ(state.HourOrHarmonic.Number(), 7.5);
}

TEST_F(DateTimeStepsTest, TheDayStepsBackOncePerRun) {
  SetBirthDate(2000, 3, 1);
  Type(MainField::tm, "1");
  Type(MainField::dif, "3");
  ASSERT_TRUE(Steps().CheckBirthDate());
  EXPECT_TRUE(Steps().ComputeGreenwichTime());
  EXPECT_EQ(state.BirthMonth, 2);
  EXPECT_EQ(state.BirthDay, 29);
  EXPECT_EQ(state.ModeFlags[42].Number(), 1);
  BirthDate(state).RestoreBirthDate();  // the end of the pass: day 0 of March
  EXPECT_EQ(state.BirthMonth, 3);
  EXPECT_EQ(state.BirthDay, 0);

  SetBirthDate(2000, 3, 1);  // the next pass reads the fields again
  ASSERT_TRUE(Steps().CheckBirthDate());
  EXPECT_TRUE(Steps().ComputeGreenwichTime());
  EXPECT_EQ(state.BirthMonth, 3);
  EXPECT_EQ(state.BirthDay, 0);
  EXPECT_DOUBLE_EQ(ChartDay(state.BirthYear, state.BirthMonth, state.BirthDay, 22), ChartDay(2000, 2, 29, 22));
}

TEST_F(DateTimeStepsTest, TheMomentAheadOfTheStepsIsTheOneTheyCompute) {
  for (const TimeRow& r : kTimeRows) {
    if (r.mode == 2) continue;  // the pass keeps the local midpoint there
    ChartFixture f;
    Apply(f, r);
    f.state.HourOrHarmonic = 17.0;  // left by an earlier pass
    DateTimeSteps steps(f.state, f.view, f.library);
    const BirthMoment moment = steps.GreenwichBirthMoment();
    EXPECT_DOUBLE_EQ(f.state.HourOrHarmonic.Number(), 17.0);
    EXPECT_EQ(f.view.fields[MainField::tm], r.tm);

    EXPECT_TRUE(steps.ComputeGreenwichTime());
    BodyPositions(f.state, f.view, f.library).CalcBodyPositions();
    SCOPED_TRACE(r.what);
    EXPECT_DOUBLE_EQ(
        ChartDay(moment.year, moment.month, moment.day, moment.hour),
        ChartDay(f.state.BirthYear, f.state.BirthMonth, f.state.BirthDay, f.state.HourOrHarmonic.Number()));
  }
}

TEST_F(DateTimeStepsTest, RectificationMomentIsTheIntervalMidpointInGreenwichTime) {
  SetBirthDate(1952, 10, 7);
  state.ModeFlags[130] = static_cast<int16_t>(2);
  state.IntervalStart = 6.0;
  state.IntervalEnd = 12.0;
  Type(MainField::dif, "3");
  const BirthMoment moment = Steps().GreenwichBirthMoment();
  EXPECT_DOUBLE_EQ(moment.hour, 6.0);
}

TEST_F(DateTimeStepsTest, MissingLocalTimeInInterpretationEndsThePass) {
  for (int language : {0, 1}) {
    ChartFixture f;
    f.state.ModeFlags[130] = static_cast<int16_t>(1);
    f.state.Language = static_cast<int16_t>(language);
    f.view.fields[MainField::hour] = "10";
    EXPECT_FALSE(DateTimeSteps(f.state, f.view, f.library).ComputeGreenwichTime());
    ASSERT_EQ(f.view.messages.size(), 1u);
    EXPECT_EQ(f.view.messages[0],
              language == 0 ? "Вы не ввели время рождения. Введите его, пожалуйста, и снова нажмите 'Рассчитать'."
                            : "Input hour of birth. Then press 'Calculate' again.");
  }
}

// Dates the library accepts or not, and the message that ends the pass.
TEST_F(DateTimeStepsTest, DateChecksEndThePassWithTheirMessage) {
  enum Library { Checking, AcceptsAll, RejectsAll };
  struct Case {
    int year, month, day;
    Library library;
    const char* message;  // nullptr: the date passes
    // clang-format off
  } cases[] = {
      {1990, 13, 5, Checking, "Illegal Date1"},
      {1990, 2, 30, Checking, "Illegal Date1"},
      {1990, 5, 0, Checking, "Illegal Date1"},
      {1990, 5, 32, Checking, "Illegal Date1"},
      {1990, 5, 5, RejectsAll, "Illegal Date1"},
      {1990, 13, 5, AcceptsAll, "Illegal Date2"},
      {3001, 5, 5, Checking, "Illegal Date3"},
      {3001, 13, 40, AcceptsAll, "Illegal Date2"},  // the first that holds
      {3001, 5, 40, AcceptsAll, "Illegal Date3"},
      {1990, 5, 32, AcceptsAll, "Illegal Date4"},
      {1990, 5, 0, AcceptsAll, "Illegal Date4"},
      {3000, 12, 31, Checking, nullptr},
      {2000, 2, 29, Checking, nullptr},
  };
  // clang-format on
  for (const Case& c : cases) {
    ChartFixture f;
    f.SetBirthDate(c.year, c.month, c.day);
    f.library.accept_every_date = c.library == AcceptsAll;
    f.library.reject_every_date = c.library == RejectsAll;
    const bool passed = DateTimeSteps(f.state, f.view, f.library).CheckBirthDate();
    SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + "-" + std::to_string(c.day));
    EXPECT_EQ(f.view.out_clearings, 1);
    if (c.message) {
      EXPECT_FALSE(passed);
      EXPECT_EQ(f.view.messages, std::vector<std::string>{c.message});
      EXPECT_TRUE(f.view.main_lines.empty());
      EXPECT_TRUE(f.state.SavedBirthYear.IsNothing());
    } else {
      EXPECT_TRUE(passed);
      EXPECT_TRUE(f.view.messages.empty());
      EXPECT_EQ(f.state.SavedBirthYear.Number(), c.year);
      EXPECT_EQ(f.state.SavedBirthMonth.Number(), c.month);
      EXPECT_EQ(f.state.SavedBirthDay.Number(), c.day);
    }
  }
}

TEST_F(DateTimeStepsTest, WeekdayOfTheGreenwichBirthMoment) {
  struct Case {
    int year, month, day;
    const char *tm, *dif;
    bool ephemeris_time;
    double delta_t_seconds;
    const char* line;
    // clang-format off
  } cases[] = {
      {2000, 1, 1, "0", "0", false, 64, "dned 6 "},    // a Saturday
      {2000, 1, 1, "18", "0", false, 64, "dned 6 "},   // afternoon Greenwich time, same day
      {2000, 1, 2, "11", "0", false, 64, "dned 0 "},   // Sunday
      {2000, 1, 2, "1", "3", false, 64, "dned 6 "},    // Greenwich time still on Saturday
      {2000, 1, 2, "0.01", "0", true, 64, "dned 6 "},  // ephemeris time: Greenwich is before midnight
      {2000, 1, 2, "0.01", "0", false, 64, "dned 0 "},
      {1685, 3, 31, "12", "0", false, 64, "dned 6 "},
  };
  // clang-format on
  for (const Case& c : cases) {
    ChartFixture f;
    f.SetBirthDate(c.year, c.month, c.day);
    f.view.fields[MainField::tm] = c.tm;
    f.view.fields[MainField::dif] = c.dif;
    f.view.ephemeris_time = c.ephemeris_time;
    f.library.delta_t = c.delta_t_seconds / 86400;
    f.state.HourOrHarmonic = 23.0;  // stale hour of an earlier pass: not used
    ASSERT_TRUE(DateTimeSteps(f.state, f.view, f.library).CheckBirthDate());
    EXPECT_EQ(f.view.main_lines, std::vector<std::string>{c.line}) << c.day << " " << c.tm;
  }
}

TEST_F(DateTimeStepsTest, DateCheckWorksAtThisPassesMomentAndSetsAyanamsa) {
  SetBirthDate(1950, 6, 15);
  Type(MainField::tm, "20");
  Type(MainField::dif, "3");
  state.HourOrHarmonic = 7.0;
  ASSERT_TRUE(Steps().CheckBirthDate());
  const double jd = ChartDay(1950, 6, 15, 17);
  EXPECT_DOUBLE_EQ(state.JulianDayUt.Number(), jd);
  EXPECT_DOUBLE_EQ(state.JulianDayEt.Number(), jd + library.delta_t);
  for (const auto& call : library.CallsOf("calc")) EXPECT_DOUBLE_EQ(call.jd, jd + library.delta_t);
  EXPECT_DOUBLE_EQ(state.HourOrHarmonic.Number(), 7.0);
  EXPECT_NEAR(state.Ayanamsa, 23.0694429166667, 1e-12);
}

TEST_F(DateTimeStepsTest, CoordinateMinutesAreAddedOncePerPass) {
  Type(MainField::geolat, "41");
  Type(MainField::latmin, "18.5");
  Type(MainField::geolon, "-72");
  Type(MainField::lonmin, "-55.7");
  for (int mode : {0, 0, 1, 2}) {
    state.ModeFlags[130] = static_cast<int16_t>(mode);
    Steps().AddCoordinateMinutes();
    EXPECT_DOUBLE_EQ(state.GeoLatitude.Number(), 41 + 18.5 / 60);
    EXPECT_DOUBLE_EQ(state.GeoLongitude.Number(), -72 - 55.7 / 60);
  }
  state.ModeFlags[73] = static_cast<int16_t>(1);  // after an interpretation, a place pick
  Type(MainField::geolat, "55");
  Type(MainField::latmin, "45");
  Steps().AddCoordinateMinutes();
  EXPECT_DOUBLE_EQ(state.GeoLatitude.Number(), 55.75);
}

// The minutes take the sign of their degrees, a typed "-0" included; with
// degrees of 0 the minutes' own sign tells north from south.
TEST_F(DateTimeStepsTest, MinutesTakeTheSignOfTheirDegrees) {
  struct Case {
    const char* degrees;
    const char* minutes;
    double place;
    // clang-format off
  } cases[] = {
      {"-33", "52", -(33 + 52 / 60.0)},   {"-33", "-52", -(33 + 52 / 60.0)}, {"33", "52", 33 + 52 / 60.0},
      {"33", "-52", 33 + 52 / 60.0},      {"-0", "52", -52 / 60.0},          {"-0", "-52", -52 / 60.0},
      {"0", "-52", -52 / 60.0},           {"0", "52", 52 / 60.0},            {"", "30", 0.5},
      {"-72", "-55.7", -(72 + 55.7 / 60)}, {"-3", "-4", -(3 + 4 / 60.0)},    {"-33", "", -33},
      {"-33.5", "30", -34},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.degrees) + " " + c.minutes);
    Type(MainField::geolat, c.degrees);
    Type(MainField::latmin, c.minutes);
    Type(MainField::geolon, c.degrees);
    Type(MainField::lonmin, c.minutes);
    Steps().AddCoordinateMinutes();
    EXPECT_DOUBLE_EQ(state.GeoLatitude.Number(), c.place);
    EXPECT_DOUBLE_EQ(state.GeoLongitude.Number(), c.place);
  }
}

TEST_F(DateTimeStepsTest, CuspsOnlyOutsidePlainChartsAtGreenwichTime) {
  SetBirthDate(1949, 4, 15);
  state.HourOrHarmonic = 9.25;
  state.GeoLatitude = 55.75;
  state.GeoLongitude = 37.5833;
  for (int k = 0; k <= 12; ++k) library.cusp[k] = 100 + k;
  state.HouseCusp[5] = 1.5;
  Steps().ComputeBirthCusps();  // a plain chart keeps the cusps it had
  EXPECT_TRUE(library.CallsOf("houses").empty());
  EXPECT_DOUBLE_EQ(state.HouseCusp[5], 1.5);

  const double chart_jd = ChartDay(1949, 4, 15, 9.25);
  for (bool et : {false, true}) {
    library.calls.clear();
    view.ephemeris_time = et;
    state.ModeFlags[130] = static_cast<int16_t>(1);
    Steps().ComputeBirthCusps();
    const auto houses = library.CallsOf("houses");
    ASSERT_EQ(houses.size(), 1u);
    const double ut = et ? chart_jd - library.delta_t : chart_jd;
    EXPECT_DOUBLE_EQ(houses[0].jd, ut);
    EXPECT_EQ(houses[0].flags, 80);
    EXPECT_DOUBLE_EQ(state.JulianDayUt.Number(), ut);
  }
  for (int k = 1; k <= 12; ++k) EXPECT_DOUBLE_EQ(state.HouseCusp[k], 100 + k);
  EXPECT_DOUBLE_EQ(state.HouseCusp[0], 0);
  EXPECT_DOUBLE_EQ(state.HouseCusp[13], 0);
}

}  // namespace
}  // namespace zorvic

#include "core/chiron/chiron_correction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/chart/testing/chart_fixture.h"
#include "platform/textfile/test_folder.h"
#include "platform/textfile/textfile.h"

namespace zorvic {
namespace {

namespace fs = std::filesystem;

constexpr double kUnchanged = 123.25;  // Chiron as the library gave it

struct ChironTest : ::testing::Test, testing::ChartFixture {
  ChironTest() : saved(fs::current_path()) { fs::current_path(folder.path()); }
  ~ChironTest() override { fs::current_path(saved); }

  // Chiron after the step for a birth date over a file of these lines.
  double ChironFor(const std::vector<std::string>& lines, int year, int month, int day) {
    DeleteFile("chiron.txt");
    if (!lines.empty()) {
      EXPECT_TRUE(RewriteLines("chiron.txt", lines).ok());
    }
    SetBirthDate(year, month, day);
    state.HourOrHarmonic = 14.5;
    state.BodyLongitude[11] = kUnchanged;
    step.CorrectChiron();
    return state.BodyLongitude[11].Number();
  }

  TestFolder folder;
  fs::path saved;
  ChironCorrection step{state, view, library};
};

TEST_F(ChironTest, ParseSignAbbrevKnowsTheTwelveExactly) {
  const char* signs[] = {"Ar", "Ta", "Ge", "Ca", "Le", "Vi", "Li", "Sc", "Sa", "Cp", "Aq", "Pi"};
  for (int sign = 1; sign <= 12; ++sign) {
    state.LoopI = 77;
    step.SignAbbrev = signs[sign - 1];
    step.ParseSignAbbrev();
    EXPECT_EQ(state.LoopI, sign) << signs[sign - 1];
  }
  for (const char* other : {"pi", "PI", "pI", "Pis", "P", "", "Xx", " Pi"}) {
    state.LoopI = 77;
    step.SignAbbrev = other;
    step.ParseSignAbbrev();
    EXPECT_EQ(state.LoopI, 77) << '"' << other << '"';
  }
}

// A record on one line, as the shipped file writes it.
std::string Record(int day, const std::string& text) { return std::to_string(day) + ",\"" + text + "\""; }

TEST_F(ChironTest, RecordAfterTheBirthDateMovedBackByOneDaysMotion) {
  const struct {
    const char* what;
    std::vector<std::string> lines;
    int year, month, day;
    double chiron;
    // clang-format off
  } cases[] = {
      {"forward motion, rate 0.1",
       {Record(9, "Jun 1960 09Ar54"), Record(10, "Jun 1960 10Ar00"), Record(11, "Jun 1960 10Ar06"),
        Record(12, "Jun 1960 10Ar12")},
       1960, 6, 10, 10.0},
      {"backward motion, rate 0.1",
       {Record(10, "Jun 1960 10Ar06"), Record(11, "Jun 1960 10Ar00")}, 1960, 6, 10, 10.1},
      {"no motion", {Record(10, "Jun 1960 10Ar06"), Record(11, "Jun 1960 10Ar06")}, 1960, 6, 10, 10.1},
      {"across a sign boundary",
       {Record(10, "Jun 1960 29Ar54"), Record(11, "Jun 1960 00Ta00")}, 1960, 6, 10, 29.9},
      {"records on two lines, without quotes",
       {"10", "Jun 1960 10Ar00", "11", "Jun 1960 10Ar06"}, 1960, 6, 10, 10.0},
      {"a birth on 31 March takes the record of 1 April",
       {Record(31, "Mar 1960 05Ge00"), Record(1, "Apr 1960 05Ge06")}, 1960, 3, 31, 65.0},
      // Mended: the first record dated after the birth date, whatever its
      // month or year; the April rule no longer takes 1 April for a birth in
      // April or May.
      {"a birth in April takes the next day",
       {Record(1, "Apr 1960 01Ge00"), Record(19, "Apr 1960 02Ge48"), Record(20, "Apr 1960 02Ge54"),
        Record(21, "Apr 1960 03Ge00")},
       1960, 4, 20, 62.9},
      {"a birth in May takes the next day",
       {Record(1, "Apr 1960 01Ge00"), Record(14, "May 1960 05Ge00"), Record(15, "May 1960 05Ge06")},
       1960, 5, 14, 65.0},
      {"the last day of a month takes the first of the next",
       {Record(30, "Jun 1960 12Ar00"), Record(1, "Jul 1960 12Ar06")}, 1960, 6, 30, 12.0},
      {"the last day of a year takes the first of the next",
       {Record(31, "Dec 1959 20Pi00"), Record(1, "Jan 1960 19Pi54")}, 1959, 12, 31, 350.0},
      {"day 0 of a month comes before its first day",
       {Record(31, "May 1960 11Ar54"), Record(1, "Jun 1960 12Ar00")}, 1960, 6, 0, 11.9},
      {"a match on the first record takes its position",
       {Record(11, "Jun 1960 10Ar06"), Record(12, "Jun 1960 10Ar12")}, 1960, 6, 10, 10.1},
      {"the end of the file without a match",
       {Record(9, "Jun 1960 10Ar00"), Record(10, "Jun 1960 10Ar06")}, 1960, 6, 10, kUnchanged},
      {"no file", {}, 1960, 6, 10, kUnchanged},
      // Two dates of one Julian day (31 February is 2 March): the rate is 0.
      {"two records of one day",
       {Record(31, "Feb 1960 10Ar00"), Record(2, "Mar 1960 10Ar06")}, 1960, 3, 1, 10.1},
      // Mended: motion the short way over 0 Aries, result within 0..360.
      {"over 0 Aries, records two days apart",
       {Record(9, "Jun 1960 29Pi48"), Record(11, "Jun 1960 00Ar00")}, 1960, 6, 10, 359.9},
      {"backwards over 0 Aries", {Record(10, "Jun 1960 00Ar00"), Record(11, "Jun 1960 29Pi54")}, 1960, 6, 10,
       0.0},
  };
  // clang-format on
  for (const auto& c : cases) {
    const double chiron = ChironFor(c.lines, c.year, c.month, c.day);
    EXPECT_TRUE(chiron >= 0 && chiron < 360) << c.what << ": " << chiron;
    EXPECT_NEAR(std::remainder(chiron - c.chiron, 360.0), 0, 1e-9) << c.what << ": " << chiron;
  }
}

TEST_F(ChironTest, TheMonthFieldIsNotRead) {
  const std::vector<std::string> lines = {Record(10, "Jun 1960 10Ar00"), Record(11, "Jun 1960 10Ar06")};
  for (const char* field : {"6", "06", " 6", ""}) {
    view.fields[MainField::Month] = field;
    EXPECT_NEAR(ChironFor(lines, 1960, 6, 10), 10.0, 1e-9) << '"' << field << '"';
  }
}

TEST_F(ChironTest, BirthDateAndDaysOfTheTwoRecords) {
  ChironFor({Record(31, "Dec 1959 20Pi00"), Record(1, "Jan 1960 19Pi54")}, 1959, 12, 31);
  EXPECT_EQ(state.BirthYear, 1959);
  EXPECT_EQ(state.BirthMonth, 12);
  EXPECT_EQ(state.BirthDay, 31);
  EXPECT_DOUBLE_EQ(state.JulianDayUt.Number() - state.DateSerialUt.Number(), 1.0);
  // Greenwich days of the records, with delta T taken off when the hour is ephemeris time.
  const double first_of_january = testing::FakeEphemerisLibrary::DayNumber(1960, 1, 1) + 14.5 / 24;
  EXPECT_DOUBLE_EQ(state.JulianDayUt.Number(), first_of_january);
  view.ephemeris_time = true;
  ChironFor({Record(31, "Dec 1959 20Pi00"), Record(1, "Jan 1960 19Pi54")}, 1959, 12, 31);
  EXPECT_DOUBLE_EQ(state.JulianDayUt.Number(), first_of_january - library.delta_t);
  EXPECT_EQ(library.last_calendar, 'g');
}

TEST_F(ChironTest, ReadsNoMoreThan14998Items) {
  // 7,500 daily records from 1 January 1750: the reader sees the first 7,499.
  std::vector<std::string> lines;
  const double first = testing::FakeEphemerisLibrary::DayNumber(1750, 1, 1);
  for (int k = 0; k < 7500; ++k) {
    double hour = 0;
    int year = 0, month = 0, day = 0;
    library.revjul(first + k, 1, &year, &month, &day, &hour);
    const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const std::string minutes = k % 2 ? "06" : "00";  // 10Ar00 and 10Ar06 by turns
    lines.push_back(Record(day, std::string(months[month - 1]) + " " + std::to_string(year) + " 10Ar" + minutes));
  }
  int year = 0, month = 0, day = 0;
  double hour = 0;
  library.revjul(first + 7497, 1, &year, &month, &day, &hour);  // the day before the last record read
  EXPECT_NEAR(ChironFor(lines, year, month, day), 10.1, 1e-9);
  library.revjul(first + 7498, 1, &year, &month, &day, &hour);  // its match would be record 7,500
  EXPECT_EQ(ChironFor(lines, year, month, day), kUnchanged);
}

}  // namespace
}  // namespace zorvic

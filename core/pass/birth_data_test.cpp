// The birth data a pass reads, the moment a plain pass of them computes,
// and what the pass's own rewrites of the fields leave of them.

#include "core/pass/birth_data.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/chart/birth_date.h"
#include "core/chart/date_time_steps.h"
#include "core/pass/pass_fixture.h"

namespace zorvic::testing {
namespace {

// The Julian day the plain pass asked the library bodies at.
std::vector<double> LibraryBodyDays(const FakeEphemerisLibrary& library) {
  std::vector<double> days;
  for (const FakeEphemerisLibrary::Call& c : library.CallsOf("calc"))
    if (c.flags == 274) days.push_back(c.jd);
  return days;
}

// PlainPassMoment of what a pass read gives the moment the pass computed
// its bodies at, to the last bit.
TEST(PlainPassMoment, IsTheMomentOfAPlainPassOfTheBirthData) {
  const struct {
    const char* what;
    const char *year, *month, *day, *tm, *minm, *dif, *hour;
    int g_year, g_month, g_day;
    double g_hour;
  } rows[] = {
      {"local time less zone", "1965", "12", "5", "10", "30", "3", "", 1965, 12, 5, 7.5},
      {"the day before, over a month end", "2000", "3", "1", "1", "20", "3", "", 2000, 2, 29, 22 + 20.0 / 60},
      {"the day before, over a year end", "2001", "1", "1", "2", "", "5.5", "", 2000, 12, 31, 20.5},
      {"a western zone late in the day", "1975", "11", "10", "22", "30", "-5", "", 1975, 11, 10, 27.5},
      {"the Greenwich hour without a local time", "1952", "10", "7", "", "15", "3", "7", 1952, 10, 7, 7.25},
      {"no time at all: noon", "1952", "10", "7", "", "15", "3", "", 1952, 10, 7, 12},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    PassFixture f;
    f.TypeBirthData(r.year, r.month, r.day, r.tm, r.minm, r.dif);
    f.view.fields[MainField::hour] = r.hour;
    f.Run();
    ASSERT_TRUE(f.state.RecordsBasis.pass.has_value());
    const BirthData read = *f.state.RecordsBasis.pass;
    EXPECT_EQ(read, BirthDataOfFields(f.view));
    const BirthMoment moment = PlainPassMoment(read);
    EXPECT_EQ(moment.year, r.g_year);
    EXPECT_EQ(moment.month, r.g_month);
    EXPECT_EQ(moment.day, r.g_day);
    EXPECT_DOUBLE_EQ(moment.hour, r.g_hour);
    const std::vector<double> days = LibraryBodyDays(f.library);
    ASSERT_FALSE(days.empty());
    EXPECT_EQ(days.front(), FakeEphemerisLibrary::DayNumber(moment.year, moment.month, moment.day) + moment.hour / 24 +
                                f.library.delta_t);
  }
}

// The fields as a user typed them, then as a rectification result rewrote
// the time and the Greenwich hour.
struct RewriteFixture : PassFixture {
  RewriteFixture() {
    before = BirthDataOfFields(view);
    view.fields[MainField::tm] = "8";
    view.fields[MainField::minm] = "12";
    view.fields[MainField::hour] = "5";
    after = BirthDataOfFields(view);
  }
  BirthData before, after;
};

TEST(ChartBirthData, ThePassOwnRewritesCarryTheRecordsMadeFromWhatItRead) {
  RewriteFixture f;
  ASSERT_NE(f.before, f.after);
  f.state.RecordsBasis.pass = f.before;
  f.state.RecordsBasis.records = f.before;
  NoteChartBirthData(f.state, f.view);
  EXPECT_EQ(f.state.RecordsBasis.chart, f.after);
  EXPECT_EQ(f.state.RecordsBasis.records, f.after);
}

TEST(ChartBirthData, RecordsOfOtherDataOrOfNoOneChartStaySo) {
  for (bool of_no_chart : {false, true}) {
    RewriteFixture f;
    BirthData other = f.before;
    other.day = 6;
    f.state.RecordsBasis.pass = f.before;
    if (!of_no_chart) f.state.RecordsBasis.records = other;
    NoteChartBirthData(f.state, f.view);
    EXPECT_EQ(f.state.RecordsBasis.chart, f.after);
    if (of_no_chart) {
      EXPECT_FALSE(f.state.RecordsBasis.records.has_value());
    } else {
      EXPECT_EQ(f.state.RecordsBasis.records, other);
    }
  }
}

// While the date fields show the local date a result put there, and a
// rectification keeps scanning from the day before, the data take the date
// the time fields stand beside: 1:30 at three hours east on the 6th is
// 22:30 Greenwich time on the 5th, not on the 4th.
TEST(ChartBirthData, TheDateIsTheOneBesideTheTimeFields) {
  PassFixture f;
  f.state.IntervalStart = 24.0;
  f.state.IntervalEnd = 26.0;
  f.view.fields[MainField::Day] = "6";
  f.view.fields[MainField::tm] = "1";
  f.view.fields[MainField::minm] = "30";
  f.state.ScanDay = {true, 1965, 12, 5, "6", "12", "1965", 24, 26, f.state.PersonName};
  ASSERT_EQ(ScanBirthDate(f.state, f.view).day, 5);
  const BirthMoment moment = PlainPassMoment(BirthDataOfFields(f.view));
  EXPECT_EQ(moment.day, 5);
  EXPECT_DOUBLE_EQ(moment.hour, 22.5);
}

}  // namespace
}  // namespace zorvic::testing

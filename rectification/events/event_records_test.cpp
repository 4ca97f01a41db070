#include "rectification/events/event_records.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/chart/testing/chart_fixture.h"
#include "rectification/events/rectification_fields.h"

namespace zorvic {
namespace {

using testing::ChartFixture;

// Natal Sun .. Pluto chosen so that an age of 30.25 years meets every
// correction: 350 wraps forward, 10 wraps back, 329.75 lands on 360 and
// 30.25 on 0.
constexpr std::array<double, 10> kNatal = {350, 10, 329.75, 30.25, 100, 200, 300, 45, 0.5, 180};

struct StoreFixture : ChartFixture {
  // A chart computed by a pass: saved birth date 14.3.1970 and the natal bodies.
  void ComputeChart() {
    state.SavedBirthYear = static_cast<int16_t>(1970);
    state.SavedBirthMonth = static_cast<int16_t>(3);
    state.SavedBirthDay = static_cast<int16_t>(14);
    for (int i = 1; i <= 10; ++i) state.BodyLongitude[i] = kNatal[i - 1];
    state.HourOrHarmonic = 12.0;
  }
  // The event-date fields typed, then "Завести&" for the kind.
  StoreOutcome Store(double kind, const std::string& year, const std::string& month, const std::string& day) {
    state.EventKind = kind;
    SetEventYear(state, year);
    SetEventMonth(state, month);
    SetEventDay(state, day);
    return EventRecords(state, view, library).StoreEvent();
  }
  std::array<double, 10> Directed(int kind) const { return Longitudes(state.EventDirected[kind]); }
  std::array<double, 10> Converse(int kind) const { return Longitudes(state.EventConverse[kind]); }
  static std::array<double, 10> Longitudes(const EventRecord& record) {
    std::array<double, 10> values{};
    for (int i = 1; i <= 10; ++i) values[i - 1] = record[i].Number();
    return values;
  }
  bool NothingStored() const {
    for (int kind = 1; kind <= kEventKindCount; ++kind) {
      if (state.EventEntered[kind]) return false;
      for (int i = 0; i <= 12; ++i) {
        if (!state.EventDirected[kind][i].IsNothing()) return false;
        if (kind <= kConverseKindCount && !state.EventConverse[kind][i].IsNothing()) return false;
      }
    }
    return true;
  }
};

constexpr std::array<double, 10> kPlusAge = {20.25, 40.25, 360, 60.5, 130.25, 230.25, 330.25, 75.25, 30.75, 210.25};
constexpr std::array<double, 10> kLessAge = {319.75, 339.75, 299.5, 0, 69.75, 169.75, 269.75, 14.75, 330.25, 149.75};

TEST(BringIntoCircle, TakesOffOrAddsWholeTurnsAndKeepsBothEnds) {
  const struct {
    double in, out;
  } cases[] = {{0, 0},          {360, 360},       {20.25, 20.25}, {380.25, 20.25}, {720, 360},
               {1080.25, 0.25}, {-20.25, 339.75}, {-360, 0},      {-720, 0},       {-700, 20}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(BringIntoCircle(c.in), c.out) << c.in;
}

// One event of each row's kind at 6.2000 without a day, 30.25 years after
// a birth in 3.1970.
TEST(EventStore, RecordsOfEachKindForTheAgeAtTheEvent) {
  const struct {
    int kind;
    std::array<double, 10> directed;
    std::optional<std::array<double, 10>> converse;
    // clang-format off
  } cases[] = {
      {1, kPlusAge, kLessAge},  {9, kPlusAge, kLessAge},  {10, kLessAge, kPlusAge},
      {11, kPlusAge, kLessAge}, {28, kPlusAge, kLessAge}, {29, kPlusAge, std::nullopt},
      {30, kPlusAge, std::nullopt},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    StoreFixture f;
    f.ComputeChart();
    ASSERT_EQ(f.Store(c.kind, "2000", "6", ""), StoreOutcome::Stored);
    EXPECT_DOUBLE_EQ(f.state.EventAge, 30.25);
    EXPECT_TRUE(f.state.EventEntered[c.kind]);
    EXPECT_EQ(f.Directed(c.kind), c.directed);
    EXPECT_EQ(f.state.EventDirected[c.kind][11].Number(), 6);
    EXPECT_EQ(f.state.EventDirected[c.kind][12].Number(), 0);
    EXPECT_TRUE(f.state.EventDirected[c.kind][0].IsNothing());
    if (c.converse) {
      EXPECT_EQ(f.Converse(c.kind), *c.converse);
    }
    for (int other = 1; other <= kEventKindCount; ++other)
      if (other != c.kind) {
        EXPECT_FALSE(f.state.EventEntered[other]) << other;
      }
  }
}

TEST(EventStore, ValuesFarFromTheCircleTakeAsManyTurnsAsNeeded) {
  StoreFixture f;
  f.ComputeChart();
  // 730.25 years: two turns and more.
  ASSERT_EQ(f.Store(4, "2700", "6", ""), StoreOutcome::Stored);
  EXPECT_DOUBLE_EQ(f.state.EventAge, 730.25);
  for (int i = 1; i <= 10; ++i) {
    EXPECT_GE(f.state.EventDirected[4][i].Number(), 0) << i;
    EXPECT_LE(f.state.EventDirected[4][i].Number(), 360) << i;
    EXPECT_GE(f.state.EventConverse[4][i].Number(), 0) << i;
    EXPECT_LE(f.state.EventConverse[4][i].Number(), 360) << i;
  }
  EXPECT_DOUBLE_EQ(f.state.EventDirected[4][1].Number(), 0.25);    // 350 + 730.25
  EXPECT_DOUBLE_EQ(f.state.EventConverse[4][1].Number(), 339.75);  // 350 - 730.25
  EXPECT_DOUBLE_EQ(f.state.EventConverse[4][2].Number(), 359.75);  // 10 - 730.25
}

TEST(EventStore, TheDayCountsInTheAgeAndIsKeptAsTyped) {
  StoreFixture f;
  f.ComputeChart();
  ASSERT_EQ(f.Store(15, "2000", "6", "30"), StoreOutcome::Stored);
  EXPECT_NEAR(f.state.EventAge, 30.25 + 30.0 / 365, 1e-12);
  EXPECT_EQ(f.state.EventDirected[15][12].Number(), 30);
}

TEST(EventStore, AKindOutsideOneToThirtyStoresNothing) {
  for (double kind : {0.0, -1.0, 31.0, 99.0, 2.5}) {
    SCOPED_TRACE(kind);
    StoreFixture f;
    f.ComputeChart();
    f.state.BirthYear = 1;
    EXPECT_EQ(f.Store(kind, "2000", "6", ""), StoreOutcome::NoKind);
    EXPECT_TRUE(f.NothingStored());
    EXPECT_EQ(f.state.BirthYear, 1);
    EXPECT_TRUE(f.library.calls.empty());
  }
}

TEST(EventStore, AnEventBeforeTheBirthIsRefusedAndTheKindKeepsItsEvent) {
  StoreFixture f;
  f.ComputeChart();
  ASSERT_EQ(f.Store(3, "2000", "6", ""), StoreOutcome::Stored);
  const std::array<double, 10> kept = f.Directed(3);
  const auto calls = f.library.calls.size();
  // 2.1970 lies before 3.1970; the birth day does not count.
  EXPECT_EQ(f.Store(3, "1970", "2", "28"), StoreOutcome::BeforeBirth);
  EXPECT_EQ(f.Store(5, "1969", "", ""), StoreOutcome::BeforeBirth);
  EXPECT_EQ(f.Directed(3), kept);
  EXPECT_EQ(f.state.EventDirected[3][11].Number(), 6);
  EXPECT_DOUBLE_EQ(f.state.EventAge, 30.25);
  EXPECT_FALSE(f.state.EventEntered[5]);
  EXPECT_EQ(f.library.calls.size(), calls);
  EXPECT_EQ(RefusalMessage(StoreOutcome::BeforeBirth, false),
            "Дата события, которую Вы ввели, раньше Вашей даты рождения: проверьте, пожалуйста, год и месяц "
            "события.");
  EXPECT_EQ(RefusalMessage(StoreOutcome::BeforeBirth, true),
            "The date of the event you have entered is before your birth: please check the year and month of the "
            "event.");
  // The month of the birth itself is no refusal.
  EXPECT_EQ(f.Store(5, "1970", "3", ""), StoreOutcome::Stored);
  EXPECT_DOUBLE_EQ(f.state.EventAge, 0);
}

// Day 45 or month 15 was stored without a word and directed the planets
// to a date that does not exist. An empty month or day stays allowed.
TEST(EventStore, AMonthPastTwelveOrADayTheMonthHasNotIsRefused) {
  const struct {
    const char *year, *month, *day;
    StoreOutcome outcome;
    // clang-format off
  } cases[] = {
      {"2000", "15", "", StoreOutcome::NoSuchMonth},  {"2000", "13", "1", StoreOutcome::NoSuchMonth},
      {"2000", "12,5", "", StoreOutcome::NoSuchMonth}, {"2000", "-1", "", StoreOutcome::NoSuchMonth},
      {"2000", "6", "45", StoreOutcome::NoSuchDay},   {"2000", "6", "31", StoreOutcome::NoSuchDay},
      {"2000", "4", "30,5", StoreOutcome::NoSuchDay}, {"2001", "2", "29", StoreOutcome::NoSuchDay},
      {"1900", "2", "29", StoreOutcome::NoSuchDay},   {"2000", "", "32", StoreOutcome::NoSuchDay},
      {"2000", "6", "-3", StoreOutcome::NoSuchDay},
      {"2000", "6", "30", StoreOutcome::Stored},      {"2000", "2", "29", StoreOutcome::Stored},
      {"2000", "12", "31", StoreOutcome::Stored},     {"2000", "", "", StoreOutcome::Stored},
      {"2000", "6", "", StoreOutcome::Stored},        {"2000", "", "31", StoreOutcome::Stored},
      {"2000", "0", "0", StoreOutcome::Stored},       {"2000", "6,5", "", StoreOutcome::Stored},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.year) + "/" + c.month + "/" + c.day);
    StoreFixture f;
    f.ComputeChart();
    EXPECT_EQ(f.Store(7, c.year, c.month, c.day), c.outcome);
    if (c.outcome == StoreOutcome::Stored) continue;
    EXPECT_TRUE(f.NothingStored());
    EXPECT_TRUE(f.library.calls.empty());
    EXPECT_EQ(f.state.BirthYear, 0);
  }
  EXPECT_EQ(RefusalMessage(StoreOutcome::NoSuchMonth, false),
            "Месяц события вводится числом от 1 до 12: проверьте, пожалуйста, месяц события.");
  EXPECT_EQ(RefusalMessage(StoreOutcome::NoSuchMonth, true),
            "The month of the event is a number from 1 to 12: please check the month of the event.");
  EXPECT_EQ(RefusalMessage(StoreOutcome::NoSuchDay, false),
            "В этом месяце нет такого числа: проверьте, пожалуйста, число и месяц события.");
  EXPECT_EQ(RefusalMessage(StoreOutcome::NoSuchDay, true),
            "This month has no such day: please check the day and month of the event.");
  EXPECT_EQ(RefusalMessage(StoreOutcome::Stored, false), "");
}

TEST(EventStore, ADateBeyondSixteenBitNumbersIsRefused) {
  const struct {
    const char *year, *month, *day;
  } cases[] = {{"40000", "6", ""}, {"-40000", "6", ""}, {"2000", "1e9", ""}, {"2000", "6", "1e300"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.year) + "/" + c.month + "/" + c.day);
    StoreFixture f;
    f.ComputeChart();
    EXPECT_EQ(f.Store(7, c.year, c.month, c.day), StoreOutcome::DateTooLarge);
    EXPECT_TRUE(f.NothingStored());
  }
}

TEST(EventStore, ASecondEventOfAKindReplacesTheFirstAndOtherKindsStay) {
  StoreFixture f;
  f.ComputeChart();
  ASSERT_EQ(f.Store(3, "1990", "3", ""), StoreOutcome::Stored);
  ASSERT_EQ(f.Store(5, "1980", "3", "5"), StoreOutcome::Stored);
  ASSERT_EQ(f.Store(3, "2000", "6", ""), StoreOutcome::Stored);
  EXPECT_EQ(f.Directed(3), kPlusAge);
  EXPECT_EQ(f.state.EventDirected[3][11].Number(), 6);
  EXPECT_DOUBLE_EQ(f.state.EventDirected[5][1].Number(), BringIntoCircle(350 + 10 + 5.0 / 365));
  EXPECT_TRUE(f.state.EventEntered[3]);
  EXPECT_TRUE(f.state.EventEntered[5]);
}

TEST(EventStore, ThePlanetsOfTheEventDateAreComputedAndTheBirthDateIsRestored) {
  StoreFixture f;
  f.ComputeChart();
  f.state.BirthYear = 1970;
  f.state.BirthMonth = 3;
  f.state.BirthDay = 13;  // the pass's Greenwich day, one before the saved one
  ASSERT_EQ(f.Store(22, "2000", "6", "7"), StoreOutcome::Stored);
  const auto days = f.library.CallsOf("julday");
  ASSERT_FALSE(days.empty());
  EXPECT_DOUBLE_EQ(days.front().jd, testing::FakeEphemerisLibrary::DayNumber(2000, 6, 7) + 0.5);
  EXPECT_EQ(f.library.CallsOf("calc").size(), 10u);
  EXPECT_EQ(f.state.BirthYear, 1970);
  EXPECT_EQ(f.state.BirthMonth, 3);
  EXPECT_EQ(f.state.BirthDay, 14);
  EXPECT_EQ(f.state.EventKind.Number(), 22);
}

TEST(EventStore, WithoutAChartTheDateIsKeptAndTheRecordsWait) {
  StoreFixture f;
  ASSERT_EQ(f.Store(10, "2000", "6", ""), StoreOutcome::Pending);
  EXPECT_TRUE(f.state.EventEntered[10]);
  EXPECT_EQ(f.state.EventDirected[10][10].Number(), 2000);
  EXPECT_EQ(f.state.EventDirected[10][11].Number(), 6);
  for (int i = 1; i <= 9; ++i) EXPECT_TRUE(f.state.EventDirected[10][i].IsNothing()) << i;
  for (int i = 1; i <= 10; ++i) EXPECT_TRUE(f.state.EventConverse[10][i].IsNothing()) << i;
  // The empty saved date restores as 0.
  EXPECT_EQ(f.state.BirthYear, 0);
  EXPECT_FALSE(f.state.RecordsBasis.records.has_value());

  // No pass has read birth data: nothing to make the records from.
  EventRecords(f.state, f.view, f.library).RemakeForPassBirthData();
  EXPECT_TRUE(f.state.EventDirected[10][1].IsNothing());
}

// The birth data a pass reads: 1 h local time on 1.3.1980, three hours
// east, on the Greenwich day before at 22 h.
BirthData PassData(int year) {
  BirthData data;
  data.year = year;
  data.month = 3;
  data.day = 1;
  data.local_hour = 1.0;
  data.zone = 3;
  data.latitude = 55.75;
  data.longitude = 37.6;
  return data;
}

// Records as a plain pass of the data, then the events stored in order, leave them.
struct RemakeFixture : StoreFixture {
  // The library's Sun .. Pluto, as a plain pass of any moment gets them.
  void LibraryPlanets(const std::array<double, 10>& planets) {
    for (int k = 0; k < 10; ++k) library.longitude[k] = planets[k];
  }
  void PassReads(const BirthData& data) { state.RecordsBasis.pass = data; }
  void Remake() { EventRecords(state, view, library).RemakeForPassBirthData(); }
  // A pass of the data computed the chart the events are stored against.
  void PlainPassOf(const BirthData& data, const std::array<double, 10>& planets) {
    state.SavedBirthYear = static_cast<int16_t>(data.year);
    state.SavedBirthMonth = static_cast<int16_t>(data.month);
    for (int i = 1; i <= 10; ++i) state.BodyLongitude[i] = planets[i - 1];
    state.RecordsBasis.chart = data;
  }
  void ExpectSameRecords(const StoreFixture& other) const {
    for (int kind = 1; kind <= kEventKindCount; ++kind) {
      SCOPED_TRACE(kind);
      EXPECT_EQ(state.EventEntered[kind], other.state.EventEntered[kind]);
      for (int i = 0; i <= 12; ++i) {
        EXPECT_EQ(state.EventDirected[kind][i].Number(), other.state.EventDirected[kind][i].Number()) << i;
        if (kind <= kConverseKindCount) {
          EXPECT_EQ(state.EventConverse[kind][i].Number(), other.state.EventConverse[kind][i].Number()) << i;
        }
      }
    }
  }
};

constexpr std::array<double, 10> kCorrected = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100};

struct Entry {
  int kind;
  const char *year, *month, *day;
};
// Kind 3 twice: the second, of 1975, lies before a birth in 1980.
constexpr Entry kEntries[] = {
    {3, "2000", "6", ""}, {10, "1995", "2", "7"}, {29, "2003", "11", ""}, {3, "1975", "1", ""}};

TEST(EventRemake, RecordsOfEventsBeforeACorrectionEqualThoseEnteredAfterAPlainPass) {
  RemakeFixture before;
  before.PlainPassOf(PassData(1970), kNatal);
  for (const Entry& e : kEntries) ASSERT_NE(before.Store(e.kind, e.year, e.month, e.day), StoreOutcome::BeforeBirth);
  before.LibraryPlanets(kCorrected);
  before.PassReads(PassData(1980));
  before.library.calls.clear();
  before.Remake();

  RemakeFixture after;
  after.PlainPassOf(PassData(1980), kCorrected);
  for (const Entry& e : kEntries) after.Store(e.kind, e.year, e.month, e.day);
  before.ExpectSameRecords(after);
  EXPECT_TRUE(before.state.EventEntered[3]);
  EXPECT_EQ(before.state.EventDirected[3][11].Number(), 6);  // the event of 2000 stays
  EXPECT_DOUBLE_EQ(before.state.EventAge, after.state.EventAge);
  EXPECT_EQ(before.state.RecordsBasis.records, PassData(1980));

  // The plain pass's moment: 22 h Greenwich time on 29.2.1980.
  const auto calcs = before.library.CallsOf("calc");
  ASSERT_EQ(calcs.size(), 10u);
  EXPECT_EQ(calcs.front().jd,
            testing::FakeEphemerisLibrary::DayNumber(1980, 2, 29) + 22.0 / 24 + before.library.delta_t);
  ASSERT_EQ(before.view.messages.size(), 1u);
  EXPECT_EQ(before.view.messages[0],
            "Событие, которое Вы завели на год 1975 и месяц 1, произошло раньше Вашего рождения и в "
            "ректификации не учитывается.");

  // The same data again: nothing is made anew, no message repeats.
  before.library.calls.clear();
  before.Remake();
  EXPECT_TRUE(before.library.calls.empty());
  EXPECT_EQ(before.view.messages.size(), 1u);
}

TEST(EventRemake, RecordsOfThePassBirthDataStayAsTheyAre) {
  RemakeFixture f;
  f.PlainPassOf(PassData(1970), kNatal);
  ASSERT_EQ(f.Store(2, "2000", "6", ""), StoreOutcome::Stored);
  f.LibraryPlanets(kCorrected);  // what the library would give: not asked
  f.PassReads(PassData(1970));
  f.library.calls.clear();
  f.Remake();
  EXPECT_DOUBLE_EQ(f.state.EventDirected[2][1].Number(), 20.25);
  EXPECT_TRUE(f.library.calls.empty());
}

// Events stored against two charts, or before any, stand on no one birth
// data: the pass's data make them all anew, even the data of one of them.
TEST(EventRemake, EventsStoredFromTwoChartsOrBeforeAnyAreMadeAnew) {
  for (bool before_any : {false, true}) {
    SCOPED_TRACE(before_any ? "before any chart" : "two charts");
    RemakeFixture f;
    if (!before_any) f.PlainPassOf(PassData(1980), kNatal);
    ASSERT_NE(f.Store(1, "2000", "6", ""), StoreOutcome::BeforeBirth);
    f.PlainPassOf(PassData(1970), kNatal);
    ASSERT_EQ(f.Store(8, "2001", "6", ""), StoreOutcome::Stored);
    EXPECT_FALSE(f.state.RecordsBasis.records.has_value());
    f.LibraryPlanets(kCorrected);
    f.PassReads(PassData(1970));
    f.Remake();

    RemakeFixture direct;
    direct.PlainPassOf(PassData(1970), kCorrected);
    ASSERT_EQ(direct.Store(1, "2000", "6", ""), StoreOutcome::Stored);
    ASSERT_EQ(direct.Store(8, "2001", "6", ""), StoreOutcome::Stored);
    f.ExpectSameRecords(direct);
    EXPECT_TRUE(f.view.messages.empty());
  }
}

TEST(EventRemake, AnEventStoredBeforeAnyChartThatLiesBeforeTheBirthIsDroppedWithAMessage) {
  for (bool english : {false, true}) {
    RemakeFixture f;
    f.state.Language = static_cast<int16_t>(english);
    ASSERT_EQ(f.Store(8, "1969", "5", ""), StoreOutcome::Pending);
    ASSERT_EQ(f.Store(22, "2000", "6", ""), StoreOutcome::Pending);
    f.LibraryPlanets(kNatal);
    f.PassReads(PassData(1970));
    f.Remake();
    EXPECT_FALSE(f.state.EventEntered[8]);
    for (int i = 0; i <= 12; ++i) EXPECT_TRUE(f.state.EventDirected[8][i].IsNothing()) << i;
    EXPECT_TRUE(f.state.EventEntered[22]);
    EXPECT_DOUBLE_EQ(f.state.EventDirected[22][1].Number(), BringIntoCircle(350 + 30.25));
    ASSERT_EQ(f.view.messages.size(), 1u);
    EXPECT_EQ(f.view.messages[0],
              english ? "The event you entered for the year 1969, month 5 is dated before your birth and is left "
                        "out of the rectification."
                      : "Событие, которое Вы завели на год 1969 и месяц 5, произошло раньше Вашего рождения и в "
                        "ректификации не учитывается.");
  }
}

TEST(RectificationFields, IntervalBoundsAreHoursAndMinutesAsTyped) {
  ChartFixture f;
  SetIntervalStartAndEnd(f.state, {"10", "30", "24", "00"});
  EXPECT_DOUBLE_EQ(f.state.IntervalStart.Number(), 10.5);
  EXPECT_DOUBLE_EQ(f.state.IntervalEnd.Number(), 24);
  SetIntervalEnd(f.state, {"1", "", "20", "75"});
  EXPECT_DOUBLE_EQ(f.state.IntervalStart.Number(), 10.5);
  EXPECT_DOUBLE_EQ(f.state.IntervalEnd.Number(), 21.25);
  SetIntervalStartAndEnd(f.state, {"25", "x", "-1", "6"});
  EXPECT_DOUBLE_EQ(f.state.IntervalStart.Number(), 25);
  EXPECT_DOUBLE_EQ(f.state.IntervalEnd.Number(), -0.9);
}

TEST(RectificationFields, TheYearIsRoundedHalfToEvenAndMonthAndDayReadAsTyped) {
  ChartFixture f;
  const struct {
    const char* text;
    int year;
  } years[] = {{"2000", 2000}, {"2000.5", 2000}, {"2001.5", 2002}, {"", 0}, {"1990г", 1990}, {"40000", 32767}};
  for (const auto& y : years) {
    SetEventYear(f.state, y.text);
    EXPECT_EQ(f.state.EventYear, y.year) << y.text;
  }
  SetEventMonth(f.state, "6.5");
  SetEventDay(f.state, "");
  EXPECT_DOUBLE_EQ(f.state.EventMonth.Number(), 6.5);
  EXPECT_TRUE(f.state.EventDay.IsNumber());
  EXPECT_EQ(f.state.EventDay.Number(), 0);
}

TEST(RectificationFields, TheExitRestoresTheSavedDateAndNamesThePersonInRussian) {
  for (bool english : {false, true}) {
    ChartFixture f;
    f.state.Language = static_cast<int16_t>(english);
    f.state.ModeFlags[36] = static_cast<int16_t>(1970);
    f.state.ModeFlags[35] = 3.0;
    f.state.ModeFlags[34] = 14.5;
    f.state.PersonName = "Иванов";
    f.state.BirthPlace = "Москва";
    f.state.BirthYear = 2000;
    FinishEventEntry(f.state, f.view);
    EXPECT_EQ(f.state.BirthYear, 1970);
    EXPECT_EQ(f.state.BirthMonth, 3);
    EXPECT_EQ(f.state.BirthDay, 14);
    EXPECT_EQ(f.view.out_lines, english ? std::vector<std::string>{} : std::vector<std::string>{"Иванов Москва"});
  }
  ChartFixture empty;
  empty.state.BirthYear = 1970;
  FinishEventEntry(empty.state, empty.view);
  EXPECT_EQ(empty.state.BirthYear, 0);
  EXPECT_EQ(empty.state.BirthMonth, 0);
  EXPECT_EQ(empty.state.BirthDay, 0);
  EXPECT_EQ(empty.view.out_lines, std::vector<std::string>{" "});
}

}  // namespace
}  // namespace zorvic

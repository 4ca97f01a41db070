// The birth data behind a rectification, on the real windows over the
// shipped ephemeris library: the result is headed by the day typed whatever
// the time and zone, and events entered before the birth data were
// corrected are scored against the corrected chart.

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "rectification/result/rectification_result.h"
#include "tests/scenarios/scenario_fixture.h"

namespace zorvic::testing {
namespace {

using FieldTexts = std::vector<std::pair<MainField, const char*>>;

// Ten events at ages from 19 to 38, by the birth year.
std::vector<EventDate> TenEvents(int birth_year) {
  const EventDate at_ages[] = {{1, 0, 6, 24},  {2, 15, 9, 31},  {8, 12, 3, 26}, {9, 0, 11, 29},  {15, 4, 2, 19},
                               {16, 0, 7, 35}, {22, 20, 8, 22}, {23, 0, 5, 27}, {24, 9, 10, 33}, {29, 0, 1, 38}};
  std::vector<EventDate> events;
  for (EventDate e : at_ages) {
    e.year += birth_year;
    events.push_back(e);
  }
  return events;
}

class RectificationBirthDataTest : public ScenarioTest {
 protected:
  // A new run of the program, the start-up question answered.
  void NewRun(const char* language) {
    Restart();
    dialogs_.Answer(language);
    Form().Form_Load();
  }

  void TypeFields(const FieldTexts& fields) {
    for (const auto& [field, text] : fields) Type(field, text);
  }

  // The rectification button, the sex, the interval (local hours), the
  // events and "Выход".
  void RectifyWithEvents(const std::vector<EventDate>& events, const char* start_hour = "00", const char* end_hour = "24") {
    Click(Form().cmd8);
    if (Form().SexForm.isVisible()) Click(Form().SexForm.cmdpol2);
    ASSERT_TRUE(Form().IntervalForm.isVisible());
    TypeInto(*Form().IntervalForm.Text1, start_hour);
    TypeInto(*Form().IntervalForm.Text2, end_hour);
    Click(Form().IntervalForm.Cmddalee);
    ASSERT_TRUE(Form().EventKindForm.isVisible());
    EnterEvents(events);
    if (HasFatalFailure()) return;
    Click(Form().EventKindForm.Cmd10);
  }

  // A new run of the typed chart, "Рассчитать", and ten events to be scanned
  // after local midnight alone, so that the result shows the next day.
  void ChartAndEventsPastMidnight(const TypedBirth& b) {
    NewRun("0");
    TypeBirth(b);
    Click(Form().Compute);
    RectifyWithEvents(TenEvents(std::stoi(b.year)), "24", "26");
  }

  std::string ResultHeading() {
    const std::string file = English(State()) ? "result.doc" : "resultat.doc";
    const std::vector<std::string> lines = LinesOf(FileText(file));
    return lines.size() > 1 ? lines[1] : "(no result in " + file + ")";
  }

  // The Greenwich date of the best candidate's moment, an hour of 24 or
  // more carried into the next day.
  CivilDate BestGreenwichDate() {
    const std::vector<const ScanCandidate*> ranked = RankedCandidates(State().Candidates);
    if (ranked.empty()) return {};
    const ScanCandidate& best = *ranked.front();
    const double noon = library_.julday(best.GreenwichYear, best.GreenwichMonth, best.GreenwichDay, 12, 1);
    int year = 0, month = 0, day = 0;
    double hour = 0;
    library_.revjul(noon + std::floor(best.GreenwichHour / 24), 1, &year, &month, &day, &hour);
    return {static_cast<int16_t>(year), static_cast<int16_t>(month), static_cast<int16_t>(day)};
  }
};

// A Greenwich hour below 0 (a local time below an eastern zone) or of 24
// and more (a late local time in a western zone, or an interval past local
// midnight) leaves the date scanned from in the heading, in every pass of
// the rectification; the candidates and the result's chart keep their own
// Greenwich dates.
TEST_F(RectificationBirthDataTest, TheResultIsHeadedByTheDayTypedWhateverTheTimeAndZone) {
  const TypedBirth delhi_0{"Delhi", "2", "10", "1969", "0", "0", "5.5", "28", "37", "77", "13"};
  const TypedBirth delhi_2{"Delhi", "2", "10", "1969", "2", "0", "5.5", "28", "37", "77", "13"};
  const TypedBirth moscow_0{"Moscow", "3", "3", "1962", "0", "0", "3", "55", "45", "37", "37"};
  const TypedBirth moscow_new_year{"Moscow", "1", "1", "1970", "2", "15", "3", "55", "45", "37", "37"};
  const TypedBirth new_york_late{"New York", "10", "11", "1975", "22", "30", "-5", "40", "43", "-74", "0"};
  const TypedBirth new_york_new_year{"New York", "1", "1", "1970", "23", "0", "-5", "40", "43", "-74", "0"};
  const struct {
    TypedBirth birth;
    const char* language;
    bool chart_first;  // "Рассчитать" before the rectification button
    const char *start_hour, *end_hour;
    int passes;
    // The second line of the result file: the name, three blanks (four in
    // English), then day, month and year, each with a blank before and after.
    const char* heading;
  } rows[] = {
      {delhi_0, "0", true, "00", "12", 2, "Delhi    2  10  1969 "},
      {delhi_2, "0", true, "00", "12", 1, "Delhi    2  10  1969 "},
      {delhi_2, "1", true, "00", "12", 1, "Delhi     2  10  1969 "},
      {moscow_0, "0", false, "00", "12", 1, "Moscow    3  3  1962 "},
      {moscow_new_year, "0", true, "00", "12", 1, "Moscow    1  1  1970 "},
      {new_york_late, "0", true, "16", "24", 1, "New York    10  11  1975 "},
      {new_york_new_year, "0", true, "20", "26", 2, "New York    1  1  1970 "},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.birth.name) + " " + row.birth.day + "." + row.birth.month + "." + row.birth.year +
                 " at " + row.birth.hour + ", language " + row.language);
    NewRun(row.language);
    TypeBirth(row.birth);
    if (row.chart_first) Click(Form().Compute);
    RectifyWithEvents(TenEvents(std::stoi(row.birth.year)), row.start_hour, row.end_hour);
    if (HasFatalFailure()) return;
    const Cell stepped_back = State().ModeFlags[42];
    for (int pass = 1; pass <= row.passes; ++pass) {
      SCOPED_TRACE("rectification " + std::to_string(pass));
      Click(Form().Compute);
      ASSERT_FALSE(State().Candidates.empty());
      EXPECT_EQ(ResultHeading(), row.heading);
      EXPECT_EQ(State().ModeFlags[42].Number(), stepped_back.Number());
      const CivilDate best = BestGreenwichDate();
      EXPECT_EQ((CivilDate{State().BirthYear, State().BirthMonth, State().BirthDay}), best);
    }
    // Each candidate on its own Greenwich day: in an eastern zone the
    // first, at midnight, on the day before, the last on the day typed.
    const double zone = std::stod(row.birth.zone);
    const ScanCandidate& first = State().Candidates.front();
    const ScanCandidate& last = State().Candidates.back();
    const int day = std::stoi(row.birth.day);
    if (zone > 0) {
      EXPECT_NE(first.GreenwichDay, day);
      EXPECT_GT(first.GreenwichHour, 24 - zone - 0.01);
    }
    EXPECT_EQ(last.GreenwichDay, day);
  }
}

// Every event record, by kind: whether entered, then its elements.
std::vector<double> EventRecordValues(const ChartState& s) {
  std::vector<double> values;
  for (int kind = 1; kind <= kEventKindCount; ++kind) {
    values.push_back(s.EventEntered[kind] ? 1 : 0);
    for (int i = 0; i <= 12; ++i) values.push_back(s.EventDirected[kind][i].Number());
    if (kind <= kConverseKindCount)
      for (int i = 0; i <= 12; ++i) values.push_back(s.EventConverse[kind][i].Number());
  }
  return values;
}

// Birth data corrected after the events were entered: the records, the
// log and the result are those of a run that typed the corrected data,
// pressed "Рассчитать" and then entered the same events.
TEST_F(RectificationBirthDataTest, EventsEnteredBeforeACorrectionAreScoredAgainstTheCorrectedChart) {
  const TypedBirth typed{"N", "5", "12", "1965", "10", "30", "3", "55", "45", "37", "37"};
  const std::vector<EventDate> events = {{1, 0, 6, 1990},   {8, 21, 3, 1993}, {10, 0, 9, 1997},
                                         {15, 2, 11, 1985}, {22, 0, 4, 1989}, {29, 14, 2, 2001}};
  const struct {
    const char* what;
    FieldTexts correction;
  } rows[] = {
      {"date", {{MainField::Day, "6"}, {MainField::Month, "11"}, {MainField::Year, "1966"}}},
      {"local time", {{MainField::tm, "14"}, {MainField::minm, "45"}}},
      {"zone", {{MainField::dif, "4"}}},
      {"place",
       {{MainField::geolat, "59"}, {MainField::latmin, "57"}, {MainField::geolon, "30"}, {MainField::lonmin, "19"}}},
      {"date back to the day before midnight", {{MainField::Day, "4"}, {MainField::tm, "1"}}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    NewRun("0");
    TypeBirth(typed);
    Click(Form().Compute);
    RectifyWithEvents(events, "04", "16");
    if (HasFatalFailure()) return;
    TypeFields(row.correction);
    Click(Form().Compute);
    ASSERT_FALSE(State().Candidates.empty());
    const std::vector<double> records = EventRecordValues(State());
    const std::string log = FileText("variant.doc");
    const std::string result = FileText("resultat.doc");

    NewRun("0");
    TypeBirth(typed);
    TypeFields(row.correction);
    Click(Form().Compute);
    RectifyWithEvents(events, "04", "16");
    if (HasFatalFailure()) return;
    Click(Form().Compute);
    ASSERT_FALSE(State().Candidates.empty());
    EXPECT_EQ(records, EventRecordValues(State()));
    EXPECT_TRUE(log == FileText("variant.doc")) << "variant.doc differs";
    EXPECT_TRUE(result == FileText("resultat.doc")) << "resultat.doc differs";
  }
}

// The program's own rewrites of the fields (the result's time and date,
// the Greenwich hour and minutes, express mode's local time) are no
// correction: the records stay as the events were entered.
TEST_F(RectificationBirthDataTest, TheProgramsOwnRewritesOfTheFieldsLeaveTheRecords) {
  ChartAndEventsPastMidnight({"N", "5", "12", "1965", "10", "30", "3", "55", "45", "37", "37"});
  if (HasFatalFailure()) return;
  const std::vector<double> entered = EventRecordValues(State());
  Click(Form().Compute);
  ASSERT_FALSE(State().Candidates.empty());
  ASSERT_EQ(Form().FieldText(MainField::Day), "6");
  EXPECT_EQ(EventRecordValues(State()), entered);
  Click(Form().Compute);
  EXPECT_EQ(EventRecordValues(State()), entered);
  Click(Form().expres);
  EXPECT_EQ(EventRecordValues(State()), entered);
  EXPECT_EQ(ResultHeading(), "N    5  12  1965 ");
}

// A result past local midnight puts the next day into the date fields
// beside its time, while the next scan keeps to the day typed: a correction
// then measures the events from the moment the fields show, not from that
// time a day earlier.
TEST_F(RectificationBirthDataTest, ACorrectionAfterAResultOnTheNextDayMeasuresFromTheDayShown) {
  const TypedBirth typed{"N", "5", "12", "1965", "10", "30", "3", "55", "45", "37", "37"};
  ChartAndEventsPastMidnight(typed);
  if (HasFatalFailure()) return;
  Click(Form().Compute);
  ASSERT_EQ(Form().FieldText(MainField::Day), "6");
  const std::string hour = Form().FieldText(MainField::tm), minutes = Form().FieldText(MainField::minm);
  Type(MainField::dif, "4");
  Click(Form().Compute);
  ASSERT_FALSE(State().Candidates.empty());
  const std::vector<double> records = EventRecordValues(State());

  NewRun("0");
  TypeBirth(typed);
  TypeFields({{MainField::Day, "6"},
              {MainField::tm, hour.c_str()},
              {MainField::minm, minutes.c_str()},
              {MainField::dif, "4"}});
  Click(Form().Compute);
  RectifyWithEvents(TenEvents(1965), "24", "26");
  if (HasFatalFailure()) return;
  EXPECT_EQ(records, EventRecordValues(State()));
}

}  // namespace
}  // namespace zorvic::testing

// A whole rectification on the real windows, offscreen, over the shipped
// ephemeris library, with the stand-ins of the interpreter programs: from
// the person to the events, the scan, the result and the report.

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "rectification/scan/candidate_scan.h"
#include "rectification/scoring/candidate_scoring.h"
#include "rectification/events/event_records.h"
#include "core/chart/testing/fake_main_view.h"
#include "platform/numtext/numtext.h"
#include "rectification/result/rectification_result.h"
#include "tests/scenarios/scenario_fixture.h"

namespace zorvic::testing {
namespace {

const char* const kExchangeFiles[] = {
    "doma.txt", "pl.txt", "stat.txt", "bh.txt", "afet.txt", "kosm.txt", "hpb.txt", "hhb.txt", "hpf.txt",
    "hp.txt",   "hh.txt", "w.txt",    "w1.txt", "ma.txt",   "mi.txt",   "www.txt", "ex22.txt"};

struct EventDate {
  int kind;
  int day;  // 0: no day
  int month;
  int year;
};

// A row of the result file, by its blank-separated items.
struct ResultRow {
  double local_hour;
  int minutes;
  int greenwich_hour;
};


// Events made to fit the chart of a known local birth time. The scoring is
// watched while it scores that one time (a scan of a zero-length interval,
// as the pass would chart it) and every sensitive point it compares with
// the directed longitude of a planet is noted. For each kind in turn, the
// event date is chosen whose age (one degree a year) puts that planet's
// directed longitude (natal, as the event-date window takes it, plus the
// age) on one of those points at an age of 18 to 45, taking the point that
// gains the time the most points with the events chosen so far; the day
// gives the age to a day. Nothing of the scan's other candidate times is
// looked at.
class EventsFittingATime {
 public:
  EventsFittingATime(const ChartState& chart, const frmMain& form, EphemerisLibrary& library,
                     const fs::path& folder)
      : probe_(chart), scratch_(chart), library_(library), folder_(folder) {
    for (MainField field : {MainField::Year, MainField::Month, MainField::Day, MainField::dif})
      view_.fields[field] = form.FieldText(field);
    fs::create_directories(folder_);
  }

  std::vector<EventDate> For(double local_time, const std::vector<int>& kinds) {
    ObservePointsAt(local_time);
    std::vector<EventDate> events;
    double score = Score();
    for (int kind : kinds) {
      EventDate best{};
      double best_score = score;
      for (const Seen& seen : seen_) {
        if (seen.kind != kind || seen.body == kRara) continue;
        const double age = InCircle(seen.point - ValueOf(scratch_.BodyLongitude[seen.body]));
        if (age < 18 || age > 45) continue;
        const EventDate date = DateAtAge(kind, age);
        Enter(date);
        const double with = Score();
        if (with > best_score) {
          best_score = with;
          best = date;
        }
        probe_.EventEntered[kind] = false;
      }
      if (best.kind == 0) continue;
      Enter(best);
      score = best_score;
      events.push_back(best);
    }
    return events;
  }

 private:
  static constexpr int kRara = 2;
  struct Seen {
    int kind, body;
    double point;
  };
  class Observer : public CandidateRules {
   public:
    Observer(ChartState& state, const fs::path& folder, std::vector<Seen>& seen) : scoring_(state, folder) {
      scoring_.ObserveChecks([&state, &seen](const RuleRow&, const RuleCheck&) {
        if (state.ScoringPassSelector == 92)
          seen.push_back({static_cast<int>(state.EventKind.Number()), state.BodyLoop,
                          InCircle(state.SensitivePoint)});
      });
    }
    double ScoreCandidate() override { return scoring_.ScoreCandidate(); }
    void rect() override {}

   private:
    CandidateScoring scoring_;
  };

  static double InCircle(double x) {
    x = std::fmod(x, 360.0);
    return x < 0 ? x + 360 : x;
  }
  static double ValueOf(const Cell& c) { return c.Number(); }

  void ObservePointsAt(double local_time) {
    probe_.ModeFlags[130] = int16_t{2};
    probe_.EventKind = int16_t{1};
    probe_.IntervalStart = local_time;
    probe_.IntervalEnd = local_time;
    Observer observer(probe_, folder_, seen_);
    CandidateScan(probe_, view_, library_, observer).ScanCandidateTimes();
    ASSERT_EQ(probe_.Candidates.size(), 1u);
  }

  EventDate DateAtAge(int kind, double age) const {
    const double at = ValueOf(scratch_.SavedBirthYear) + ValueOf(scratch_.SavedBirthMonth) / 12 + age;
    int year = static_cast<int>(std::floor(at));
    int month = static_cast<int>(std::floor((at - year) * 12));
    double rest = at - year - month / 12.0;
    if (month == 0) {
      year -= 1;
      month = 12;
    }
    return {kind, static_cast<int>(std::lround(rest * 365)), month, year};
  }

  // The records of the event as the event-date window stores them, in the
  // probe beside the events chosen before.
  void Enter(const EventDate& e) {
    scratch_.EventKind = static_cast<int16_t>(e.kind);
    scratch_.EventYear = static_cast<int16_t>(e.year);
    scratch_.EventMonth = static_cast<int16_t>(e.month);
    scratch_.EventDay = static_cast<int16_t>(e.day);
    ASSERT_EQ(EventRecords(scratch_, view_, library_).StoreEvent(), StoreOutcome::Stored);
    probe_.EventDirected[e.kind] = scratch_.EventDirected[e.kind];
    if (e.kind <= kConverseKindCount) probe_.EventConverse[e.kind] = scratch_.EventConverse[e.kind];
    probe_.EventEntered[e.kind] = true;
  }

  double Score() {
    const double points = CandidateScoring(probe_, folder_).ScoreCandidate();
    fs::remove(folder_ / "variant.doc");
    return points;
  }

  ChartState probe_;    // the chart of the known time
  ChartState scratch_;  // the chart the event-date window stores against
  FakeMainView view_;
  EphemerisLibrary& library_;
  fs::path folder_;
  std::vector<Seen> seen_;
};

class RectificationEndToEndTest : public ScenarioTest {
 protected:
  void SetUp() override { Show(); }

  static void TypeInto(forms::TextBox& box, const std::string& text) {
    box.selectAll();
    box.del();
    QTest::keyClicks(&box, QString::fromStdString(text));
  }

  // The interval window from the rectification button: the local start and
  // end times, then "Далее".
  void GiveInterval(const char* start_hour, const char* end_hour) {
    ASSERT_TRUE(Form().IntervalForm.isVisible());
    TypeInto(*Form().IntervalForm.Text1, start_hour);
    TypeInto(*Form().IntervalForm.Text3, "0");
    TypeInto(*Form().IntervalForm.Text2, end_hour);
    TypeInto(*Form().IntervalForm.Text4, "0");
    Click(Form().IntervalForm.Cmddalee);
    ASSERT_TRUE(Form().EventKindForm.isVisible());
  }

  void EnterEvent(const EventDate& e) {
    Click(&Form().EventKindForm.KindButton(e.kind));
    ASSERT_TRUE(Form().EventDateForm.isVisible());
    TypeInto(*Form().EventDateForm.Text7, e.day ? std::to_string(e.day) : "");
    TypeInto(*Form().EventDateForm.Text6, std::to_string(e.month));
    TypeInto(*Form().EventDateForm.Text5, std::to_string(e.year));
    Click(Form().EventDateForm.cmd9);
    ASSERT_TRUE(State().EventEntered[e.kind]) << e.kind;
  }

  static std::vector<ResultRow> RowsOf(const std::vector<std::string>& file, std::size_t first_row) {
    std::vector<ResultRow> rows;
    for (std::size_t i = first_row; i < file.size(); ++i) {
      std::istringstream items(file[i]);
      std::vector<std::string> item;
      for (std::string s; items >> s;) item.push_back(s);
      EXPECT_EQ(item.size(), 12u) << file[i];
      if (item.size() != 12) continue;
      rows.push_back({std::stod(item[4]), std::stoi(item[6]), std::stoi(item[8])});
    }
    return rows;
  }

  static std::string Record(const std::string& file, int record) {
    const std::vector<std::string> lines = LinesOf(FileText(file));
    return record - 18 < static_cast<int>(lines.size()) ? lines[record - 18] : "missing";
  }
};

TEST_F(RectificationEndToEndTest, ASamplePersonFromTheListToTheRectifiedReport) {
  Form().List1->SetListIndex(14);  // Мария Зорина, 15 April 1949, Moscow, three hours east
  ASSERT_EQ(State().PersonName, "Мария Зорина");
  Click(Form().cmd8);
  GiveInterval("8", "12");
  for (const EventDate& e : {EventDate{1, 0, 6, 1972}, EventDate{8, 3, 2, 1975}, EventDate{15, 0, 11, 1980},
                             EventDate{22, 0, 9, 1968}})
    EnterEvent(e);
  Click(Form().EventKindForm.Cmd10);
  EXPECT_FALSE(Form().EventKindForm.isVisible());
  Click(Form().Compute);

  // The stages: the scan and its result, the drivers, the files, the programs, the report.
  EXPECT_EQ(TraceOf({"ScanCandidateTimes", "ConcludeRectification", "WriteExchangeFiles", "AwaitInterpreterPrograms",
                     "ReportJoin", "ShowReport"}),
            (std::vector<std::string>{"ScanCandidateTimes", "ConcludeRectification", "WriteExchangeFiles",
                                      "AwaitInterpreterPrograms", "ReportJoin", "ShowReport"}));
  EXPECT_EQ(TraceOf(kProgramStarts), kProgramStarts);
  EXPECT_EQ(TraceOf(kDrivers), kDrivers);
  EXPECT_EQ(State().Candidates.size(), 122u);  // 8:00 to 12:00 every 0.033 hour

  // The result file: heading, person, best time, columns, the rows.
  const std::vector<std::string> file = LinesOf(FileText("resultat.doc"));
  ASSERT_GE(file.size(), 5u);
  EXPECT_EQ(file[0], "Результат поиска:");
  EXPECT_EQ(file[1], "Мария Зорина    15  4  1949 ");
  EXPECT_EQ(file[3], "            АСЦЕНДЕНТ           БАЛЛЫ      МЕСТНОЕ BPEMЯ    BPEMЯ по Гринвичу");
  const std::vector<ResultRow> rows = RowsOf(file, 4);
  ASSERT_GE(rows.size(), 1u);
  EXPECT_LE(rows.size(), 12u);
  const std::vector<const ScanCandidate*> ranked = RankedCandidates(State().Candidates);
  const std::vector<const ScanCandidate*> listed = ListedCandidates(ranked);
  ASSERT_EQ(rows.size(), listed.size());
  const ScanCandidate& best = *ranked.front();
  const int best_hour = static_cast<int>(best.GreenwichHour);
  const int best_minutes = static_cast<int>((best.GreenwichHour - best_hour) * 60);
  EXPECT_EQ(file[2], ReportNumber(double(best_hour)) + " часов " + ReportNumber(double(best_minutes)) +
                         " минут  по Гринвичy ");
  EXPECT_EQ(rows[0].greenwich_hour, best_hour);
  EXPECT_EQ(rows[0].minutes, best_minutes);
  EXPECT_EQ(rows[0].local_hour, best_hour + 3);
  for (const ResultRow& row : rows) {
    EXPECT_GE(row.local_hour, 8);
    EXPECT_LE(row.local_hour, 12);
  }

  // The same list on the main window, after the scan's ascendants.
  const std::vector<std::string> surface = Form().Surface().Lines();
  const std::string window_heading = "   Результат поиска:";
  const auto heading = std::find_if(surface.begin(), surface.end(), [&](const std::string& line) {
    return line.size() > window_heading.size() &&
           line.compare(line.size() - window_heading.size(), window_heading.size(), window_heading) == 0;
  });
  ASSERT_NE(heading, surface.end());
  EXPECT_EQ(heading->rfind(" Ждите. Анализируется", 0), 0u);
  ASSERT_GT(surface.end() - heading, static_cast<long>(rows.size()) + 1);
  EXPECT_EQ(heading[1],
            "          АСЦЕНДЕНТ                                         БАЛЛЫ       МЕСТНОЕ BPEMЯ     BPEMЯ по Гринвичу");
  for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(heading[2 + i].rfind("    ", 0), 0u) << heading[2 + i];

  // The best time in the fields; the chart of the pass is the best candidate's.
  EXPECT_EQ(Form().Box(MainField::hour).Text(), std::to_string(best_hour));
  EXPECT_EQ(Form().Box(MainField::minute).Text(), std::to_string(best_minutes));
  EXPECT_EQ(Form().Box(MainField::tm).Text(), std::to_string(best_hour + 3));
  EXPECT_EQ(Form().Box(MainField::minm).Text(), std::to_string(best_minutes));
  EXPECT_EQ(State().HouseCusp[1], best.Ascendant);
  const double jd = library_.julday(1949, 4, 15, best.GreenwichHour, 1);
  for (int body = 0; body < 10; ++body) {
    double xx[6] = {};
    char error[256] = {};
    library_.calc(jd + library_.deltat(jd), body, 258, xx, error);
    EXPECT_EQ(State().BodyLongitude[body + 1].Number(), xx[0]) << body;
  }
  EXPECT_EQ(State().BodyLongitude[13].Number(), State().BodyLongitudeCopy[19].Number());
  EXPECT_TRUE(State().ModeFlags[29].IsNothing());

  // The report: the rectified time opens it, the exchange files carry the
  // best time, the eight programs wrote their chapters, and it is shown.
  const std::string time_line = "   Отректифицированное время  " + std::to_string(best_hour + 3) + " час " +
                                ReportNumber(double(best_minutes)) + " мин.";
  EXPECT_EQ(Count(FileText("0.doc"), "\r\n" + time_line + "\r\n"), 1);
  for (const char* exchange : kExchangeFiles) EXPECT_TRUE(fs::exists(exchange)) << exchange;
  EXPECT_EQ(ReadStrictNumber(Record("ex22.txt", 32)), best_hour + best_minutes / 60.0);
  EXPECT_EQ(Record("ex22.txt", 34), "15");
  EXPECT_EQ(Record("ex22.txt", 36), "1949");
  EXPECT_EQ(Record("ex22.txt", 29), Record("ex22.txt", 20));
  const std::string report = FileText("0text.doc");
  EXPECT_EQ(Count(report, time_line), 1);
  for (const std::string& line : kStandInLines) EXPECT_EQ(Count(report, line + "\r\n"), 1) << line;
  EXPECT_EQ(State().ReportText, report);
  EXPECT_EQ(Count(Form().Text6->Text(), time_line), 1);

  // A second calculation scans the interval again and, the run's full pass
  // done, prints the ascendant of the rectified chart after the result.
  Click(Form().Compute);
  EXPECT_EQ(State().Candidates.size(), 122u);
  EXPECT_EQ(Form().Surface().Lines().back(), "Асцендент " + ReportNumber(RankedCandidates(State().Candidates).front()->Ascendant));
}

// A woman born on 14 July 1978 at 7:40 local time, three hours east, in
// Moscow; she gives 9:00 and an uncertainty of 4:00 to 12:00, and ten events
// of four kinds made to fit 7:40 (EventsFittingATime).
TEST_F(RectificationEndToEndTest, EventsBuiltForAKnownBirthTimeFindItAmongTheFirstThreeListed) {
  constexpr double kBirthTime = 7 + 40 / 60.0;
  Type(MainField::text44, "Vera");
  Type(MainField::Day, "14");
  Type(MainField::Month, "7");
  Type(MainField::Year, "1978");
  Type(MainField::tm, "9");
  Type(MainField::minm, "0");
  Type(MainField::dif, "3");
  Type(MainField::geolat, "55");
  Type(MainField::latmin, "45");
  Type(MainField::geolon, "37");
  Type(MainField::lonmin, "37");
  Click(Form().Compute);
  Click(Form().cmd8);
  Click(Form().SexForm.cmdpol2);
  GiveInterval("4", "12");

  const std::vector<EventDate> events = EventsFittingATime(State(), Form(), library_, folder_ / "probe")
                                            .For(kBirthTime, {1, 2, 3, 8, 9, 15, 16, 22, 23, 24});
  ASSERT_EQ(events.size(), 10u);
  for (const EventDate& e : events) EnterEvent(e);
  Click(Form().EventKindForm.Cmd10);
  Click(Form().Compute);

  const std::vector<ResultRow> rows = RowsOf(LinesOf(FileText("resultat.doc")), 4);
  ASSERT_GE(rows.size(), 3u);
  double nearest = 24 * 60;
  for (std::size_t i = 0; i < 3; ++i) {
    const double minutes = std::fabs((rows[i].local_hour + rows[i].minutes / 60.0 - kBirthTime) * 60);
    nearest = std::min(nearest, minutes);
  }
  EXPECT_LE(nearest, 8) << FileText("resultat.doc");
}

}  // namespace
}  // namespace zorvic::testing

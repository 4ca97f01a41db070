// A whole rectification on the real windows, offscreen, over the shipped
// ephemeris library, with the stand-ins of the interpreter programs: from
// the person to the events, the scan, the result and the report.

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "core/chart/testing/fake_main_view.h"
#include "core/state/body_numbers.h"
#include "platform/numtext/numtext.h"
#include "rectification/events/event_records.h"
#include "rectification/result/rectification_result.h"
#include "rectification/scan/candidate_scan.h"
#include "rectification/scoring/candidate_scoring.h"
#include "tests/scenarios/scenario_fixture.h"

namespace zorvic::testing {
namespace {

// clang-format off
const char* const kExchangeFiles[] = {
    "doma.txt", "pl.txt", "stat.txt", "bh.txt", "afet.txt", "kosm.txt", "hpb.txt", "hhb.txt", "hpf.txt",
    "hp.txt",   "hh.txt", "w.txt",    "w1.txt", "ma.txt",   "mi.txt",   "www.txt", "ex22.txt"};
// clang-format on

// A row of the result file or of the window's list, by its blank-separated
// items.
struct ResultRow {
  double local_hour;
  int minutes;  // the local ones
  int greenwich_hour;
  int greenwich_minutes;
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
  EventsFittingATime(const ChartState& chart, const frmMain& form, EphemerisLibrary& library, const fs::path& folder)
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
  struct Seen {
    int kind, body;
    double point;
  };
  class Observer : public CandidateRules {
   public:
    Observer(ChartState& state, const fs::path& folder, std::vector<Seen>& seen) : scoring_(state, folder) {
      scoring_.ObserveChecks([&state, &seen](const CandidateScoring::RuleRow&, const CandidateScoring::RuleCheck&) {
        if (state.ScoringPassSelector == 92)
          seen.push_back({static_cast<int>(state.EventKind.Number()), state.BodyLoop, InCircle(state.SensitivePoint)});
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

  // After a chart of the typed data: the rectification button, the sex,
  // the interval, the events, "Выход" and "Рассчитать".
  void Rectify(forms::CommandButton* sex, const char* start_hour, const char* end_hour,
               const std::vector<EventDate>& events) {
    Click(Form().cmd8);
    Click(sex);
    GiveInterval(start_hour, end_hour);
    EnterEvents(events);
    Click(Form().EventKindForm.Cmd10);
    Click(Form().Compute);
  }

  static std::vector<ResultRow> RowsOf(const std::vector<std::string>& file, std::size_t first_row) {
    std::vector<ResultRow> rows;
    for (std::size_t i = first_row; i < file.size(); ++i) {
      std::istringstream items(file[i]);
      std::vector<std::string> item;
      for (std::string s; items >> s;) item.push_back(s);
      EXPECT_EQ(item.size(), 12u) << file[i];
      if (item.size() != 12) continue;
      rows.push_back({std::stod(item[4]), std::stoi(item[6]), std::stoi(item[8]), std::stoi(item[10])});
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
  EnterEvents({{1, 0, 6, 1972}, {8, 3, 2, 1975}, {15, 0, 11, 1980}, {22, 0, 9, 1968}});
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
  // The time to the nearest minute.
  const long best_time = std::lround(best.GreenwichHour * 60);
  const int best_hour = static_cast<int>(best_time / 60);
  const int best_minutes = static_cast<int>(best_time % 60);
  EXPECT_EQ(file[2],
            ReportNumber(double(best_hour)) + " часов " + ReportNumber(double(best_minutes)) + " минут  по Гринвичy ");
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
  EXPECT_EQ(
      heading[1],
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
  // ModeFlags(29) is the concentrated-chart rule's mark, never the best hour.
  EXPECT_TRUE(State().ModeFlags[29].IsNothing() || State().ModeFlags[29].Number() == 1);

  // The report: the rectified time opens it, the exchange files carry the
  // best time, the eight programs wrote their chapters, and it is shown.
  const std::string time_line = "   Отректифицированное время  " + std::to_string(best_hour + 3) + " час " +
                                ReportNumber(double(best_minutes)) + " мин.";
  EXPECT_EQ(Count(FileText("0.doc"), "\r\n" + time_line + "\r\n"), 1);
  for (const char* exchange : kExchangeFiles) EXPECT_TRUE(fs::exists(exchange)) << exchange;
  EXPECT_EQ(ReadLenientNumber(Record("ex22.txt", 32)), best_hour + best_minutes / 60.0);
  EXPECT_EQ(Record("ex22.txt", 34), "15");
  EXPECT_EQ(Record("ex22.txt", 36), "1949");
  EXPECT_EQ(Record("ex22.txt", 29), Record("ex22.txt", 20));
  const std::string report = FileText("0text.doc");
  EXPECT_EQ(Count(report, time_line), 1);
  for (const std::string& line : kStandInLines) EXPECT_EQ(Count(report, line + "\r\n"), 1) << line;
  EXPECT_EQ(State().ReportText, report);
  EXPECT_EQ(Count(Form().Text6->Text(), time_line), 1);

  // A second calculation scans the interval again and, the run's full pass
  // done, prints the ascendant of the rectified chart after the result; the
  // drivers, which run again, print theirs after it.
  Click(Form().Compute);
  EXPECT_EQ(State().Candidates.size(), 122u);
  const std::vector<std::string> second = Form().Surface().Lines();
  const auto second_heading = std::find_if(second.begin(), second.end(),
                                           [&](const std::string& line) { return line.ends_with(window_heading); });
  const auto ascendant =
      std::find(second_heading, second.end(),
                "Асцендент " + ReportNumber(RankedCandidates(State().Candidates).front()->Ascendant));
  ASSERT_NE(ascendant, second.end());
  EXPECT_EQ(ascendant - second_heading, static_cast<long>(rows.size()) + 2);
  EXPECT_EQ(TraceOf(kDrivers), kDrivers);
  EXPECT_EQ(Count(Form().Text6->Text(), time_line), 1);
}

// A rectification whose best candidate falls on a whole minute leaves the
// chart an interpretation at that minute computes: the afetic statuses as
// the drivers leave them, the bodies, the cusps and the date records of the
// exchange files.
TEST_F(RectificationEndToEndTest, TheRectifiedChartIsTheChartOfAnInterpretationAtTheBestTime) {
  TypeBirthData();  // 5 December 1965, 10:30 three hours east
  Click(Form().Compute);
  Click(Form().cmd8);
  Click(Form().SexForm.cmdpol2);
  ASSERT_TRUE(Form().IntervalForm.isVisible());
  TypeInto(*Form().IntervalForm.Text1, "10");
  TypeInto(*Form().IntervalForm.Text3, "30");
  TypeInto(*Form().IntervalForm.Text2, "10");
  TypeInto(*Form().IntervalForm.Text4, "30");
  Click(Form().IntervalForm.Cmddalee);
  const std::vector<EventDate> events =
      EventsFittingATime(State(), Form(), library_, folder_ / "probe").For(10.5, {1, 8, 15, 22});
  ASSERT_FALSE(events.empty());
  EnterEvents(events);
  Click(Form().EventKindForm.Cmd10);
  Click(Form().Compute);
  ASSERT_EQ(State().Candidates.size(), 1u);
  ASSERT_GT(State().Candidates[0].Score, 0);
  ASSERT_EQ(State().Candidates[0].GreenwichHour, 7.5);

  struct Chart {
    std::vector<double> afetic;
    std::string afet, bodies, cusps;
    std::vector<std::string> date;
  };
  auto chart = [&] {
    Chart c{{}, FileText("afet.txt"), FileText("pl.txt"), FileText("doma.txt"), {}};
    for (int body = 1; body <= 16; ++body) c.afetic.push_back(State().AfeticStatus[body].Number());
    for (int record = 34; record <= 36; ++record) c.date.push_back(Record("ex22.txt", record));
    return c;
  };
  const Chart rectified = chart();
  EXPECT_EQ(rectified.date, (std::vector<std::string>{"5", "12", "1965"}));

  Restart();
  TypeBirthData();
  Click(Form().Cmd120);
  // The drivers, which the rectification's last pass ran, lower the afetic
  // statuses of retrograde planets: a calculation runs them here too.
  Click(Form().Compute);
  const Chart interpreted = chart();
  EXPECT_EQ(rectified.afetic, interpreted.afetic);
  EXPECT_EQ(rectified.afet, interpreted.afet);
  EXPECT_EQ(rectified.bodies, interpreted.bodies);
  EXPECT_EQ(rectified.cusps, interpreted.cusps);
  EXPECT_EQ(rectified.date, interpreted.date);
}

// A woman born on 14 July 1978 at 7:40 local time, three hours east, in
// Moscow; she gives 9:00 and an uncertainty of 4:00 to 12:00, and ten events
// of four kinds made to fit 7:40 (EventsFittingATime).
TEST_F(RectificationEndToEndTest, EventsBuiltForAKnownBirthTimeFindItAmongTheFirstThreeListed) {
  constexpr double kBirthTime = 7 + 40 / 60.0;
  TypeBirthInMoscow("Vera", "14", "7", "1978", "9", "0");
  Click(Form().Compute);
  Click(Form().cmd8);
  Click(Form().SexForm.cmdpol2);
  GiveInterval("4", "12");

  const std::vector<EventDate> events = EventsFittingATime(State(), Form(), library_, folder_ / "probe")
                                            .For(kBirthTime, {1, 2, 3, 8, 9, 15, 16, 22, 23, 24});
  ASSERT_EQ(events.size(), 10u);
  EnterEvents(events);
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

// Events worked out by hand from the rules for one candidate: a man born by
// day on 14 July 1978 at 8:00 local time (5:00 Greenwich), three hours east,
// at 55°45′ N 37°37′ E, rectified over 8:00..8:00. The one candidate is the
// typed time, so the natal longitudes the events are stored from are its own:
// A 149.724 (Leo); C4 226.795; C5 267.704 Sagittarius, R5 Jupiter, 267 ≡ 1
// (mod 14), G the Sun; C7 329.724 Aquarius, R7 Uranus; C9 12.859 Aries, R9
// Mars; the Sun 111.414 in house 11 (by day) in Cancer, ruled by the Rara;
// P2 210.678, P3 136.959, P4 152.410, P5 167.179, P6 108.670, P7 148.599,
// P8 222.338. No planet is within 1.5° of C4, so no fixed test scores. An
// event's age is year + month/12 − (1978 + 7/12); directed natal + age,
// converse natal − age.
//  1 marriage, 3.2005, age 26.667: rule 1 ".счN", A + P2 − P1 = 248.989;
//    Uranus directed 249.004, orb 0.016; Uranus rules C7 +2, ".счN" +1, +1.
//  8 child, 8.1997, age 19.083: rule 63 "Ireb", C5 + P(G) + P(R5) − 360 =
//    127.787; Jupiter directed 127.753, orb 0.034; "Ireb" +5, +1 (Jupiter
//    does not rule the Sun's sign).
// 22 move, 8.2019, age 41.083: Sun: rule 5 "P1-P6", A + P1 − P6 = 152.468,
//    directed 152.497, +1, +1; rule 65 "!путеш" (orb 2), P(R9) + C9 − P6 =
//    71.368, converse 70.330, orb 1.038, +2, +1, +1. Jupiter: rule 64 "Жп",
//    A + P(R9) − P5 = A, directed 149.753, +2, Jupiter +1, +1.
// 30 separation, 9.2015, age 37.167, any body within 1°: Venus: rule 44
//    "-P6+P7", A − P6 + P7 = 189.653, directed 189.576, +1; Jupiter: rule 32
//    "Жр Cвадьбы", A − P4 + P7 = 145.913, directed 145.836, +1.
// Every other point of these kinds' rules lies more than a degree outside
// its orb. The log takes the awards by kind, body and rule; the epoch test
// finds no moment for this candidate.
TEST_F(RectificationEndToEndTest, EventsWorkedOutByHandForOneCandidateScoreWhatTheRulesGive) {
  TypeBirthInMoscow("Oleg", "14", "7", "1978", "8", "0");
  Click(Form().Compute);
  Rectify(Form().SexForm.cmdpol1, "8", "8",
          {EventDate{1, 0, 3, 2005}, EventDate{8, 0, 8, 1997}, EventDate{22, 0, 8, 2019}, EventDate{30, 0, 9, 2015}});

  ASSERT_EQ(State().Candidates.size(), 1u);
  const std::vector<std::string> log = LinesOf(FileText("variant.doc"));
  ASSERT_FALSE(log.empty());
  std::vector<int> scores;
  for (std::size_t i = 1; i < log.size(); ++i) {
    const std::string prefix = "Время 5 Acцендент 149.72", points = " Баллы= ";
    EXPECT_EQ(log[i].rfind(prefix, 0), 0u) << log[i];
    const std::size_t at = log[i].find(points);
    scores.push_back(at == std::string::npos ? -1 : std::stoi(log[i].substr(at + points.size())));
  }
  EXPECT_EQ(scores, (std::vector<int>{4, 10, 12, 16, 20, 21, 22}));

  const std::vector<std::string> file = LinesOf(FileText("resultat.doc"));
  ASSERT_EQ(file.size(), 5u) << FileText("resultat.doc");
  std::istringstream row(file[4]);
  std::vector<std::string> item;
  for (std::string s; row >> s;) item.push_back(s);
  ASSERT_EQ(item.size(), 12u) << file[4];
  EXPECT_EQ(item[3], "22");
  EXPECT_EQ(RowsOf(file, 4).front().local_hour, 8);
}

// Zones of a fractional hour, east and west: every local time of the
// result, in the file, on the window, in the fields and in the report's
// line, is the clock of its Greenwich time at that zone, whole hours and
// minutes; the Greenwich times are those of the candidates.
TEST_F(RectificationEndToEndTest, AFractionalZoneShowsTheLocalClockOfTheGreenwichTimeEverywhere) {
  struct Case {
    const char* place;
    const char *zone, *lat, *lat_minutes, *lon, *lon_minutes;
    int zone_minutes;
  };
  const Case cases[] = {{"St. John's", "-3.5", "47", "34", "-52", "-43", -210},
                        {"Adelaide", "9.5", "-34", "-56", "138", "36", 570}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.place);
    Restart();
    TypeBirth({"Nina", "1", "7", "1980", "10", "0", c.zone, c.lat, c.lat_minutes, c.lon, c.lon_minutes});
    Click(Form().Compute);
    Rectify(
        Form().SexForm.cmdpol2, "6", "14",
        {EventDate{1, 0, 6, 2004}, EventDate{8, 12, 3, 2007}, EventDate{15, 0, 9, 1995}, EventDate{22, 0, 5, 2001}});

    auto local_of = [&c](int hour, int minutes) {
      const int local = ((hour * 60 + minutes + c.zone_minutes) % 1440 + 1440) % 1440;
      return std::to_string(local / 60) + ":" + std::to_string(local % 60);
    };
    const std::vector<ResultRow> file_rows = RowsOf(LinesOf(FileText("resultat.doc")), 4);
    ASSERT_FALSE(file_rows.empty()) << FileText("resultat.doc");
    const std::vector<std::string> surface = Form().Surface().Lines();
    const auto heading = std::find_if(surface.begin(), surface.end(),
                                      [](const std::string& line) { return line.ends_with("   Результат поиска:"); });
    ASSERT_NE(heading, surface.end());
    ASSERT_GT(surface.end() - heading, static_cast<long>(file_rows.size()) + 1);
    const std::vector<ResultRow> window_rows =
        RowsOf(std::vector<std::string>(heading + 2, heading + 2 + static_cast<long>(file_rows.size())), 0);
    for (const std::vector<ResultRow>* rows : {&file_rows, &window_rows}) {
      for (const ResultRow& row : *rows) {
        const std::string local = ReportNumber(row.local_hour).substr(1);
        EXPECT_EQ(local.substr(0, local.size() - 1) + ":" + std::to_string(row.minutes),
                  local_of(row.greenwich_hour, row.greenwich_minutes));
      }
    }

    const ResultRow& best = file_rows.front();
    EXPECT_EQ(Form().Box(MainField::hour).Text() + ":" + Form().Box(MainField::minute).Text(),
              std::to_string(best.greenwich_hour) + ":" + std::to_string(best.greenwich_minutes));
    const std::string local = local_of(best.greenwich_hour, best.greenwich_minutes);
    EXPECT_EQ(Form().Box(MainField::tm).Text() + ":" + Form().Box(MainField::minm).Text(), local);
    const std::string time_line = "   Отректифицированное время  " + local.substr(0, local.find(':')) + " час " +
                                  ReportNumber(std::stod(local.substr(local.find(':') + 1))) + " мин.";
    EXPECT_EQ(Count(FileText("0.doc"), "\r\n" + time_line + "\r\n"), 1) << FileText("0.doc");
    EXPECT_EQ(ReadLenientNumber(Record("ex22.txt", 32)), best.greenwich_hour + best.greenwich_minutes / 60.0);
  }
}

}  // namespace
}  // namespace zorvic::testing

#include "rectification/scan/candidate_scan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/chart/testing/chart_fixture.h"
#include "platform/numtext/numtext.h"

namespace zorvic {
namespace {

using testing::FakeEphemerisLibrary;
using testing::FakeMainView;

const double kJan1 = FakeEphemerisLibrary::DayNumber(2000, 1, 1);

// Houses of 30 degrees from an ascendant that turns once a sidereal day,
// unless the test fixes the cusps.
class TurningSky : public FakeEphemerisLibrary {
 public:
  bool turning = true;
  static double AscendantAt(double jd_ut) { return std::fmod(100 + (jd_ut - kJan1) * 360.9856, 360.0); }
  int houses(double jd_ut, double lat, double lon, int hsys, double cusps[13], double ascmc[10]) override {
    FakeEphemerisLibrary::houses(jd_ut, lat, lon, hsys, cusps, ascmc);
    if (turning)
      for (int k = 1; k <= 12; ++k) cusps[k] = std::fmod(AscendantAt(jd_ut) + 30 * (k - 1), 360.0);
    return 0;
  }
};

// The main window, counting how often it was let paint.
class PaintingView : public FakeMainView {
 public:
  int paintings = 0;
  void KeepPainting() override { ++paintings; }
};

// Rules that record what the scan handed them.
class RecordingRules : public CandidateRules {
 public:
  struct Score {
    int sun_house, paintings;
    double hour;
    std::string printed;
  };
  struct Epoch {
    int year, month, day;
  };
  RecordingRules(ChartState& s, const PaintingView& view) : s_(s), view_(view) {}

  double ScoreCandidate() override {
    scores.push_back({static_cast<int>(s_.HouseOfPoint.Number()), view_.paintings, s_.HourOrHarmonic.Number(),
                      view_.main_lines.empty() ? "" : view_.main_lines.back()});
    return 10.0 * (s_.Candidates.size() + 1);
  }
  void rect() override {
    epochs.push_back({s_.BirthYear, s_.BirthMonth, s_.BirthDay});
    if (s_.Candidates.size() % 2 == 1) s_.Candidates.back().Score += 4;
    s_.BirthDay = 9;  // the epoch test leaves a foreign date behind
  }

  std::vector<Score> scores;
  std::vector<Epoch> epochs;

 private:
  ChartState& s_;
  const PaintingView& view_;
};

class ScanTest : public ::testing::Test {
 protected:
  ScanTest() {
    s.CalendarFlag = static_cast<int16_t>(103);
    s.EventKind = static_cast<int16_t>(3);
    TypeBirthDate("2000", "1", "1");
    view.fields[MainField::dif] = "0";
  }
  // The date fields, and the date and its saved copy as the pass holds them.
  void TypeBirthDate(const std::string& year, const std::string& month, const std::string& day) {
    view.fields[MainField::Year] = year;
    view.fields[MainField::Month] = month;
    view.fields[MainField::Day] = day;
    HoldDate(std::stoi(year), std::stoi(month), std::stoi(day));
  }
  void HoldDate(int year, int month, int day) {
    s.BirthYear = static_cast<int16_t>(year);
    s.BirthMonth = static_cast<int16_t>(month);
    s.BirthDay = static_cast<int16_t>(day);
    s.SavedBirthYear = s.BirthYear;
    s.SavedBirthMonth = s.BirthMonth;
    s.SavedBirthDay = s.BirthDay;
  }
  void Scan(double start, double end) {
    s.IntervalStart = start;
    s.IntervalEnd = end;
    scan.ScanCandidateTimes();
  }
  std::vector<FakeEphemerisLibrary::Call> CallsWithFlags(int flags) const {
    std::vector<FakeEphemerisLibrary::Call> found;
    for (const auto& call : sky.CallsOf("calc"))
      if (call.flags == flags) found.push_back(call);
    return found;
  }

  testing::PinnedReportSeparator separator;
  std::unique_ptr<ChartState> owned = std::make_unique<ChartState>();
  ChartState& s = *owned;
  PaintingView view;
  TurningSky sky;
  RecordingRules rules{s, view};
  CandidateScan scan{s, view, sky, rules};
};

// Candidate times accumulate 0.033 hour by 0.033 hour while not above the
// end; every scan counts its own candidates from the first.
TEST_F(ScanTest, IntervalGivesItsCandidateCount) {
  const struct {
    double start, end;
    size_t count;
    double last;
    // clang-format off
  } cases[] = {
      {0, 24, 728, 23.991}, {0, 0.33, 10, 0.297}, {0, 1.32, 41, 1.32}, {5, 5, 1, 5}, {6, 5, 0, 0},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.end);
    for (int run = 0; run < 2; ++run) {
      Scan(c.start, c.end);
      ASSERT_EQ(s.Candidates.size(), c.count);
      if (c.count == 0) continue;
      EXPECT_EQ(s.Candidates.front().GreenwichHour, c.start);
      EXPECT_NEAR(s.Candidates.back().GreenwichHour, c.last, 1e-9);
    }
  }
}

// Asked before each candidate, the end of the run leaves the scan there:
// every candidate begun was scored, stored and tested for its epoch.
TEST_F(ScanTest, TheRunsEndLeavesTheScanBeforeTheNextCandidate) {
  scan.LeaveWhen([this] { return rules.epochs.size() == 3; });
  s.IntervalStart = 0;
  s.IntervalEnd = 24;
  EXPECT_FALSE(scan.ScanCandidateTimes());
  EXPECT_EQ(s.Candidates.size(), 3u);
  EXPECT_EQ(rules.scores.size(), 3u);
  scan.LeaveWhen([] { return false; });
  EXPECT_TRUE(scan.ScanCandidateTimes());
  EXPECT_EQ(s.Candidates.size(), 728u);
}

// Each candidate's slot holds its own points (the epoch test's included),
// its own hour and its own ascendant.
TEST_F(ScanTest, EveryCandidateKeepsItsOwnScoreHourAndAscendant) {
  Scan(0, 0.33);
  ASSERT_EQ(s.Candidates.size(), 10u);
  for (size_t i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    const ScanCandidate& c = s.Candidates[i];
    EXPECT_EQ(c.Score, 10.0 * (i + 1) + (i % 2 == 0 ? 4 : 0));
    EXPECT_NEAR(c.GreenwichHour, 0.033 * i, 1e-9);
    EXPECT_NEAR(c.Ascendant, TurningSky::AscendantAt(kJan1 + c.GreenwichHour / 24), 1e-6);
  }
}

// Every candidate starts from the date as typed, even when the pass has
// stepped its own date back; only a negative Greenwich hour takes it to the
// day before, across the year end here. Each is charted at its real moment.
TEST_F(ScanTest, CandidatesStartFromTheTypedDateAndStepBackByTheirOwnHour) {
  HoldDate(1999, 12, 31);  // the pass's own Greenwich date
  view.fields[MainField::dif] = " 3";
  Scan(2.9, 3.1);
  EXPECT_EQ(view.fields[MainField::dif], "3");
  ASSERT_EQ(s.Candidates.size(), 7u);
  const auto houses = sky.CallsOf("houses");
  ASSERT_EQ(houses.size(), 7u);
  for (size_t i = 0; i < 7; ++i) {
    SCOPED_TRACE(i);
    const ScanCandidate& c = s.Candidates[i];
    const double local = 2.9 + 0.033 * i;
    const bool before = local < 3;
    EXPECT_EQ(c.GreenwichYear, before ? 1999 : 2000);
    EXPECT_EQ(c.GreenwichMonth, before ? 12 : 1);
    EXPECT_EQ(c.GreenwichDay, before ? 31 : 1);
    EXPECT_NEAR(c.GreenwichHour, before ? local - 3 + 24 : local - 3, 1e-9);
    EXPECT_NEAR(houses[i].jd, kJan1 + (local - 3) / 24, 1e-9);
    EXPECT_EQ(rules.epochs[i].year, c.GreenwichYear);
    EXPECT_EQ(rules.epochs[i].day, c.GreenwichDay);
  }
  // The saved date is back after the scan.
  EXPECT_EQ(s.BirthYear, 1999);
  EXPECT_EQ(s.BirthMonth, 12);
  EXPECT_EQ(s.BirthDay, 31);
}

TEST_F(ScanTest, GreenwichHourZeroIsComputedAtZero) {
  view.fields[MainField::dif] = "5";
  Scan(5, 5);
  ASSERT_EQ(s.Candidates.size(), 1u);
  EXPECT_EQ(s.Candidates[0].GreenwichHour, 0);
  EXPECT_EQ(s.HourOrHarmonic.Number(), 0);
  const auto planets = CallsWithFlags(258);
  ASSERT_EQ(planets.size(), 10u);
  EXPECT_NEAR(planets[0].jd, kJan1 + sky.delta_t, 1e-9);
}

// The Sun's house by the candidate's own cusps is set before it is scored.
TEST_F(ScanTest, SunsHouseIsSetBeforeScoring) {
  const struct {
    double ascendant, sun;
    int house;
  } cases[] = {{10, 75, 3}, {10, 255, 9}, {350, 340, 12}, {350, 5, 1}};
  sky.turning = false;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sun);
    rules.scores.clear();
    for (int k = 1; k <= 12; ++k) sky.cusp[k] = std::fmod(c.ascendant + 30 * (k - 1), 360.0);
    sky.longitude[0] = c.sun;
    Scan(12, 12);
    ASSERT_EQ(rules.scores.size(), 1u);
    EXPECT_EQ(rules.scores[0].sun_house, c.house);
  }
}

// The candidate's bodies at ephemeris time, its houses at Greenwich time;
// with et_flag on its hour is ephemeris time already.
TEST_F(ScanTest, BodiesAndHousesFollowTheTimeScale) {
  for (bool et : {false, true}) {
    SCOPED_TRACE(et);
    view.ephemeris_time = et;
    sky.calls.clear();
    Scan(6, 6);
    const double jd = kJan1 + 0.25;
    const auto bodies = CallsWithFlags(274);
    ASSERT_EQ(bodies.size(), 14u);
    for (int k = 0; k < 14; ++k) {
      EXPECT_EQ(bodies[k].body, k);
      EXPECT_NEAR(bodies[k].jd, et ? jd : jd + sky.delta_t, 1e-9);
      EXPECT_EQ(s.BodyLongitude[k + 1].Number(), 10.0 * k + 0.5);
    }
    EXPECT_NEAR(sky.CallsOf("houses")[0].jd, et ? jd - sky.delta_t : jd, 1e-9);
    EXPECT_NEAR(CallsWithFlags(258)[0].jd, bodies[0].jd, 1e-9);
  }
}

// Each candidate's ascendant is printed on the wait line's open line before
// it is scored, and the window is let paint it.
TEST_F(ScanTest, AscendantsAppearOneAfterAnotherWhileScoring) {
  view.PrintMain(" Ждите. Анализируется", PrintEnd::KeepOpen);
  Scan(0, 0.1);
  ASSERT_EQ(s.Candidates.size(), 4u);
  std::string line = " Ждите. Анализируется";
  for (size_t i = 0; i < 4; ++i) {
    line += ReportNumber(s.Candidates[i].Ascendant);
    EXPECT_EQ(rules.scores[i].printed, line);
    EXPECT_EQ(rules.scores[i].paintings, static_cast<int>(i + 1));
  }
  EXPECT_EQ(view.main_lines, std::vector<std::string>{line});
}

TEST_F(ScanTest, StateAfterTheScan) {
  sky.name[3] = std::string("Venus\0xyz", 9);
  sky.name[4] = "Marsupial1234";
  Scan(0, 0.1);
  EXPECT_EQ(s.BirthDay, 1);  // restored after the epoch test
  EXPECT_EQ(s.BodyName[1], "Body0");
  EXPECT_EQ(s.BodyName[4], "Venus");
  EXPECT_EQ(s.BodyName[5], "Marsupial");
  EXPECT_EQ(s.BodyName[10], "Body9");
  EXPECT_EQ(s.BodyName[11], "Хирон");
  EXPECT_EQ(s.BodyName[13], "Keту");
  EXPECT_EQ(sky.CallsOf("get_planet_name").size(), 14u);
}

// Without an event kind there is nothing to score: the chart is left alone.
TEST_F(ScanTest, NoEventKindNoScan) {
  s.EventKind = Cell();
  s.Candidates = {{7, 1, 2}};
  Scan(0, 24);
  EXPECT_TRUE(sky.calls.empty());
  EXPECT_EQ(s.Candidates.size(), 1u);
  EXPECT_TRUE(rules.scores.empty());
  EXPECT_TRUE(view.main_lines.empty());
}

}  // namespace
}  // namespace zorvic

#include "rectification/epoch/prenatal_epoch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <vector>

#include "core/chart/testing/chart_fixture.h"
#include "core/state/body_numbers.h"
#include "core/state/longitude_circle.h"

namespace zorvic {
namespace {

using testing::FakeEphemerisLibrary;

// A sky for one candidate: its Sun and Rara at the candidate's moment, and
// the Rara and the ascendant of the earlier moments as the test chooses.
class EpochSky : public FakeEphemerisLibrary {
 public:
  double candidate_position_jd = 0;
  double sun = 0, rara = 0;
  std::function<double(double)> rara_at = [](double) { return 0.0; };       // by position JD; NaN: none
  std::function<double(double)> ascendant_at = [](double) { return 0.0; };  // by house JD
  std::optional<double> epoch_rara;  // in place of rara_at for the epoch's own Rara
  std::vector<double> house_jds;
  std::vector<double> rara_jds;  // Rara calls other than the candidate's; the epoch's first

  int calc(double jd_et, int body, int flags, double xx[6], char serr[256]) override {
    FakeEphemerisLibrary::calc(jd_et, body, flags, xx, serr);
    const bool candidate = std::fabs(jd_et - candidate_position_jd) < 1e-9;
    if (body == kLibrarySun) xx[0] = sun;
    if (body == kLibraryRara && candidate) xx[0] = rara;
    if (body == kLibraryRara && !candidate) {
      xx[0] = rara_jds.empty() && epoch_rara ? *epoch_rara : rara_at(jd_et);
      rara_jds.push_back(jd_et);
      if (std::isnan(xx[0])) {  // no position for the day, as the library answers then
        for (int i = 0; i < 6; ++i) xx[i] = 0;
        return -1;
      }
    }
    return 0;
  }
  int houses(double jd_ut, double, double, int, double cusps[13], double ascmc[10]) override {
    house_jds.push_back(jd_ut);
    for (int i = 0; i < 13; ++i) cusps[i] = 0;
    for (int i = 0; i < 10; ++i) ascmc[i] = 0;
    cusps[1] = ascendant_at(jd_ut);
    return 0;
  }
};

constexpr int kYear = 2000, kMonth = 3, kDay = 15;
constexpr double kHour = 6;
const double kCandidateJd = FakeEphemerisLibrary::DayNumber(kYear, kMonth, kDay) + kHour / 24;

class EpochTest : public ::testing::Test {
 protected:
  EpochTest() {
    s.CalendarFlag = static_cast<int16_t>(103);
    s.Candidates = {{1, 5.9, 8}, {2, 5.95, 9}, {3, kHour, 10}};
    sky.candidate_position_jd = kCandidateJd + sky.delta_t;
  }

  // The candidate's Sun, Rara and houses of equal size from its ascendant.
  void Candidate(double sun, double rara, double ascendant) {
    sky.sun = sun;
    sky.rara = rara;
    for (int k = 1; k <= 12; ++k) s.HouseCusp[k] = std::fmod(ascendant + 30 * (k - 1), 360.0);
    s.BirthYear = kYear;
    s.BirthMonth = kMonth;
    s.BirthDay = kDay;
    s.HourOrHarmonic = kHour;
  }
  // Every earlier moment shows the same Rara and ascendant.
  void EpochSkyShows(double rara, double ascendant) {
    sky.rara_at = [rara](double) { return rara; };
    sky.ascendant_at = [ascendant](double) { return ascendant; };
  }
  double LastScore() const { return s.Candidates.back().Score; }

  testing::PinnedReportSeparator separator;
  std::unique_ptr<ChartState> owned = std::make_unique<ChartState>();
  ChartState& s = *owned;
  testing::FakeMainView view;
  EpochSky sky;
  PrenatalEpoch epoch{s, view, sky};
};

// Sun 100, Rara 280 (lunar day 15), ascendant 10, the Rara in house 10: the
// reference is the ascendant, the arc 7.5 days, the epoch 280.5 days back,
// the target the Sun's place 100, the Rara marked and the step Rara unturned.
// The first moment matches; after the match only the last moment's houses
// are asked for, the cusps it leaves.
TEST_F(EpochTest, WorkedExampleFindsTheEpochAndScoresItsMatch) {
  Candidate(100, 280, 10);
  EpochSkyShows(10, 100);
  epoch.rect();

  EXPECT_EQ(s.ModeFlags[87].Number(), 10);
  EXPECT_EQ(s.PagMarker[kRara].Text(), "PAG");
  EXPECT_EQ(s.BodyLongitudeCopy[kLibrarySun].Number(), 100);
  EXPECT_EQ(s.BodyLongitudeCopy[kLibraryRara].Number(), 280);
  ASSERT_EQ(sky.house_jds.size(), 2u);
  EXPECT_NEAR(sky.house_jds.front(), kCandidateJd - 280.5, 1e-6);
  EXPECT_NEAR(sky.house_jds.back(), kCandidateJd - 280.5 + 685 * 0.0035, 1e-6);
  EXPECT_EQ(LastScore(), 3 + 4);

  // The last moment tried is left in the date, hour and library values.
  const double last = sky.house_jds.back();
  EXPECT_NEAR(FakeEphemerisLibrary::DayNumber(s.BirthYear, s.BirthMonth, s.BirthDay) + s.HourOrHarmonic.Number() / 24,
              last, 1e-6);
  EXPECT_NEAR(s.JulianDayEt.Number(), last + sky.delta_t, 1e-6);
  EXPECT_EQ(s.HouseCuspRaw[1], 100);
  EXPECT_EQ(s.HouseCusp[1], 10);
}

// The window runs forward over 2.4 days when the epoch's Rara is not beyond
// the reference, else backward from 2.5 days on; the step is 0.0035 day.
// Every moment's Rara on the ascendant, none of its ascendants on the
// target: each moment is looked at to the last.
TEST_F(EpochTest, WindowRunsTowardsTheEpochRara) {
  const struct {
    double epoch_rara;
    size_t moments;
    double first, last, step;
    // clang-format off
  } cases[] = {
      {5, 686, 0, 685 * 0.0035, 0.0035},
      {10, 686, 0, 685 * 0.0035, 0.0035},
      {200, 715, 2.5, 2.5 - 714 * 0.0035, -0.0035},
  };
  // clang-format on
  for (const auto& c : cases) {
    sky.house_jds.clear();
    sky.rara_jds.clear();
    Candidate(100, 280, 10);  // reference 10, epoch 280.5 days back, target 100
    EpochSkyShows(10, 0);
    sky.epoch_rara = c.epoch_rara;
    epoch.rect();
    SCOPED_TRACE(c.epoch_rara);
    const double epoch_jd = kCandidateJd - 280.5;
    ASSERT_EQ(sky.house_jds.size(), c.moments);
    EXPECT_NEAR(sky.house_jds.front() - epoch_jd, c.first, 1e-6);
    EXPECT_NEAR(sky.house_jds.back() - epoch_jd, c.last, 1e-6);
    EXPECT_NEAR(sky.house_jds[1] - sky.house_jds[0], c.step, 1e-6);
  }
}

// From lunar day 14 on the target is the point opposite the Rara and the
// Rara is marked; from day 16 on the Rara of each moment is turned as well.
TEST_F(EpochTest, LunarDayTurnsTheTargetFrom14AndTheStepRaraFrom16) {
  const struct {
    double rara;  // with the Sun at 0
    int lunar_day;
    bool target_turned, step_turned;
    // clang-format off
  } cases[] = {
      {150, 13, false, false},
      {165, 14, true, false},
      {176, 15, true, false},
      {190, 16, true, true},
      {359.9, 30, true, true},
      {0, 1, false, false},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lunar_day);
    s.Candidates = {{0, kHour, 10}};
    s.PagMarker[kRara].Clear();
    Candidate(0, c.rara, 10);
    const double target = c.target_turned ? std::fmod(c.rara + 180, 360.0) : c.rara;
    // Only the turning the lunar day calls for brings this moment onto the
    // candidate's ascendant.
    EpochSkyShows(c.step_turned ? 190 : 10, target);
    epoch.rect();
    EXPECT_EQ(LastScore(), 4);
    EXPECT_EQ(s.PagMarker[kRara].Text(), c.lunar_day >= 14 ? "PAG" : "");
  }
}

TEST_F(EpochTest, EveryMatchingMomentGivesFourPointsOnceToTheCandidateOnly) {
  Candidate(100, 280, 10);
  EpochSkyShows(10, 100);  // every moment of the window matches
  epoch.rect();
  ASSERT_EQ(s.Candidates.size(), 3u);
  EXPECT_EQ(s.Candidates[0].Score, 1);
  EXPECT_EQ(s.Candidates[1].Score, 2);
  EXPECT_EQ(s.Candidates[2].Score, 3 + 4);

  EpochSkyShows(10, 101);  // the ascendant a degree off the target: no match
  epoch.rect();
  EXPECT_EQ(s.Candidates[2].Score, 3 + 4);
}

// The Rara's house by plain house membership decides the side of the arc: a
// Rara in house 12 counts as there, not in the house that holds 0 Aries.
TEST_F(EpochTest, RaraHouseDecidesTheSideOfTheArc) {
  const struct {
    double rara;  // houses of 30 degrees from the ascendant 340: house 2 holds 0 Aries
    double day_offset;
    // clang-format off
  } cases[] = {
      {320, 273 + 160.0 / 12},  // house 12, reference the descendant
      {355, 273 - 165.0 / 12},  // house 1 before 0 Aries
      {5, 273 - 155.0 / 12},    // house 1 after it
      {100, 273 - 10},          // on cusp 5: house 5, reference the ascendant
      {200, 273 + 140.0 / 12},  // house 8
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rara);
    sky.rara_jds.clear();
    Candidate(c.rara, c.rara, 340);
    EpochSkyShows(-1, 0);
    epoch.rect();
    ASSERT_FALSE(sky.rara_jds.empty());
    EXPECT_NEAR(kCandidateJd - (sky.rara_jds.front() - sky.delta_t), c.day_offset, 1e-6) << "the epoch's Rara";
  }
}

// Both distances of the match are the shorter arc, across 0 Aries too.
TEST_F(EpochTest, MatchDistancesFoldAcrossZeroAries) {
  const struct {
    double step_rara, step_ascendant;
    bool match;
    // clang-format off
  } cases[] = {
      {359.9, 359.8, true},  // 0.3 from the ascendant 0.2, 0.3 from the target 0.1
      {2.6, 0.5, true},
      {357.6, 0.1, false},   // Rara 2.6 off
      {0.2, 359.5, false},   // ascendant 0.6 off
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.step_rara);
    s.Candidates = {{0, kHour, 0.2}};
    Candidate(0.1, 0.1, 0.2);  // lunar day 1: nothing turned, target 0.1
    EpochSkyShows(c.step_rara, c.step_ascendant);
    epoch.rect();
    EXPECT_EQ(LastScore(), c.match ? 4 : 0);
  }
}

// Position calls take ephemeris time, house calls Greenwich time: with
// et_flag on the candidate's own hour is ephemeris time.
TEST_F(EpochTest, LibraryDaysFollowTheTimeScale) {
  for (bool et : {false, true}) {
    SCOPED_TRACE(et);
    view.ephemeris_time = et;
    sky.house_jds.clear();
    sky.rara_jds.clear();
    sky.calls.clear();
    sky.candidate_position_jd = et ? kCandidateJd : kCandidateJd + sky.delta_t;
    Candidate(100, 280, 10);
    EpochSkyShows(10, 0);  // every moment looked at
    sky.epoch_rara = 5;
    epoch.rect();
    const double dt = sky.delta_t;
    const double epoch_ut = (et ? kCandidateJd - dt : kCandidateJd) - 280.5;
    const auto sun_calls = [&] {
      std::vector<double> jds;
      for (const auto& call : sky.CallsOf("calc"))
        if (call.body == kLibrarySun) jds.push_back(call.jd);
      return jds;
    }();
    ASSERT_EQ(sun_calls.size(), 1u);
    EXPECT_NEAR(sun_calls[0], et ? kCandidateJd : kCandidateJd + dt, 1e-9);
    // The epoch's Rara, the last moment's (whether the library answers to
    // the window's end), then one per moment.
    ASSERT_EQ(sky.rara_jds.size(), 2 + 686u);
    EXPECT_NEAR(sky.rara_jds[0], et ? epoch_ut : epoch_ut + dt, 1e-6);
    EXPECT_NEAR(sky.house_jds.front(), et ? epoch_ut - dt : epoch_ut, 1e-6);
    EXPECT_NEAR(sky.rara_jds[1], (et ? epoch_ut : epoch_ut + dt) + 685 * 0.0035, 1e-6);
    EXPECT_NEAR(sky.rara_jds[2], et ? epoch_ut : epoch_ut + dt, 1e-6);
  }
}

// Passing over the moments whose Rara cannot reach its orb of the
// ascendant before the next moment looked at finds what looking at every
// moment finds: the same match or none, the same date, hour, Julian day and
// cusps left. The ascendant of a moment stands on the target over a span of
// days, or only at the first moment whose Rara has come into its orb; the
// Rara crosses the orb at up to 15.9 degrees a day (across 0 Aries too),
// forward and backward, turned or not, or never reaches it, and the library
// may answer only a part of the window. Far fewer moments are looked at.
TEST_F(EpochTest, PassingOverMomentsFindsWhatEveryMomentFinds) {
  constexpr double kBackward = 200;  // the epoch's Rara beyond every reference below: the window runs backward
  struct Sky {
    const char* name;
    double sun, rara, ascendant;           // the candidate's
    double target;                         // where a moment's ascendant stands, 0.2 off, when on it
    double rara_from, speed;               // the moments' Rara: at the epoch, and degrees a day
    double epoch_rara;                     // the epoch's own, which sets the window's direction (see kBackward)
    double answered_from, answered_until;  // days after the epoch
    double on_from, on_until;              // the ascendant on the target, days after the epoch
    bool on_entering;                      // ... and only where the Rara has just come into its orb
    bool match;
  };
  // clang-format off
  const Sky skies[] = {
      {"fast Rara over the ascendant", 100, 280, 10, 100, -20,    15.9,  5,  -9, 9, -9, 9,   false, true},
      {"slow Rara over the ascendant", 100, 280, 10, 100, -5,     11.5,  5,  -9, 9, -9, 9,   false, true},
      {"fast Rara coming into its orb", 100, 280, 10, 100, -20,   15.9,  5,  -9, 9, -9, 9,   true,  true},
      {"slow Rara coming into its orb", 100, 280, 10, 100, -5,    11.5,  5,  -9, 9, -9, 9,   true,  true},
      {"fast Rara across 0 Aries",     100, 280, 1,  100, 340,    15.9,  5,  -9, 9, -9, 9,   true,  true},
      {"Rara short of the orb",        100, 280, 10, 100, -30.65, 15.9,  5,  -9, 9, -9, 9,   false, false},
      {"Rara far from it",             100, 280, 10, 100, 100,    13.0,  5,  -9, 9, -9, 9,   false, false},
      {"backward",                     100, 280, 10, 100, 25.9,  -15.9, kBackward, -9, 9, -9, 9, true, true},
      {"turned from day 16",           0,   200, 10, 20,  150,    15.9,  5,  -9, 9, -9, 9,   true,  true},
      {"no Rara after a day",          100, 280, 1,  100, 100,    13.0,  5,  -9, 1, 1.2, 1.8, false, true},
      {"no Rara for the first day",    100, 280, 50, 100, 30,     15.9,  5,   1, 9, -9, 9,   true,  true},
  };
  // clang-format on
  size_t looked_at = 0, every = 0;
  for (const Sky& k : skies) {
    SCOPED_TRACE(k.name);
    const bool turned = k.sun == 0;  // lunar day 17
    struct Left {
      double score, hour, jd_et;
      int year, month, day;
      double cusps[13];
    } left[2];
    for (int pass_over = 0; pass_over < 2; ++pass_over) {
      s.Candidates = {{0, kHour, k.ascendant}};
      Candidate(k.sun, k.rara, k.ascendant);
      sky.rara_jds.clear();
      sky.epoch_rara = k.epoch_rara;
      // Days from the epoch's own Rara, the first asked after the candidate's.
      const auto days = [&](double position_jd) { return position_jd - sky.rara_jds.front(); };
      const auto rara_at = [&](double position_jd) {
        const double d = days(position_jd);
        if (d < k.answered_from || d > k.answered_until) return std::nan("");  // no answer
        return std::fmod(k.rara_from + k.speed * d + 720, 360.0);
      };
      sky.rara_at = rara_at;
      sky.ascendant_at = [&](double house_jd) {
        const double position_jd = house_jd + sky.delta_t, d = days(position_jd);
        bool on = d >= k.on_from && d <= k.on_until;
        if (on && k.on_entering) {
          const auto off = [&](double jd) {
            const double r = rara_at(jd);
            return std::isnan(r) ? 0 : ArcBetween(turned ? OppositePoint(r) : r, k.ascendant);
          };
          const double step = k.epoch_rara == kBackward ? -0.0035 : 0.0035;
          const double now = off(position_jd), step_before = off(position_jd - step);
          on = now < 2.5 && step_before >= 2.5;
        }
        return on ? k.target + 0.2 : k.target + 90;
      };
      epoch.LookAtEveryMoment(pass_over == 0);
      epoch.rect();
      (pass_over ? looked_at : every) += sky.rara_jds.size();
      Left& l = left[pass_over];
      l = {LastScore(), s.HourOrHarmonic.Number(), s.JulianDayEt.Number(), s.BirthYear, s.BirthMonth, s.BirthDay, {}};
      for (int c = 0; c <= 12; ++c) l.cusps[c] = s.HouseCuspRaw[c];
    }
    EXPECT_EQ(left[0].score, k.match ? 4 : 0) << "the sky is not as meant";
    EXPECT_EQ(left[1].score, left[0].score);
    EXPECT_EQ(left[1].hour, left[0].hour);
    EXPECT_EQ(left[1].jd_et, left[0].jd_et);
    EXPECT_EQ(left[1].year, left[0].year);
    EXPECT_EQ(left[1].month, left[0].month);
    EXPECT_EQ(left[1].day, left[0].day);
    for (int c = 0; c <= 12; ++c) EXPECT_EQ(left[1].cusps[c], left[0].cusps[c]) << c;
  }
  EXPECT_LT(looked_at * 3, every) << "hardly a moment was passed over";
}

}  // namespace
}  // namespace zorvic

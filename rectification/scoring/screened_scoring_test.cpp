// A candidate scored whole (ScoreCandidate, which runs a check only where
// it can award) against the same candidate scored call by call, sixty
// calls of ScoreCandidateTime with every check run: the same points, the
// same log bytes and the same values left in the state, over random charts
// whose event records lie on, just inside and just outside the orbs of the
// points the rules form.

#include <cstring>
#include <random>
#include <string>

#include "rectification/scoring/scoring_test_fixture.h"

namespace zorvic {
namespace {

class RandomCandidate {
 public:
  explicit RandomCandidate(unsigned seed) : random_(seed) {}

  void Fill(ChartState& s) {
    FillConstantTables(s);
    SetReportDecimalSeparator(".");
    s.Language = static_cast<int16_t>(Pick(4) == 0 ? 1 : 0);
    s.HourOrHarmonic = Uniform(0, 24);
    for (int k = 1; k <= 12; ++k) s.HouseCusp[k] = Uniform(0, 360);
    for (int k = 1; k <= 16; ++k) s.BodyLongitude[k] = Uniform(0, 360);
    s.BodyLongitude[kFortune] = Uniform(-360, 720);  // a previous candidate's
    s.BodyLongitude[kSpirit] = Uniform(-360, 720);
    s.HouseOfPoint = static_cast<int16_t>(1 + Pick(12));
    s.Sex = static_cast<int16_t>(Pick(4));
    const char* marks[] = {"", "DOB", "POR"};
    s.KindnessMark[kRara] = marks[Pick(3)];
    s.KindnessMark[kSaturn] = marks[Pick(3)];
    // Leftovers of an earlier candidate the calls must not lean on.
    s.RectWork1 = 1 + Pick(16);
    s.RectWork2 = 1 + Pick(16);
    s.WorkIndex2 = 1 + Pick(16);
    s.Orb = Uniform(0, 180);
    s.RuleTag = "leftover";
    s.SensitivePoint = Uniform(0, 360);

    // The candidate's own planets: now and then on a cusp the fixed tests
    // compare them with.
    for (int b = 1; b <= 10; ++b) {
      double own = Uniform(0, 360);
      switch (Pick(6)) {
        case 0: own = Value(s.HouseCusp[4]) + Offset(); break;
        case 1: own = Value(s.HouseCusp[1]) + 90 + Uniform(-2.5, 2.5); break;
        case 2: own = Value(s.HouseCusp[7]) + (Pick(2) ? 120 : 60) + Uniform(-1.5, 1.5); break;
        case 3: own = Value(s.HouseCusp[9]) + Offset(); break;
        case 4: own = Near(s); break;
        default: break;
      }
      s.EventPositions[b] = own;
    }

    // Events of a random set of kinds, their records near the points.
    const int events = static_cast<int>(Pick(12));
    for (int i = 0; i < events; ++i) {
      const int kind = 1 + static_cast<int>(Pick(kEventKindCount));
      s.EventEntered[kind] = true;
      for (int b = 1; b <= 10; ++b) {
        s.EventDirected[kind][b] = Near(s);
        if (kind <= kConverseKindCount) s.EventConverse[kind][b] = Near(s);
      }
      s.EventDirected[kind][10] = Uniform(1, 360);  // above 0 once stored
      s.EventDirected[kind][11] = static_cast<int16_t>(1 + Pick(12));
      s.EventDirected[kind][12] = static_cast<int16_t>(Pick(2) ? 0 : 1 + Pick(28));
    }
  }

 private:
  static double Value(const Cell& c) { return c.Number(); }
  unsigned Pick(unsigned n) { return std::uniform_int_distribution<unsigned>(0, n - 1)(random_); }
  double Uniform(double from, double to) { return std::uniform_real_distribution<double>(from, to)(random_); }
  // At an orb's edge or about it.
  double Offset() {
    const double edges[] = {0, 0.5, 0.999, 1, 1.001, 1.499, 1.5, 1.501, 1.999, 2, 2.001};
    const double d = Pick(3) == 0 ? Uniform(0, 2.5) : edges[Pick(11)];
    return Pick(2) ? d : -d;
  }
  // A position on a point of the form A + Pi - Pj (or its mirror), off by an
  // orb, or anywhere; now and then past a whole circle.
  double Near(const ChartState& s) {
    if (Pick(3) == 0) return Uniform(0, 360);
    const int i = 1 + static_cast<int>(Pick(10)), j = 1 + static_cast<int>(Pick(10));
    const double a = Value(s.HouseCusp[1]), pi = Value(s.BodyLongitude[i]), pj = Value(s.BodyLongitude[j]);
    double p = Pick(2) ? a + pi - pj : a - pi + pj;
    p += Offset();
    if (Pick(4) != 0) p = std::fmod(p + 720, 360);
    return p;
  }

  std::mt19937 random_;
};

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// What a call leaves for the rest of the pass.
void ExpectSameLeftovers(const ChartState& whole, const ChartState& calls) {
  EXPECT_TRUE(SameBits(whole.CandidateScore, calls.CandidateScore))
      << whole.CandidateScore << " " << calls.CandidateScore;
  EXPECT_TRUE(SameBits(whole.SensitivePoint, calls.SensitivePoint))
      << whole.SensitivePoint << " " << calls.SensitivePoint;
  EXPECT_EQ(whole.RuleTag, calls.RuleTag);
  EXPECT_TRUE(SameBits(whole.Orb, calls.Orb)) << whole.Orb << " " << calls.Orb;
  EXPECT_EQ(whole.OrbLimit, calls.OrbLimit);
  EXPECT_EQ(whole.RectWork1, calls.RectWork1);
  EXPECT_EQ(whole.RectWork2, calls.RectWork2);
  EXPECT_EQ(whole.Ruler7, calls.Ruler7);
  EXPECT_EQ(whole.BodyLoop, calls.BodyLoop);
  EXPECT_EQ(whole.WorkIndex, calls.WorkIndex);
  EXPECT_EQ(whole.WorkIndex2, calls.WorkIndex2);
  EXPECT_EQ(whole.WorkValue2.raw(), calls.WorkValue2.raw());
  for (int k = 1; k <= kSpirit; ++k) EXPECT_EQ(whole.BodyLongitude[k].raw(), calls.BodyLongitude[k].raw()) << k;
  EXPECT_EQ(whole.EventKind.raw(), calls.EventKind.raw());
  EXPECT_EQ(whole.ScoringPassSelector, calls.ScoringPassSelector);
}

TEST(ScreenedScoringTest, ACandidateScoredWholeEqualsItsSixtyCallsWithEveryCheckRun) {
  TestFolder whole_folder, calls_folder;
  int awarded = 0, fixed = 0;
  for (unsigned seed = 1; seed <= 400; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    auto whole = std::make_unique<ChartState>();
    RandomCandidate(seed).Fill(*whole);
    auto calls = std::make_unique<ChartState>(*whole);

    CandidateScoring by_calls(*calls, calls_folder.path());
    calls->CandidateScore = 0;
    for (int kind = 1; kind <= kEventKindCount; ++kind) {
      calls->EventKind = static_cast<int16_t>(kind);
      for (int16_t pass : {int16_t{92}, int16_t{0}}) {
        calls->ScoringPassSelector = pass;
        by_calls.ScoreCandidateTime();
      }
    }
    calls->EventKind = static_cast<int16_t>(kEventKindCount + 1);

    const double points = CandidateScoring(*whole, whole_folder.path()).ScoreCandidate();
    EXPECT_TRUE(SameBits(points, calls->CandidateScore));
    ExpectSameLeftovers(*whole, *calls);
    awarded += points > 0;
    bool on_cusp = false;
    for (int b = 1; b <= 9; ++b) on_cusp |= std::fabs(whole->EventPositions[b].Number() - whole->HouseCusp[4]) < 1.5;
    fixed += on_cusp;
  }
  EXPECT_GT(awarded, 300) << "the cases award too seldom to show anything";
  EXPECT_GT(fixed, 50);

  std::string whole_log, calls_log;
  ASSERT_TRUE(ReadBytes(whole_folder / "variant.doc", whole_log, Links::kFollowed).ok());
  ASSERT_TRUE(ReadBytes(calls_folder / "variant.doc", calls_log, Links::kFollowed).ok());
  EXPECT_GT(calls_log.size(), 100'000u);
  EXPECT_TRUE(whole_log == calls_log) << "the logs differ from byte " << [&] {
    size_t i = 0;
    while (i < whole_log.size() && i < calls_log.size() && whole_log[i] == calls_log[i]) ++i;
    return i;
  }();
}

// The lines of whole candidates held for a scan reach the log in the order
// scored, with the bytes each candidate alone would have written: what the
// log holds at any time is the beginning of that.
TEST(ScreenedScoringTest, LinesHeldAcrossCandidatesAreWrittenWholeAndInOrder) {
  TestFolder held_folder, each_folder;
  auto held_state = std::make_unique<ChartState>();
  auto each_state = std::make_unique<ChartState>();
  bool some_held = false;
  {
    CandidateScoring held(*held_state, held_folder.path());
    held.HoldLogAcrossCandidates();
    CandidateScoring each(*each_state, each_folder.path());
    for (unsigned seed = 1; seed <= 40; ++seed) {
      RandomCandidate(seed).Fill(*held_state);
      RandomCandidate(seed).Fill(*each_state);
      held.ScoreCandidate();
      each.ScoreCandidate();
      std::string written, held_so_far;
      ASSERT_TRUE(ReadBytes(each_folder / "variant.doc", written, Links::kFollowed).ok());
      (void)ReadBytes(held_folder / "variant.doc", held_so_far, Links::kFollowed);
      ASSERT_EQ(written.compare(0, held_so_far.size(), held_so_far), 0);
      some_held = some_held || held_so_far.size() < written.size();
    }
  }  // the held lines are written when the scoring ends
  EXPECT_TRUE(some_held);
  std::string held_log, each_log;
  ASSERT_TRUE(ReadBytes(held_folder / "variant.doc", held_log, Links::kFollowed).ok());
  ASSERT_TRUE(ReadBytes(each_folder / "variant.doc", each_log, Links::kFollowed).ok());
  EXPECT_TRUE(held_log == each_log);
}

}  // namespace
}  // namespace zorvic

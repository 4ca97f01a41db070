#pragma once
// The scoring of candidate birth times against the dated life events: the
// driver forms the sensitive points of its rule table for each body, the
// checkers of the five event groups compare them with the stored events
// (direction pass) or with the candidate's own planets (position pass), and
// the scorers add points to CandidateScore, one line of the rectification log
// "variant.doc" per award.
//
// What a candidate must have in the state before it is scored: HouseCusp
// 1..12, BodyLongitude 1..16 (the candidate's bodies), EventPositions 1..10
// (its planets for the position pass), HouseOfPoint (the Sun's house: 1..6 a
// night birth), HourOrHarmonic (its Greenwich hour, for the log), and the
// run's Sex, Language, KindnessMark, event records and EventEntered.

#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/state/body_numbers.h"
#include "core/state/chart_state.h"
#include "platform/textfile/textfile.h"
#include "rectification/scoring/rule_table.h"

namespace zorvic {

class CandidateScoring {
 public:
  using RuleRow = scoring::RuleRow;
  using RuleCheck = scoring::RuleCheck;
  using Condition = scoring::Condition;
  using Point = scoring::Point;
  using Ruler = scoring::Ruler;
  using Checker = scoring::Checker;

  // The log is the bare name "variant.doc" in `folder`; empty means the
  // working folder.
  explicit CandidateScoring(ChartState& state, std::filesystem::path folder = {});

  // Scores the candidate now in the state against every event kind:
  // CandidateScore = 0, then for EventKind = 1..30 the direction pass
  // (ScoringPassSelector 92) and the position pass (0). Returns the points;
  // EventKind is left at 31 and the selector at 0.
  //
  // The points, the log and the state it leaves are those of the sixty
  // calls of ScoreCandidateTime, but a rule's checks run only where they
  // can award: where its point lies within the widest orb of a position
  // they compare it with. A kind without an entered event has no record to
  // compare, so its calls come down to the fixed tests of the bodies near
  // a cusp those test; the last turn of all runs whole, so that what the
  // calls leave in the state is what it leaves. While a check observer is
  // set every check runs.
  double ScoreCandidate();

  // One kind, one pass: the rules for bodies 1..9 (the position pass skips
  // the Rara), each turn ending with the four fixed tests.
  void ScoreCandidateTime();

  // The checkers of the point in SensitivePoint for body BodyLoop.
  void CheckMarriageEvents();  // kinds 1..7
  void CheckChildEvents();     // kinds 8..14
  void CheckIllnessEvents();   // kinds 15..21
  void CheckMoveEvents();      // kinds 22..28
  void CheckDivorceEvents();   // kinds 29..30, awarding points itself
  // The point between the points of Fortune and Spirit (BodyLongitude 19 and
  // 20), by the night or the day row of its rule, then the marriage check.
  void CheckFortuneSpiritAxis();

  // Award by RuleTag and BodyLoop when Orb is below OrbLimit.
  void ScoreMarriageRule();
  void ScoreChildRule();  // leaves OrbLimit at 1
  void ScoreIllnessRule();
  void ScoreMoveRule();
  // A trine or a sextile in Orb, the distance of a planet from cusp 7.
  void ScoreTrineSextile();

  // SensitivePoint into 0..360 (360 stays 360); Orb into 0..180.
  void NormalizePoint();
  void FoldOrb();
  // A point formed from sums and differences of longitudes can lie more
  // than a full circle out (A + 2 P2 - 2 P1 reaches -720 and 1080): as many
  // circles as it needs are taken off. A distance, however many circles
  // out, goes to the shorter arc.
  static double Normalized(double p) {
    if (!std::isfinite(p)) return p;
    while (p < 0) p += 360;
    while (p > 360) p -= 360;
    return p;
  }
  static double Folded(double orb) {
    if (!std::isfinite(orb)) return orb;
    while (orb < 0) orb += 360;
    while (orb > 360) orb -= 360;
    if (orb > 180) orb = 360 - orb;
    return orb;
  }
  // One line of the log: the Greenwich hour, the ascendant, the score. While
  // ScoreCandidate or ScoreCandidateTime runs, the lines are held and written
  // when it ends, all in one append, so a candidate costs one open of the
  // log instead of one per award; the bytes are the same.
  void AppendVariantLine();

  // From now on the lines of whole candidates are held beyond their
  // candidate and appended in runs of a hundred lines or so, by
  // WriteHeldLog and at the latest when this object ends: a scan opens the
  // log a tenth as often as once per candidate. A candidate's lines are
  // held only once it has been scored to its end, so the log never ends
  // inside one.
  void HoldLogAcrossCandidates() { holding_across_candidates_ = true; }
  void WriteHeldLog();
  ~CandidateScoring();
  CandidateScoring(const CandidateScoring&) = delete;
  CandidateScoring& operator=(const CandidateScoring&) = delete;

  // The first append to the log that failed, if any (ok() otherwise); the
  // later lines are still attempted.
  const FileStatus& LogStatus() const { return log_status_; }

  // Told of every check the driver runs, after its condition held, with the
  // point, orb limit and body in the state. The driver runs the checks of
  // the scored kind's group only: no other checker finds a record of it.
  using CheckObserver = std::function<void(const RuleRow&, const RuleCheck&)>;
  void ObserveChecks(CheckObserver observer) { observer_ = std::move(observer); }

 private:
  struct Turn;
  void ScoreKindInPass();  // ScoreCandidateTime's work
  Turn TurnOfCall();
  // ScoreCandidate's sixty calls: for EventKind 1..30 the direction pass,
  // then the position pass, `call` told whether it is the last of all;
  // EventKind is left at 31.
  template <class Call>
  void EachCall(Call&& call);
  void PrepareScreening();
  void ScreenedCall(bool last_call);
  void RunTurn(const std::vector<const RuleRow*>& rows, const Turn& turn);
  void RunRow(const RuleRow& row, const Turn& turn);
  // A turn as screening runs it: a check only where it can award.
  struct ScreenStep;
  void ScreenTurn(const std::vector<ScreenStep>& steps);
  void RunScreenedChecks(const ScreenStep& step, double point);
  static bool HoldsInCall(const Condition& condition, const Turn& turn);
  static bool HoldsForBody(const Condition& condition, int body);
  void ReadChart();
  double PointOf(const Point& point) const;
  void SetRulePoint(const RuleRow& row);
  void ComputeRuler(Ruler ruler, bool night);
  void RunCheck(Checker checker);
  void RunFixedTests();

  bool DirectionPass() const;
  bool Night() const;
  int RulingBody(int cusp, bool night) const;
  // The current EventKind when it lies in first..last and an event of that
  // kind is stored (with a known day), else 0.
  int KindHoldingEvent(int first, int last) const;
  bool AnyMoveEntered() const;  // of kinds 22..28, whatever kind is scored
  int KindHoldingDay(int first, int last) const;
  void OrbFrom(double position);  // Orb = |position - SensitivePoint|, folded
  // The folded distances to body BodyLoop of the event record of the kind,
  // then of its converse record, each handed to the scorer.
  void ScoreEventRecords(int kind, void (CandidateScoring::*scorer)());
  bool TagIs(std::initializer_list<std::string_view> tags) const;
  void Award(double points);  // adds the points and writes the log line
  // Holds the log's lines while `score` runs, unless an outer call holds
  // them already, then writes them.
  template <class Score>
  void HoldingLog(Score&& score);
  void WriteHeldLines();

  // The divorce checker's wider orb, the widest a check awards within.
  static constexpr double kDivorceOrbLimit = 2;

  // The cusps and bodies 1..20 the points are formed from, read at the start
  // of a call; the points of Fortune and Spirit are kept here as they are stored.
  struct ChartLongitudes {
    double cusp[13];
    double body[21];
  };
  ChartLongitudes chart_ = {};
  // The rows a call can run for each body, by the conditions of its turn.
  using RowsByBody = std::array<std::vector<const RuleRow*>, kNeptune + 1>;
  static unsigned KeyOf(const Turn& turn);
  const RowsByBody& RowsOf(const Turn& turn);
  std::unordered_map<unsigned, RowsByBody> rows_of_turn_;
  // The same turns for screening: per body the rows the turn runs, with
  // the checks that run in each, and the ruler steps a check may undo.
  using StepsByBody = std::array<std::vector<ScreenStep>, kNeptune + 1>;
  const StepsByBody& StepsOf(const Turn& turn);
  std::unordered_map<unsigned, StepsByBody> steps_of_turn_;
  // The sign of each cusp as last worked out, kept while the cusp stays.
  struct CuspSign {
    double longitude;
    int sign;
  };
  mutable CuspSign cusp_sign_[13] = {};

  // What screening works from, set up once per candidate: by the row's
  // index in ScoringRules its point, as the turn's ruler steps leave the
  // rulers, and that point brought into 0..360; the rulers; the bodies
  // whose own planet lies where a fixed test can award; and, per call, the
  // positions the checks compare each body's points with.
  std::vector<double> row_point_, row_normalized_;
  // The rulers of cusps 8 and 9: as the turn's ruler steps set them (8 by
  // day, 9 by the birth time), and as the illness and move checkers take
  // them (8 by the birth time, 9 by day).
  int cusp8_day_ruler_ = 0, cusp9_ruler_by_time_ = 0;
  int cusp8_ruler_by_time_ = 0, cusp9_day_ruler_ = 0;
  bool any_move_ = false;
  bool fixed_tests_can_award_[kNeptune + 1] = {};
  double compared_[kNeptune + 1][2] = {};
  int compared_count_ = 0;
  const RuleRow* first_row_ = nullptr;  // of ScoringRules

  ChartState& state_;
  std::filesystem::path log_;
  FileStatus log_status_;
  bool holding_log_ = false;
  std::vector<std::string> held_lines_;
  std::string line_start_;  // the held lines' time and ascendant, once formed
  bool holding_across_candidates_ = false;
  std::vector<std::string> scan_lines_;  // of whole candidates, not yet written
  CheckObserver observer_;
};

}  // namespace zorvic

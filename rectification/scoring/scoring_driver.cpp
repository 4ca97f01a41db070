#include <algorithm>
#include <cmath>
#include <optional>
#include <span>

#include "rectification/scoring/candidate_scoring.h"
#include "rectification/scoring/cell_value.h"

namespace zorvic {
using namespace scoring;

namespace {

constexpr int16_t kDirectionPass = 92;
constexpr int16_t kPositionPass = 0;

// The fixed tests: Saturn square the ascendant between these orbs, a planet
// on cusp 4 within this one.
constexpr double kSquareAbove = 88.5, kSquareBelow = 91;
constexpr double kCusp4Orb = 1.5;

// The checker that compares the events of a kind; none outside 1..30.
std::optional<Checker> CheckerOfKind(double kind) {
  if (kind >= 1 && kind <= 7) return Checker::Marriage;
  if (kind >= 8 && kind <= 14) return Checker::Child;
  if (kind >= 15 && kind <= 21) return Checker::Illness;
  if (kind >= 22 && kind <= 28) return Checker::Move;
  if (kind >= 29 && kind <= 30) return Checker::Divorce;
  return std::nullopt;
}

bool Compares(Checker check, std::optional<Checker> group) {
  if (check == Checker::FortuneSpiritAxis) check = Checker::Marriage;
  return group && check == *group;
}

bool AnyCheckCompares(const RuleRow& row, std::optional<Checker> group) {
  for (const RuleCheck& check : row.Checks())
    if (Compares(check.checker, group)) return true;
  return false;
}

uint8_t SexBit(const Cell& sex) {
  const double value = sex.Number();
  if (value == 1) return Condition::kMale;
  if (value == 2) return Condition::kFemale;
  return Condition::kSexNotGiven;
}

}  // namespace

// One step of a turn as screening runs it: a ruler step, or a row (by its
// place in ScoringRules) with the checks of it that the turn runs (bits by
// their place in the row), the widest orb they can award within (an orb
// limit or the divorce checker's), and what those checks set for the rows
// after them before they compare any record.
struct CandidateScoring::ScreenStep {
  Ruler ruler = Ruler::None;
  uint16_t row = 0;
  uint8_t checks = 0;
  bool names_r9 = false;  // the row's point names the ruler of cusp 9
  bool takes_cusp8_ruler = false, takes_cusp9_ruler = false;
  double widest_orb = 0;
};

// What the conditions of one turn test, worked out once per call.
struct CandidateScoring::Turn {
  BirthTime time;
  bool direction;
  uint8_t sex;
  bool saturn_afflicted, rara_kind;
  std::optional<Checker> group;  // the checker of the kind scored
};

CandidateScoring::CandidateScoring(ChartState& state, std::filesystem::path folder)
    : state_(state), log_(folder.empty() ? std::filesystem::path("variant.doc") : folder / "variant.doc") {}

CandidateScoring::~CandidateScoring() { WriteHeldLog(); }

template <class Score>
void CandidateScoring::HoldingLog(Score&& score) {
  if (holding_log_) {
    score();
    return;
  }
  holding_log_ = true;
  score();
  holding_log_ = false;
  line_start_.clear();
  WriteHeldLines();
}

template <class Call>
void CandidateScoring::EachCall(Call&& call) {
  int kind = 1;
  for (; kind <= kEventKindCount; ++kind) {
    state_.EventKind = static_cast<int16_t>(kind);
    state_.ScoringPassSelector = kDirectionPass;
    call(false);
    state_.ScoringPassSelector = kPositionPass;
    call(kind == kEventKindCount);
  }
  state_.EventKind = static_cast<int16_t>(kind);
}

double CandidateScoring::ScoreCandidate() {
  state_.CandidateScore = 0;
  HoldingLog([this] {
    if (observer_) {
      EachCall([this](bool) { ScoreKindInPass(); });  // every check run
    } else {
      PrepareScreening();
      EachCall([this](bool last_call) { ScreenedCall(last_call); });
    }
  });
  return state_.CandidateScore;
}

void CandidateScoring::ScoreCandidateTime() {
  HoldingLog([this] { ScoreKindInPass(); });
}

// Sets OrbLimit and Ruler7 for the call, as its first steps.
CandidateScoring::Turn CandidateScoring::TurnOfCall() {
  ChartState& s = state_;
  s.OrbLimit = 1;
  const bool night = Night();
  s.Ruler7 = RulingBody(7, night);
  return {night ? BirthTime::Night : BirthTime::Day,
          DirectionPass(),
          SexBit(s.Sex),
          s.KindnessMark[kSaturn] == "POR",
          s.KindnessMark[kRara] == "DOB",
          CheckerOfKind(ValueOf(s.EventKind))};
}

void CandidateScoring::ScoreKindInPass() {
  ChartState& s = state_;
  const Turn turn = TurnOfCall();
  ReadChart();
  // Only the checker of the kind's group finds a record to compare with, so
  // a call runs the rules that check that group (and those that store the
  // points of Fortune and Spirit); a turn tests only their bodies.
  const RowsByBody& rows = RowsOf(turn);
  for (s.BodyLoop = kSun; s.BodyLoop <= kNeptune; ++s.BodyLoop) {
    if (!turn.direction && s.BodyLoop == kRara) s.BodyLoop = kRara + 1;
    RunTurn(rows[s.BodyLoop], turn);
  }
}

void CandidateScoring::RunTurn(const std::vector<const RuleRow*>& rows, const Turn& turn) {
  for (const RuleRow* row : rows) RunRow(*row, turn);
  RunFixedTests();
}

// Nothing in a candidate's sixty calls changes its chart, so the points of
// the rows, the rulers and what the fixed tests compare are the same in
// every turn: worked out once. The points of Fortune and Spirit are stored
// first, as the first two rules of a turn store them; the rulers are those
// the turn's ruler steps set before a row names them.
void CandidateScoring::PrepareScreening() {
  ChartState& s = state_;
  ReadChart();
  const bool night = Night();
  cusp8_day_ruler_ = RulingBody(8, false);
  cusp9_ruler_by_time_ = RulingBody(9, night);
  cusp8_ruler_by_time_ = RulingBody(8, night);
  cusp9_day_ruler_ = RulingBody(9, false);
  any_move_ = AnyMoveEntered();
  s.WorkValue2 = static_cast<int16_t>(RulingBody(5, false));
  s.Ruler7 = RulingBody(7, night);
  s.RectWork2 = cusp9_ruler_by_time_;
  s.RectWork1 = cusp8_day_ruler_;
  s.WorkIndex2 = DegreeRuler(DegreeModulo14(s.HouseCusp[5]));

  const std::span<const RuleRow> rules = ScoringRules();
  first_row_ = rules.data();
  for (const RuleRow& row : rules) {
    if (row.computes != Ruler::None || row.point.stored_as == 0) continue;
    const double point = PointOf(row.point);
    s.BodyLongitude[row.point.stored_as] = point;
    chart_.body[row.point.stored_as] = point;
  }
  row_point_.assign(rules.size(), 0);
  row_normalized_.assign(rules.size(), 0);
  for (size_t i = 0; i < rules.size(); ++i) {
    if (rules[i].computes != Ruler::None) continue;
    row_point_[i] = PointOf(rules[i].point);
    row_normalized_[i] = Normalized(row_point_[i]);
  }

  for (int b = kSun; b <= kNeptune; ++b) {
    const double own = ValueOf(s.EventPositions[b]);
    const double from_ascendant = Folded(std::fabs(own - s.HouseCusp[1]));
    const double from_cusp4 = Folded(std::fabs(own - s.HouseCusp[4]));
    fixed_tests_can_award_[b] = (b == kSaturn && from_ascendant > kSquareAbove && from_ascendant < kSquareBelow) ||
                                (b != kNeptune && from_cusp4 < kCusp4Orb);
  }
}

// One call of ScoreCandidateTime, its checks run where they can award. Of a
// kind without an entered event no check finds a record, and the rulers and
// points a call sets are set anew by the next before it uses them: such a
// call runs the fixed tests alone. (The position pass of kind 17 reads the
// cusp-8 ruler its direction pass left, and that pass has the same event.)
void CandidateScoring::ScreenedCall(bool last_call) {
  ChartState& s = state_;
  const Turn turn = TurnOfCall();
  const int kind = static_cast<int>(ValueOf(s.EventKind));
  const bool entered = s.EventEntered[kind];
  compared_count_ = 0;
  if (entered) {
    compared_count_ = turn.direction && kind <= kConverseKindCount ? 2 : 1;
    for (int b = kSun; b <= kNeptune; ++b) {
      if (turn.direction) {
        compared_[b][0] = ValueOf(s.EventDirected[kind][b]);
        if (kind <= kConverseKindCount) compared_[b][1] = ValueOf(s.EventConverse[kind][b]);
      } else {
        compared_[b][0] = ValueOf(s.EventPositions[b]);
      }
    }
  }
  const StepsByBody* steps = entered ? &StepsOf(turn) : nullptr;
  for (s.BodyLoop = kSun; s.BodyLoop <= kNeptune; ++s.BodyLoop) {
    if (!turn.direction && s.BodyLoop == kRara) s.BodyLoop = kRara + 1;
    const int b = s.BodyLoop;
    if (last_call && b == kNeptune) {
      // The last turn of all sets every value a turn leaves: run whole, it
      // leaves them as the sixty calls do.
      RunTurn(RowsOf(turn)[b], turn);
      continue;
    }
    if (steps) ScreenTurn((*steps)[b]);
    if (fixed_tests_can_award_[b]) RunFixedTests();
  }
}

// Only the ruler steps of cusps 8 and 9 are kept: the checks set no other
// ruler, and the prepared points hold the others.
const CandidateScoring::StepsByBody& CandidateScoring::StepsOf(const Turn& turn) {
  auto [found, added] = steps_of_turn_.try_emplace(KeyOf(turn));
  if (added) {
    const RowsByBody& rows = RowsOf(turn);
    for (int b = kSun; b <= kNeptune; ++b) {
      for (const RuleRow* row : rows[b]) {
        ScreenStep step;
        step.row = static_cast<uint16_t>(row - first_row_);
        if (row->computes != Ruler::None) {
          step.ruler = row->computes;
          if (step.ruler == Ruler::R8 || step.ruler == Ruler::R9) found->second[b].push_back(step);
          continue;
        }
        for (int t = 0; t < row->point.count; ++t)
          step.names_r9 = step.names_r9 || (row->point.terms[t].source == Term::Source::RulerBody &&
                                            row->point.terms[t].index == static_cast<int>(Ruler::R9));
        for (const RuleCheck& check : row->Checks()) {
          if (!Compares(check.checker, turn.group) || !HoldsInCall(check.when, turn) || !HoldsForBody(check.when, b))
            continue;
          step.checks |= static_cast<uint8_t>(1u << (&check - row->checks.data()));
          step.widest_orb = std::max({step.widest_orb, check.orb_limit, kDivorceOrbLimit});
          // The illness checker's direction pass takes the cusp-8 ruler by day
          // or night, the move checker the day ruler of cusp 9 (once a move is
          // stored and but for Saturn).
          step.takes_cusp8_ruler = step.takes_cusp8_ruler || (check.checker == Checker::Illness && turn.direction);
          step.takes_cusp9_ruler = step.takes_cusp9_ruler || check.checker == Checker::Move;
        }
        if (step.checks != 0) found->second[b].push_back(step);
      }
    }
  }
  return found->second;
}

// Every checker compares the point, brought into 0..360, with the body's
// position in the records of the kind (direction pass) or its own planet
// (position pass), and awards only within an orb below the orb limit (1
// between checks, the check's own where it has one) or the divorce
// checker's wider one. A row whose point lies farther than that from every
// position is passed over with what its checks would have set; the point,
// the tag and the orb limit are set only for a row whose checks run. The
// point and the tag are a row's until its last check, so what a row passed
// over would have left there is of no account. Doubtful values (not
// finite) are let through.
void CandidateScoring::ScreenTurn(const std::vector<ScreenStep>& steps) {
  ChartState& s = state_;
  const double* compared = compared_[s.BodyLoop];
  for (const ScreenStep& step : steps) {
    if (step.ruler == Ruler::R8) {
      s.RectWork1 = cusp8_day_ruler_;
      continue;
    }
    if (step.ruler == Ruler::R9) {
      s.RectWork2 = cusp9_ruler_by_time_;
      continue;
    }
    // The ruler of cusp 9 is the day one once a move check ran in the turn.
    const bool prepared = !step.names_r9 || s.RectWork2 == cusp9_ruler_by_time_;
    const double point = prepared ? row_point_[step.row] : PointOf(first_row_[step.row].point);
    const double normalized = prepared ? row_normalized_[step.row] : Normalized(point);
    bool near = false;
    for (int i = 0; i < compared_count_; ++i)
      near = near || !(Folded(std::fabs(compared[i] - normalized)) >= step.widest_orb);
    if (near) {
      RunScreenedChecks(step, point);
      continue;
    }
    if (step.takes_cusp8_ruler) s.RectWork1 = cusp8_ruler_by_time_;
    if (step.takes_cusp9_ruler && any_move_ && s.BodyLoop != kSaturn) s.RectWork2 = cusp9_day_ruler_;
  }
}

// The row's checks as RunRow runs them, the row's point and tag set.
void CandidateScoring::RunScreenedChecks(const ScreenStep& step, double point) {
  ChartState& s = state_;
  const RuleRow& row = first_row_[step.row];
  s.SensitivePoint = point;
  s.RuleTag.assign(row.tag);
  for (int c = 0; c < row.check_count; ++c) {
    if (!(step.checks & (1u << c))) continue;
    const RuleCheck& check = row.checks[c];
    if (check.point_again) s.SensitivePoint = point;
    if (check.orb_limit != 0) s.OrbLimit = check.orb_limit;
    RunCheck(check.checker);
    if (check.orb_limit != 0) s.OrbLimit = 1;
  }
}

unsigned CandidateScoring::KeyOf(const Turn& turn) {
  const int group = turn.group ? static_cast<int>(*turn.group) + 1 : 0;
  return (((((group * 2u + (turn.time == BirthTime::Night)) * 2u + turn.direction) * 8u + turn.sex) * 2u +
           turn.saturn_afflicted) *
              2u +
          turn.rara_kind);
}

// The rows depend on nothing but the turn's conditions, a few dozen sets
// over a scan: each is worked out once, with a list per body of the rows
// whose gate lets that body through (a row it stops does nothing).
const CandidateScoring::RowsByBody& CandidateScoring::RowsOf(const Turn& turn) {
  auto [found, added] = rows_of_turn_.try_emplace(KeyOf(turn));
  if (added) {
    for (const RuleRow& row : ScoringRules()) {
      if (row.computes != Ruler::None ||
          (HoldsInCall(row.gate, turn) && (row.point.stored_as != 0 || AnyCheckCompares(row, turn.group))))
        for (int b = kSun; b <= kNeptune; ++b)
          if (row.computes != Ruler::None || HoldsForBody(row.gate, b)) found->second[b].push_back(&row);
    }
  }
  return found->second;
}

void CandidateScoring::RunRow(const RuleRow& row, const Turn& turn) {
  if (row.computes != Ruler::None) {
    ComputeRuler(row.computes, turn.time == BirthTime::Night);
    return;
  }
  const int b = state_.BodyLoop;  // RowsOf has let it through the row's gate
  SetRulePoint(row);
  for (const RuleCheck& check : row.Checks()) {
    if (!Compares(check.checker, turn.group) || !HoldsInCall(check.when, turn) || !HoldsForBody(check.when, b))
      continue;
    if (check.point_again) state_.SensitivePoint = PointOf(row.point);
    if (check.orb_limit != 0) state_.OrbLimit = check.orb_limit;
    if (observer_) observer_(row, check);
    RunCheck(check.checker);
    if (check.orb_limit != 0) state_.OrbLimit = 1;
  }
}

inline bool CandidateScoring::HoldsInCall(const Condition& c, const Turn& turn) {
  return (c.time == BirthTime::Any || c.time == turn.time) && (!c.direction_pass_only || turn.direction) &&
         (c.sexes & turn.sex) &&
         (c.mark == Condition::Mark::None || (c.mark == Condition::Mark::SaturnAfflicted && turn.saturn_afflicted) ||
          (c.mark == Condition::Mark::RaraKind && turn.rara_kind));
}

inline bool CandidateScoring::HoldsForBody(const Condition& c, int body) { return c.bodies & (1u << body); }

void CandidateScoring::ReadChart() {
  for (int k = 1; k <= 12; ++k) chart_.cusp[k] = state_.HouseCusp[k];
  for (int k = kSun; k <= kSpirit; ++k) chart_.body[k] = ValueOf(state_.BodyLongitude[k]);
}

double CandidateScoring::PointOf(const Point& point) const {
  const ChartState& s = state_;
  double value = 0;
  for (int i = 0; i < point.count; ++i) {
    const Term& t = point.terms[i];
    double term = 0;
    switch (t.source) {
      case Term::Source::Ascendant: term = chart_.cusp[1]; break;
      case Term::Source::Cusp: term = chart_.cusp[t.index]; break;
      case Term::Source::Body: term = chart_.body[t.index]; break;
      case Term::Source::RulerBody: {
        int body = 0;
        switch (static_cast<Ruler>(t.index)) {
          case Ruler::R5: body = static_cast<int>(ValueOf(s.WorkValue2)); break;
          case Ruler::R7: body = s.Ruler7; break;
          case Ruler::R8: body = s.RectWork1; break;
          case Ruler::R9: body = s.RectWork2; break;
          case Ruler::G: body = s.WorkIndex2; break;
          case Ruler::None: break;
        }
        term = body >= kSun && body <= kSpirit ? chart_.body[body] : 0;
        break;
      }
    }
    // Left to right, as the rule reads: the first term, then each added or taken away.
    value = i == 0 ? term : (t.sign > 0 ? value + term : value - term);
  }
  if (point.less_360_once && value > 360) value -= 360;
  return value;
}

void CandidateScoring::SetRulePoint(const RuleRow& row) {
  state_.SensitivePoint = PointOf(row.point);
  state_.RuleTag.assign(row.tag);
  if (row.point.stored_as != 0) {
    state_.BodyLongitude[row.point.stored_as] = state_.SensitivePoint;
    chart_.body[row.point.stored_as] = state_.SensitivePoint;
  }
}

void CandidateScoring::ComputeRuler(Ruler ruler, bool night) {
  ChartState& s = state_;
  switch (ruler) {
    case Ruler::R5: s.WorkValue2 = static_cast<int16_t>(RulingBody(5, false)); break;
    case Ruler::G:
      s.WorkIndex = DegreeModulo14(s.HouseCusp[5]);
      s.WorkIndex2 = DegreeRuler(s.WorkIndex);
      break;
    case Ruler::R9: s.RectWork2 = RulingBody(9, night); break;
    case Ruler::R8: s.RectWork1 = RulingBody(8, false); break;
    case Ruler::R7:
    case Ruler::None: break;
  }
}

void CandidateScoring::RunCheck(Checker checker) {
  switch (checker) {
    case Checker::Marriage: CheckMarriageEvents(); break;
    case Checker::Move: CheckMoveEvents(); break;
    case Checker::Divorce: CheckDivorceEvents(); break;
    case Checker::Illness: CheckIllnessEvents(); break;
    case Checker::Child: CheckChildEvents(); break;
    case Checker::FortuneSpiritAxis: CheckFortuneSpiritAxis(); break;
  }
}

// The candidate's own planet against its ascendant and cusps 4, 7 and 9.
void CandidateScoring::RunFixedTests() {
  ChartState& s = state_;
  const int b = s.BodyLoop;
  const double own = ValueOf(s.EventPositions[b]);
  const int kind = static_cast<int>(ValueOf(s.EventKind));

  // Saturn square the ascendant, for an illness of a known day.
  if (!DirectionPass() && KindHoldingDay(15, 17) != 0) {
    s.Orb = std::fabs(own - s.HouseCusp[1]);
    FoldOrb();
    if (s.Orb > kSquareAbove && s.Orb < kSquareBelow && b == kSaturn) Award(1);
  }

  // A planet on cusp 4.
  s.Orb = std::fabs(own - s.HouseCusp[4]);
  FoldOrb();
  if (b == kNeptune || !(s.Orb < kCusp4Orb)) return;
  if (KindHoldingDay(22, 24) != 0 && b != kSaturn) Award(3);
  if (kind == 1) {
    s.Orb = std::fabs(own - s.HouseCusp[7]);
    ScoreTrineSextile();
  }
  s.Orb = std::fabs(own - s.HouseCusp[9]);
  FoldOrb();
  if (s.Orb < 1 && kind > 21 && kind < 29) Award(1);
}

bool CandidateScoring::DirectionPass() const { return state_.ScoringPassSelector == kDirectionPass; }

bool CandidateScoring::Night() const { return ValueOf(state_.HouseOfPoint) < 7; }

int CandidateScoring::RulingBody(int cusp, bool night) const {
  CuspSign& known = cusp_sign_[cusp];
  const double longitude = state_.HouseCusp[cusp];
  if (known.sign == 0 || known.longitude != longitude) known = {longitude, SignOfLongitude(longitude)};
  return night ? state_.NightSignRuler[known.sign] : state_.SignRuler[known.sign];
}

}  // namespace zorvic

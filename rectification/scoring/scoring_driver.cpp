#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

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

double CandidateScoring::ScoreCandidate() {
  state_.CandidateScore = 0;
  HoldingLog([this] {
    if (observer_) {
      ScoreEveryCheck();
    } else {
      ScoreWhereAwardsCanFall();
    }
  });
  return state_.CandidateScore;
}

void CandidateScoring::ScoreEveryCheck() {
  int kind = 1;
  for (; kind <= kEventKindCount; ++kind) {
    state_.EventKind = static_cast<int16_t>(kind);
    state_.ScoringPassSelector = kDirectionPass;
    ScoreKindInPass();
    state_.ScoringPassSelector = kPositionPass;
    ScoreKindInPass();
  }
  state_.EventKind = static_cast<int16_t>(kind);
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
// the rows that name no ruling body, the rulers and what the fixed tests
// compare are the same in every turn: worked out once. The points of
// Fortune and Spirit are stored first, as the first two rules of a turn
// store them.
void CandidateScoring::PrepareScreening() {
  ChartState& s = state_;
  ReadChart();
  const std::span<const RuleRow> rules = ScoringRules();
  row_point_.assign(rules.size(), std::numeric_limits<double>::quiet_NaN());
  for (const RuleRow& row : rules) {
    if (row.computes != Ruler::None || row.point.stored_as == 0) continue;
    const double point = PointOf(row.point);
    s.BodyLongitude[row.point.stored_as] = point;
    chart_.body[row.point.stored_as] = point;
  }
  for (size_t i = 0; i < rules.size(); ++i) {
    const RuleRow& row = rules[i];
    if (row.computes != Ruler::None) continue;
    bool names_ruler = false;
    for (int t = 0; t < row.point.count; ++t) names_ruler |= row.point.terms[t].source == Term::Source::RulerBody;
    if (!names_ruler) row_point_[i] = PointOf(row.point);
  }
  const bool night = Night();
  ruler_[static_cast<int>(Ruler::R5)] = RulingBody(5, false);
  ruler_[static_cast<int>(Ruler::R9)] = RulingBody(9, night);
  ruler_[static_cast<int>(Ruler::R8)] = RulingBody(8, false);
  degree_modulo_14_ = DegreeModulo14(s.HouseCusp[5]);
  ruler_[static_cast<int>(Ruler::G)] = DegreeRuler(degree_modulo_14_);

  for (int b = kSun; b <= kNeptune; ++b) {
    const double own = ValueOf(s.EventPositions[b]);
    const double from_ascendant = Folded(std::fabs(own - s.HouseCusp[1]));
    const double from_cusp4 = Folded(std::fabs(own - s.HouseCusp[4]));
    fixed_tests_can_award_[b] = (b == kSaturn && from_ascendant > kSquareAbove && from_ascendant < kSquareBelow) ||
                                (b != kNeptune && from_cusp4 < kCusp4Orb);
  }
}

void CandidateScoring::ScoreWhereAwardsCanFall() {
  PrepareScreening();
  screening_ = true;
  int kind = 1;
  for (; kind <= kEventKindCount; ++kind) {
    state_.EventKind = static_cast<int16_t>(kind);
    state_.ScoringPassSelector = kDirectionPass;
    ScreenedCall(false);
    state_.ScoringPassSelector = kPositionPass;
    ScreenedCall(kind == kEventKindCount);
  }
  screening_ = false;
  state_.EventKind = static_cast<int16_t>(kind);
}

// One call of ScoreCandidateTime, its checks run where they can award. Of a
// kind without an entered event no check finds a record, and the rulers and
// points a call sets are set anew by the next before it uses them: such a
// call runs the fixed tests alone. (The position pass of kind 17 reads the
// cusp-8 ruler its direction pass left, which runs in full with the event.)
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
  const RowsByBody* rows = entered || last_call ? &RowsOf(turn) : nullptr;
  for (s.BodyLoop = kSun; s.BodyLoop <= kNeptune; ++s.BodyLoop) {
    if (!turn.direction && s.BodyLoop == kRara) s.BodyLoop = kRara + 1;
    const int b = s.BodyLoop;
    if (last_call && b == kNeptune) {
      // The last turn of all sets every value a turn leaves: run whole, it
      // leaves them as the sixty calls do.
      screening_ = false;
      RunTurn((*rows)[b], turn);
      screening_ = true;
      continue;
    }
    if (entered)
      for (const RuleRow* row : (*rows)[b]) RunRow(*row, turn);
    if (fixed_tests_can_award_[b]) RunFixedTests();
  }
}

// The rows depend on nothing but the turn's conditions, a few dozen sets
// over a scan: each is worked out once, with a list per body of the rows
// whose gate lets that body through (a row it stops does nothing).
const CandidateScoring::RowsByBody& CandidateScoring::RowsOf(const Turn& turn) {
  const int group = turn.group ? static_cast<int>(*turn.group) + 1 : 0;
  const unsigned key = (((((group * 2u + (turn.time == BirthTime::Night)) * 2u + turn.direction) * 8u + turn.sex) * 2u +
                         turn.saturn_afflicted) *
                            2u +
                        turn.rara_kind);
  auto [found, added] = rows_of_turn_.try_emplace(key);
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
    if (check.point_again) state_.SensitivePoint = PointOfRow(row);
    if (check.orb_limit != 0) state_.OrbLimit = check.orb_limit;
    if (observer_) observer_(row, check);
    if (!screening_ || CheckCanAward()) {
      StoreTag();
      RunCheck(check.checker);
    } else {
      PassOverCheck(check.checker);
    }
    if (check.orb_limit != 0) state_.OrbLimit = 1;
  }
}

// Every checker compares the point, brought into 0..360, with the body's
// position in the records of the kind (direction pass) or its own planet
// (position pass), and awards only within an orb below the orb limit or the
// divorce checker's wider one. Doubtful values (not finite) are let through.
bool CandidateScoring::CheckCanAward() const {
  const double point = Normalized(state_.SensitivePoint);
  const double widest = std::max(state_.OrbLimit, kDivorceOrbLimit);
  const double* compared = compared_[state_.BodyLoop];
  for (int i = 0; i < compared_count_; ++i)
    if (!(Folded(std::fabs(compared[i] - point)) >= widest)) return true;
  return false;
}

// What a check that was not run would have left for the rules after it: the
// illness checker's direction pass takes the cusp-8 ruler by day or night,
// the move checker the day ruler of cusp 9 once a move is stored (its own
// first steps, before any record is compared).
void CandidateScoring::PassOverCheck(Checker checker) {
  ChartState& s = state_;
  if (checker == Checker::Illness && DirectionPass()) s.RectWork1 = RulingBody(8, Night());
  if (checker == Checker::Move && AnyMoveEntered() && s.BodyLoop != kSaturn) s.RectWork2 = RulingBody(9, false);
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

double CandidateScoring::PointOfRow(const RuleRow& row) const {
  if (screening_) {
    const double point = row_point_[static_cast<size_t>(&row - ScoringRules().data())];
    if (!std::isnan(point)) return point;
  }
  return PointOf(row.point);
}

void CandidateScoring::SetRulePoint(const RuleRow& row) {
  state_.SensitivePoint = PointOfRow(row);
  SetTag(row.tag);
  // While screening the stored points are those the candidate's preparation stored.
  if (row.point.stored_as != 0 && !screening_) {
    state_.BodyLongitude[row.point.stored_as] = state_.SensitivePoint;
    chart_.body[row.point.stored_as] = state_.SensitivePoint;
  }
}

void CandidateScoring::SetTag(std::string_view tag) {
  tag_ = tag;
  tag_stored_ = !screening_;
  if (tag_stored_) state_.RuleTag.assign(tag);
}

void CandidateScoring::StoreTag() {
  if (tag_stored_) return;
  state_.RuleTag.assign(tag_);
  tag_stored_ = true;
}

void CandidateScoring::ComputeRuler(Ruler ruler, bool night) {
  ChartState& s = state_;
  if (screening_) {
    const int body = ruler_[static_cast<int>(ruler)];
    switch (ruler) {
      case Ruler::R5: s.WorkValue2 = static_cast<int16_t>(body); break;
      case Ruler::G:
        s.WorkIndex = degree_modulo_14_;
        s.WorkIndex2 = body;
        break;
      case Ruler::R9: s.RectWork2 = body; break;
      case Ruler::R8: s.RectWork1 = body; break;
      case Ruler::R7:
      case Ruler::None: break;
    }
    return;
  }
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

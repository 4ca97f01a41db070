#include <cmath>

#include "rectification/scoring/candidate_scoring.h"
#include "rectification/scoring/cell_value.h"

namespace zorvic {
using namespace scoring;

void CandidateScoring::NormalizePoint() { state_.SensitivePoint = Normalized(state_.SensitivePoint); }

void CandidateScoring::FoldOrb() { state_.Orb = Folded(state_.Orb); }

void CandidateScoring::OrbFrom(double position) { state_.Orb = Folded(std::fabs(position - state_.SensitivePoint)); }

void CandidateScoring::ScoreEventRecords(int kind, void (CandidateScoring::*scorer)()) {
  const int b = state_.BodyLoop;
  OrbFrom(ValueOf(state_.EventDirected[kind][b]));
  (this->*scorer)();
  OrbFrom(ValueOf(state_.EventConverse[kind][b]));
  (this->*scorer)();
}

int CandidateScoring::KindHoldingEvent(int first, int last) const {
  const double kind = ValueOf(state_.EventKind);
  if (!(kind >= first && kind <= last)) return 0;
  const int k = static_cast<int>(kind);
  return k == kind && state_.EventEntered[k] ? k : 0;
}

bool CandidateScoring::AnyMoveEntered() const {
  for (int k = 22; k <= 28; ++k)
    if (state_.EventEntered[k]) return true;
  return false;
}

int CandidateScoring::KindHoldingDay(int first, int last) const {
  const int k = KindHoldingEvent(first, last);
  return k != 0 && ValueOf(state_.EventDirected[k][12]) > 0 ? k : 0;
}

void CandidateScoring::CheckMarriageEvents() {
  ChartState& s = state_;
  const int b = s.BodyLoop;
  if (b == kMercury || b == kSaturn) return;
  NormalizePoint();
  if (DirectionPass()) {
    if (const int k = KindHoldingEvent(1, 7)) ScoreEventRecords(k, &CandidateScoring::ScoreMarriageRule);
  } else if (KindHoldingDay(1, 3) != 0) {
    OrbFrom(ValueOf(s.EventPositions[b]));
    ScoreMarriageRule();
  }
}

void CandidateScoring::CheckChildEvents() {
  if (state_.BodyLoop == kSaturn) return;
  NormalizePoint();
  if (!DirectionPass()) return;  // children score by directions only
  if (const int k = KindHoldingEvent(8, 14)) ScoreEventRecords(k, &CandidateScoring::ScoreChildRule);
}

void CandidateScoring::CheckIllnessEvents() {
  ChartState& s = state_;
  NormalizePoint();
  if (DirectionPass()) {
    s.RectWork1 = RulingBody(8, Night());
    if (const int k = KindHoldingEvent(15, 21)) ScoreEventRecords(k, &CandidateScoring::ScoreIllnessRule);
  } else if (KindHoldingDay(17, 17) != 0 && s.BodyLoop == s.RectWork1) {
    OrbFrom(ValueOf(s.EventPositions[s.BodyLoop]));
    ScoreIllnessRule();
  }
}

void CandidateScoring::CheckMoveEvents() {
  ChartState& s = state_;
  const int b = s.BodyLoop;
  NormalizePoint();
  if (!AnyMoveEntered() || b == kSaturn) return;
  s.RectWork2 = RulingBody(9, false);
  if (!DirectionPass()) return;  // moves score by directions only
  if (const int k = KindHoldingEvent(22, 28)) ScoreEventRecords(k, &CandidateScoring::ScoreMoveRule);
}

void CandidateScoring::CheckDivorceEvents() {
  ChartState& s = state_;
  const int b = s.BodyLoop;
  NormalizePoint();
  if (DirectionPass()) {
    if (KindHoldingEvent(29, 29) != 0) {
      OrbFrom(ValueOf(s.EventDirected[29][b]));
      if (s.Orb < kDivorceOrbLimit && b == kUranus) Award(1);
      if (s.Orb < 1 && s.RuleTag == "P2-P5" && b == kUranus) Award(1);
    }
    if (KindHoldingEvent(30, 30) != 0) {
      OrbFrom(ValueOf(s.EventDirected[30][b]));
      if (s.Orb < 1) Award(1);
    }
  } else {
    if (KindHoldingDay(29, 29) != 0) {
      OrbFrom(ValueOf(s.EventPositions[b]));
      if (s.Orb < kDivorceOrbLimit && b == kUranus) Award(1);
    }
    if (KindHoldingDay(30, 30) != 0) {
      OrbFrom(ValueOf(s.EventPositions[b]));
      if (s.Orb < 1 && b == kUranus) Award(1);
    }
  }
}

void CandidateScoring::CheckFortuneSpiritAxis() {
  ReadChart();  // the points of Fortune and Spirit as stored in this turn
  const RuleRow& row = Night() ? FortuneSpiritNightRow() : FortuneSpiritDayRow();
  SetRulePoint(row);
  CheckMarriageEvents();
}

}  // namespace zorvic

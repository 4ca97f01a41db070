#include "interpretation/strength/aspect_stage.h"

#include <cmath>

#include "core/state/body_numbers.h"
#include "core/state/longitude_circle.h"
#include "platform/numtext/numtext.h"

namespace zorvic::strength {

namespace {

void Add(Cell& cell, double change) { cell = Cell(cell.Number() + change); }

constexpr AspectRule Row(int number, double angle, double bound, int step, PartnerTest partner, uint8_t before,
                         AspectCount count, Tally tally, double weight) {
  return {number, angle, bound, step, partner, before, kNoAdjuster, count, tally, weight, 0, weight, kNoAdjuster, 0};
}

using enum PartnerTest;
using enum Tally;
constexpr uint8_t A = kScoreAspectToPointA, B = kScoreAspectToPointB, AB = A | B;
constexpr AspectCount Opp = AspectCount::Opposition, Trine = AspectCount::Trine, Square = AspectCount::Square,
                      Sext = AspectCount::Sextile, Semisext = AspectCount::Semisextile, NoCount = AspectCount::None;

// clang-format off
constexpr AspectRule kAbove[] = {
    Row(1, 120, 126, 1, Below11, 0, Trine, FavCommon, 4.5),
    Row(2, 0, 123, 0, Any, A, NoCount, None, 0),
    {3, 90, 95, 0, Any, kNoAdjuster, kLowerPartnerStrengthForBenefic, Square, UnfavCommon, 4.5, 2, 4.5, A, 93},
    Row(4, 60, 65, 1, Any, AB, Sext, FavCommon, 3.5),
    Row(5, 45, 47, 0, Any, B, NoCount, UnfavCommon, 2),
    Row(6, 20, 21, 0, Any, 0, NoCount, UnfavPhenomenal, 1),
    Row(7, 135, 137, 0, Any, B, NoCount, UnfavCommon, 2),
    Row(8, 120, 121, 0, Is16, 0, NoCount, FavCommon, 1),
    Row(9, 30, 32, 0, Any, B, Semisext, FavCommon, 1),
    Row(10, 150, 152, 0, Any, B, NoCount, FavCommon, 1),
    Row(11, 40, 41.5, 0, Any, 0, NoCount, UnfavPhenomenal, 2),
    Row(12, 80, 81.5, 0, Any, 0, NoCount, UnfavPhenomenal, 2),
    Row(13, 100, 101, 0, Any, 0, NoCount, UnfavPhenomenal, 2),
    Row(14, 160, 161, 0, Any, 0, NoCount, UnfavPhenomenal, 1),
    Row(15, 72, 74, 0, Any, B, NoCount, FavPhenomenal, 2),
    Row(16, 144, 147, 0, Any, B, NoCount, FavPhenomenal, 2),
    Row(17, 36, 38, 0, Any, B, NoCount, FavPhenomenal, 1),
    Row(18, 108, 109, 0, Any, 0, NoCount, FavPhenomenal, 1),
};
constexpr AspectRule kBelow[] = {
    {1, 180, 174, 0, NotNodePair, A, kNoAdjuster, Opp, UnfavCommon, 4, 0, 4, kLowerPartnerStrengthForBenefic, 0},
    Row(2, 90, 85, 0, Any, A, Square, UnfavCommon, 3.5),
    Row(3, 45, 43, 0, Any, B, NoCount, UnfavCommon, 2),
    Row(4, 135, 133, 0, Any, B, NoCount, UnfavCommon, 2),
    Row(5, 120, 114, 1, Below16, A, NoCount, FavCommon, 4),
    {6, 120, 119.5, 0, Is16, 0, kNoAdjuster, NoCount, FavCommon, 1, 0, 3, kNoAdjuster, 0},
    Row(7, 60, 55, 1, Any, A, Sext, FavCommon, 3.5),
    Row(8, 30, 28, 0, Any, B, Semisext, FavCommon, 1),
    Row(9, 150, 148, 0, Any, B, NoCount, FavCommon, 1),
    Row(10, 40, 39, 0, Any, 0, NoCount, UnfavPhenomenal, 2),
    Row(11, 80, 78.5, 0, Any, 0, NoCount, UnfavPhenomenal, 2),
    Row(12, 160, 159, 0, Any, 0, NoCount, UnfavPhenomenal, 2),
    Row(13, 20, 19, 0, Any, 0, NoCount, UnfavPhenomenal, 1),
    Row(14, 100, 98, 0, Any, 0, NoCount, UnfavPhenomenal, 2),
    Row(15, 72, 70, 0, Any, B, NoCount, FavPhenomenal, 1),
    Row(16, 144, 141.5, 0, Any, B, NoCount, FavPhenomenal, 1),
    Row(17, 36, 34, 0, Any, B, NoCount, FavPhenomenal, 1),
    Row(18, 108, 106, 0, Any, 0, NoCount, FavPhenomenal, 1),
};
// clang-format on

bool PartnersPass(PartnerTest test, int i, int j) {
  switch (test) {
    case Any: return true;
    case Below11: return j < 11;
    case Below16: return j < 16;
    case Is16: return j == kProserpina;
    case NotNodePair: return i != kRahu && j != kKetu;
  }
  return false;
}

BoundedArray<Cell, 0, 20>& TallyOf(ChartState& s, Tally tally) {
  switch (tally) {
    case FavCommon: return s.FavCommonAspects;
    case UnfavCommon: return s.UnfavCommonAspects;
    case FavPhenomenal: return s.FavPhenomenalAspects;
    default: return s.UnfavPhenomenalAspects;
  }
}

Cell& CountOf(ChartState& s, AspectCount count) {
  switch (count) {
    case Opp: return s.OppositionCount;
    case Trine: return s.TrineCount;
    case Square: return s.SquareCount;
    case Sext: return s.SextileCount;
    default: return s.SemisextileCount;
  }
}

// The adjusters of the mask, in their order, each handed the second body
// as the point and the closeness as the weight.
void CallAdjusters(ChartState& s, uint8_t mask, int j, double w) {
  s.WorkCounter = j;
  s.WorkValue = Cell(w);
  if (mask & kLowerStrengthForBeneficPartner) LowerStrengthForBeneficPartner(s);
  if (mask & kLowerPartnerStrengthForBenefic) LowerPartnerStrengthForBenefic(s);
  if (mask & kScoreAspectToPointA) ScoreAspectToPointA(s);
  if (mask & kScoreAspectToPointB) ScoreAspectToPointB(s);
}

void ScoreRules(ChartState& s, std::span<const AspectRule> rules, bool above, int i, int j, double d, double a, int k,
                double w) {
  for (const AspectRule& r : rules) {
    if (r.angle != 0 && r.angle != a) continue;
    if (above ? !(d < r.bound) : !(d > r.bound)) continue;
    if (r.step != 0 && r.step != k) continue;
    if (!PartnersPass(r.partner, i, j)) continue;
    if (r.count != NoCount) Add(CountOf(s, r.count), 1);
    CallAdjusters(s, r.before, j, w);
    if (j < 11) CallAdjusters(s, r.before_inner, j, w);
    if (r.tally != None) {
      auto& tally = TallyOf(s, r.tally);
      const bool outer = j >= 11 && r.outer_weight != 0;
      Add(tally[i], (outer ? r.outer_weight : r.weight) * w);
      Add(tally[j], (outer ? r.outer_weight : r.second_weight) * w);
    }
    if (r.after_bound == 0 || d < r.after_bound) CallAdjusters(s, r.after, j, w);
  }
}

void CountMajor(ChartState& s, int i, int j) {
  Add(s.AspectCountMa[i], 1);
  Add(s.AspectCountMa[j], 1);
  LowerStrengthForBeneficPartner(s);
}
void CountMinor(ChartState& s, int i, int j) {
  Add(s.AspectCountMi[i], 1);
  Add(s.AspectCountMi[j], 1);
}

bool MinorHarmonic(int n) { return n < 13 && n != 7 && n != 11; }

void ScoreConjunction(ChartState& s, int i, int j, double d) {
  Add(s.ConjunctionCount, 1);
  if (i == kMars || i == kSaturn) Add(s.AfeticStatus[j], -2);
  if (j == kVenus || j == kJupiter) Add(s.AfeticStatus[i], 2);
  if (d < 3 && j == kChiron) Add(s.FavCommonAspects[i], 1);
  if (i < 12 && j < 12) {
    Add(s.AspectCountMa[i], 1);
    Add(s.AspectCountMa[j], 1);
  }
  s.WorkCounter = j;
  s.WorkValue = Cell(0.6);
  for (int point : {kRahu, kKetu, kSelena, kLilith}) {
    if (d < 3 && j == point) {
      Add(s.UnfavCommonAspects[i], 1);
      ScoreAspectToPointA(s);
    }
  }
}

void ScoreHarmonicStep(ChartState& s, int i, int j, double d, int k) {
  const int n = AspectHarmonic(d, k);
  if (n == 7 || n == 11 || (n > 12 && n != 18)) return;
  const double a = 360.0 * k / n;
  double orb = 12.0 / n;
  if (a == 30 || a == 36) orb = 2;
  if (a == 72 || a == 144) orb = 3;
  if (a == 60 || a == 90 || a == 120 || a == 180) orb = 5;
  if (d > a && d - a < orb) {
    const double w = 1 - (d - a) / orb;
    if (n < 7 && j < 11 && w > 0.3)
      CountMajor(s, i, j);
    else if (MinorHarmonic(n) && j < 11 && w > 0.4)
      CountMinor(s, i, j);
    ScoreRules(s, kAbove, true, i, j, d, a, k, w);
    return;
  }
  const double w = 1 - (a - d) / orb;
  if (d - a < orb && w > 0) {
    if (n < 7 && w > 0.5)
      CountMajor(s, i, j);
    else if (MinorHarmonic(n) && j < 10 && w > 0.5)
      CountMinor(s, i, j);
    ScoreRules(s, kBelow, false, i, j, d, a, k, w);
  }
}

}  // namespace

void LowerStrengthForBeneficPartner(ChartState& s) {
  if (s.LoopJ == kVenus) Add(s.AfeticStatus[s.LoopI], -2);
}
void LowerPartnerStrengthForBenefic(ChartState& s) {
  if (s.LoopI == kVenus || s.LoopI == kJupiter) Add(s.AfeticStatus[s.LoopJ], -2);
}
void ScoreAspectToPointA(ChartState& s) {
  if (s.WorkCounter == kKetu && s.WorkValue.Number() > 0.5) Add(s.KarmicStatus[kKetu], 2);
}
void ScoreAspectToPointB(ChartState& s) {
  if (s.WorkCounter >= kRahu && s.WorkCounter <= kLilith && s.WorkValue.Number() > 0.5)
    Add(s.KarmicStatus[s.WorkCounter], 1);
}

std::span<const AspectRule> AspectRulesAbove() { return kAbove; }
std::span<const AspectRule> AspectRulesBelow() { return kBelow; }

int AspectHarmonic(double separation, int step) {
  const double n = RoundHalfEven(360.0 * step / separation);
  // 0 degrees apart, or no separation at all (a longitude that is no
  // number): a harmonic beyond every one the stage keeps.
  if (!(std::abs(n) < kNoHarmonic)) return kNoHarmonic;
  return static_cast<int>(n);
}

void ClearAspectTallies(ChartState& s) {
  for (int b = kSun; b <= kProserpina; ++b) {
    for (auto* a : {&s.FavCommonAspects, &s.UnfavCommonAspects, &s.FavPhenomenalAspects, &s.UnfavPhenomenalAspects,
                    &s.AspectCountMa, &s.AspectCountMi, &s.FavAspectTotal, &s.UnfavAspectTotal})
      (*a)[b].Clear();
  }
  s.ChartHarmoniousTotal.Clear();
  s.ChartTenseTotal.Clear();
  for (Cell* count :
       {&s.ConjunctionCount, &s.OppositionCount, &s.TrineCount, &s.SquareCount, &s.SextileCount, &s.SemisextileCount})
    *count = Cell(0.0);
}

void ScoreAspectPair(ChartState& s, int i, int j) {
  s.LoopI = i;
  s.LoopJ = j;
  const double d = ArcBetween(s.BodyLongitude[i].Number(), s.BodyLongitude[j].Number());
  s.AspectAngle = d;
  s.PairTable[i][j] = Cell(d);
  if ((i < 10 && d < 7) || (i >= 10 && d < 3)) {
    ScoreConjunction(s, i, j, d);
    return;
  }
  for (int k = 1; k <= 5; ++k) ScoreHarmonicStep(s, i, j, d, k);
}

void FormAspectTotals(ChartState& s) {
  for (int b = kSun; b <= kProserpina; ++b) {
    for (auto* a : {&s.FavCommonAspects, &s.UnfavCommonAspects, &s.FavPhenomenalAspects, &s.UnfavPhenomenalAspects})
      if ((*a)[b].IsNothing()) (*a)[b] = Cell(0.0);
    s.FavAspectTotal[b] = Cell(s.FavCommonAspects[b].Number() + s.FavPhenomenalAspects[b].Number());
    s.UnfavAspectTotal[b] = Cell(s.UnfavCommonAspects[b].Number() + s.UnfavPhenomenalAspects[b].Number());
    Add(s.ChartHarmoniousTotal, s.FavAspectTotal[b].Number());
    Add(s.ChartTenseTotal, s.UnfavAspectTotal[b].Number());
  }
}

void EvaluateAspects(ChartState& s) {
  ClearAspectTallies(s);
  for (int i = kSun; i < kProserpina; ++i)
    for (int j = i + 1; j <= kProserpina; ++j) ScoreAspectPair(s, i, j);
  FormAspectTotals(s);
}

}  // namespace zorvic::strength

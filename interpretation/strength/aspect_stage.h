#pragma once
// The aspect stage of the strength driver: every pair of bodies 1..16 is
// measured, found a conjunction or tried at the harmonics of steps 1..5,
// and scored into the aspect tallies, the major and minor counts, the
// chart-wide counts of the sentence rules, the pair table and, through
// four small adjusters, the strength and karmic scores.

#include <cstdint>
#include <span>

#include "core/state/chart_state.h"

namespace zorvic::strength {

// The adjusters a rule calls; they read the pair from LoopI and LoopJ, the
// point from WorkCounter and the weight from WorkValue.
enum Adjuster : uint8_t {
  kNoAdjuster = 0,
  kLowerStrengthForBeneficPartner = 1,  // Venus as the second body: the first loses 2
  kLowerPartnerStrengthForBenefic = 2,  // Venus or Jupiter as the first body: the second loses 2
  kScoreAspectToPointA = 4,             // Ketu at a weight above 0.5: its karmic score + 2
  kScoreAspectToPointB = 8,             // Rahu .. Lilith at a weight above 0.5: + 1
};
void LowerStrengthForBeneficPartner(ChartState& s);
void LowerPartnerStrengthForBenefic(ChartState& s);
void ScoreAspectToPointA(ChartState& s);
void ScoreAspectToPointB(ChartState& s);

enum class PartnerTest : uint8_t { Any, Below11, Below16, Is16, NotNodePair };
enum class AspectCount : uint8_t { None, Opposition, Trine, Square, Sextile, Semisextile };
enum class Tally : uint8_t { None, FavCommon, UnfavCommon, FavPhenomenal, UnfavPhenomenal };

// One rule of the two tables: the exact angle it takes (0: any), the window
// (d below the bound above the exact angle, above it at or below the
// angle), the harmonic step it needs (0: any), the test of the bodies, the
// adjusters before the tally change (those of inner only when the second
// body is below 11), the count, the tally and its weights per unit of
// closeness, and the adjusters after the change (only when d is below
// after_bound, where that is set).
struct AspectRule {
  int number;
  double angle;
  double bound;
  int step;
  PartnerTest partner;
  uint8_t before;
  uint8_t before_inner;
  AspectCount count;
  Tally tally;
  double weight;         // for the first body
  double outer_weight;   // for both when the second body is 11 or later; 0: as the others
  double second_weight;  // for the second body
  uint8_t after;
  double after_bound;
};

// Above the exact angle (A < d < A + orb) and at or below it (A - orb < d <= A).
std::span<const AspectRule> AspectRulesAbove();
std::span<const AspectRule> AspectRulesBelow();

// The harmonic of a separation at step k: 360 k / d rounded half to even;
// kNoHarmonic when that is beyond it or no number.
inline constexpr int kNoHarmonic = 1 << 30;
int AspectHarmonic(double separation, int step);

// The whole stage: clears the tallies, counts and totals, scores every
// pair, and forms the totals.
void EvaluateAspects(ChartState& s);
// Its parts. The tallies, counts and totals of bodies 1..16 become unset,
// the six chart-wide counts 0.
void ClearAspectTallies(ChartState& s);
// The pair i < j: a conjunction, or each harmonic step 1..5.
void ScoreAspectPair(ChartState& s, int i, int j);
// An unset tally becomes 0; the per-body and chart totals are formed. A body
// with no counted aspect keeps AspectCountMa and AspectCountMi unset.
void FormAspectTotals(ChartState& s);

}  // namespace zorvic::strength

#include "rectification/scoring/rule_table.h"

#include <cmath>

#include "core/state/body_numbers.h"

namespace zorvic::scoring {
namespace {

// The notation of the rules: A the ascendant, C5, C7, C9 cusps, P(k) the
// longitude of body k (19 and 20 the points of Fortune and Spirit), P(R5) ..
// P(G) the longitude of a ruling body; M, V, X, I, C the checkers of
// marriages, moves, divorces, illnesses and children.
constexpr Term A{Term::Source::Ascendant, 1};
constexpr Term C5{Term::Source::Cusp, 5};
constexpr Term C7{Term::Source::Cusp, 7};
constexpr Term C9{Term::Source::Cusp, 9};
constexpr Term P(int body) { return {Term::Source::Body, static_cast<int8_t>(body)}; }
constexpr Term P(Ruler ruler) { return {Term::Source::RulerBody, static_cast<int8_t>(ruler)}; }
constexpr Ruler R5 = Ruler::R5, R7 = Ruler::R7, R8 = Ruler::R8, R9 = Ruler::R9, G = Ruler::G;

constexpr Term Negated(Term t) {
  t.sign = static_cast<int8_t>(-t.sign);
  return t;
}
struct PointNotation : Point {
  constexpr PointNotation StoredAs(int element) const {
    PointNotation p = *this;
    p.stored_as = static_cast<int8_t>(element);
    return p;
  }
  constexpr PointNotation Less360Once() const {
    PointNotation p = *this;
    p.less_360_once = true;
    return p;
  }
};
constexpr PointNotation operator+(PointNotation p, Term t) {
  p.terms[p.count++] = t;
  return p;
}
constexpr PointNotation operator-(PointNotation p, Term t) { return p + Negated(t); }
constexpr PointNotation operator+(Term a, Term b) { return PointNotation{} + a + b; }
constexpr PointNotation operator-(Term a, Term b) { return PointNotation{} + a - b; }

constexpr Condition Always{};
constexpr Condition Night{.time = BirthTime::Night};
constexpr Condition Day{.time = BirthTime::Day};
constexpr Condition Dir{.direction_pass_only = true};
constexpr Condition Sex1{.sexes = Condition::kMale};
constexpr Condition Sex2{.sexes = Condition::kFemale};
constexpr Condition SexNot1{.sexes = Condition::kFemale | Condition::kSexNotGiven};
constexpr Condition SaturnIsPor{.mark = Condition::Mark::SaturnAfflicted};
constexpr Condition RaraIsDob{.mark = Condition::Mark::RaraKind};
constexpr uint16_t Bit(int body) { return static_cast<uint16_t>(1u << body); }
constexpr Condition BodyIs(int b) { return {.bodies = Bit(b)}; }
constexpr Condition BodyNot(int b) { return {.bodies = static_cast<uint16_t>(Condition::kAnyBody & ~Bit(b))}; }
constexpr Condition BodyBelow(int b) { return {.bodies = static_cast<uint16_t>(Condition::kAnyBody & (Bit(b) - 1))}; }

struct CheckNotation : RuleCheck {
  constexpr CheckNotation When(Condition c) const {
    CheckNotation k = *this;
    k.when = k.when & c;
    return k;
  }
  constexpr CheckNotation WithOrbLimit(double limit) const {
    CheckNotation k = *this;
    k.orb_limit = limit;
    return k;
  }
  constexpr CheckNotation PointAgain() const {
    CheckNotation k = *this;
    k.point_again = true;
    return k;
  }
};
constexpr CheckNotation M{{Checker::Marriage}};
constexpr CheckNotation V{{Checker::Move}};
constexpr CheckNotation X{{Checker::Divorce}};
constexpr CheckNotation I{{Checker::Illness}};
constexpr CheckNotation C{{Checker::Child}};
// Rule 3: CheckFortuneSpiritAxis takes the night or the day row itself, then
// checks marriages.
constexpr CheckNotation Axis{{Checker::FortuneSpiritAxis}};

// The child check of the rule of the degree ruler of cusp 5 ("Ireb") keeps
// the orb of every other child rule.
constexpr double kChildOrbLimit = 1;

// gate, tag, sensitive point, checks in order. A rule whose gate fails is
// skipped whole; a check runs when its own condition holds as well.
// clang-format off
constexpr RuleRow kRules[] = {
    {1, Always, ".счN", (A + P(2) - P(1)).StoredAs(19), {M.When(BodyBelow(9)), X.When(BodyIs(8))}},
    {2, Always, ".Невид", (A + P(1) - P(2)).StoredAs(20), {X, M.When(BodyBelow(8)).PointAgain()}},
    {3, Night, "P19-P20", A + P(19) - P(20), {Axis}},
    {3, Day, "P20-P19", A + P(20) - P(19), {Axis}},
    {4, Night, "P1-P3", A + P(1) - P(3), {M}},
    {5, Always, "P1-P6", A + P(1) - P(6), {V, M.When(BodyNot(9))}},
    {6, Day, "-P1+P8", A - P(1) + P(8), {I}},
    {7, Day, "-P1+P9", A - P(1) + P(9), {M}},
    {8, Night & BodyNot(8), "P1-P9", A + P(1) - P(9), {M}},
    {9, Night & Dir, "P1-P10", A + P(1) - P(10), {M}},
    {10, Night, "P2-P4", A + P(2) - P(4), {M, I.When(SaturnIsPor)}},
    {11, Night, "P2-P5", A + P(2) - P(5), {X}},
    {12, Night & BodyBelow(7), "P2-P6", A + P(2) - P(6), {M}},
    {13, Day, "ЖБрВВ", A - P(2) + P(5), {M}},
    {14, Night, "P2-P7", A + P(2) - P(7), {M.WithOrbLimit(1.5)}},
    {15, Day, "-P2+P7", A - P(2) + P(7), {I}},
    {16, Day, "-P2+P9", A - P(2) + P(9), {I, M.When(RaraIsDob)}},
    {17, Night, "P2-P8", A + P(2) - P(8), {M}},
    {18, Night, "P2-P9", A + P(2) - P(9), {M}},
    {19, Dir, "P2-P10", A + P(2) - P(10), {I}},
    {20, Night & BodyNot(8) & Dir, "P3-P4", A + P(3) - P(4), {M}},
    {21, Day, "-P3+P4", A - P(3) + P(4), {I}},
    {22, Day, "-P3+P7", A - P(3) + P(7), {I, V}},
    {23, Night & BodyNot(8) & Dir, "P3-P5", A + P(3) - P(5), {M, C.When(BodyBelow(9) & BodyNot(3))}},
    {24, Night, "P3-P6", A + P(3) - P(6), {V, M.WithOrbLimit(1.5)}},
    {25, Day, "-P3+P6", A - P(3) + P(6), {I, V}},
    {26, Night, "P3-P8", A + P(3) - P(8), {V, X, M.When(BodyIs(2))}},
    {27, Day & Dir, "-P3+P8", A - P(3) + P(8), {V, I}},
    {28, Day & Dir, "-P3+P9", A - P(3) + P(9), {I}},
    {29, Night, "P4-P5", A + P(4) - P(5), {V, M.When(BodyNot(9)), X.When(BodyIs(8))}},
    {30, Night, "P4-P7", A + P(4) - P(7), {M, X}},
    {31, Day & BodyNot(8), "-P4+P6", A - P(4) + P(6), {C}},
    {32, Always, "Жр Cвадьбы", A - P(4) + P(7), {M, X}},
    {33, Always, "Cвидания", A + P(4) - P(8), {M}},
    {34, Day, "-P4+P8", A - P(4) + P(8), {I}},
    {35, Day, "-P5+P6", A - P(5) + P(6), {I}},
    {36, Night & Dir, "P5-P6", A + P(5) - P(6), {I}},
    {37, Night & BodyBelow(9), "P5-P7", A + P(5) - P(7), {M.When(Dir), I}},
    {38, Night & BodyBelow(9) & Dir, "P5-P8", A + P(5) - P(8), {M}},
    {39, Night, "P5-P9", A + P(5) - P(9), {M}},
    {40, Day, "UR-MARS", A - P(5) + P(8), {I}},
    {41, Day, "-P5+P10", A - P(5) + P(10), {M}},
    {42, Night & Dir, "P5-P10", A + P(5) - P(10), {C}},
    {43, Night & BodyBelow(9), "P6-P7", A + P(6) - P(7), {M, I}},
    {44, Day, "-P6+P7", A - P(6) + P(7), {I, X}},
    {45, Night, "P6-P10", A + P(6) - P(10), {I, M}},
    {46, Night, "P9-P10", A + P(9) - P(10), {I, M.When(BodyNot(9))}},
    {47, Day, "P9-P7", A - P(7) + P(9), {I}},
    {48, Night, "P8-P10", A + P(8) - P(10), {M}},
    RuleRow::RulerStep(Ruler::R5),
    {49, Sex1 & Night & BodyBelow(9), "N:Жбр", A + P(2) - P(R5), {M}},
    {50, Sex1 & Day, "СвадьбыD", C7 + A - P(4), {M}},
    {51, Sex2 & BodyNot(9), ".Секса", A + P(5) - P(R5), {M}},
    {52, Sex2 & BodyNot(9), "Жл-ов", A + P(R5) - P(5), {M}},
    {53, Sex2 & BodyNot(9) & BodyNot(8) & BodyNot(3) & Dir, "Ждетей", A + P(R5) - P(2), {M, C}},
    {54, Sex1 & Night & BodyBelow(7), "ЖБрMn", A + P(2) - P(R5), {M}},
    {55, Sex2 & Day & BodyNot(8), "Ждет", A + P(R5) - P(2), {C}},
    {56, Night & BodyNot(3), "ЖдN", A - P(R5) + P(2), {C}},
    {57, Sex1 & Night & Dir, "ЖлюбвиN", A + P(R5) - P(4), {M}},
    {58, SexNot1, "Вен-A5", A + P(4) - P(R5), {M}},
    {59, Sex2 & Day & BodyNot(8), "DЖрБрЖ", A + P(R5) - P(2), {M}},
    // Inside the female gate of its neighbours, a rule for a man born by day: it
    // can never apply and is kept where it stands.
    {0, Sex2 & Sex1 & Day, "ЖрдD", A + P(R5) - P(5), {C}},
    {60, Sex2 & Night & BodyNot(3) & BodyNot(8), "ЖрдN", A - P(R5) + P(6), {C}},
    {61, Day & BodyNot(9) & Dir, "ЖIребд", P(R5) + C5 - P(1), {C}},
    {62, Night, "IREBN", P(R5) - C5 + P(1), {C}},
    RuleRow::RulerStep(Ruler::G),
    {63, Dir & BodyNot(8) & BodyNot(3), "Ireb", (C5 + P(G) + P(R5)).Less360Once(), {C.WithOrbLimit(kChildOrbLimit)}},
    RuleRow::RulerStep(Ruler::R9),
    {64, Day, "Жп", A + P(R9) - P(5), {V}},
    {65, Always, "!путеш", P(R9) + C9 - P(6), {V.WithOrbLimit(2)}},
    {66, Night, "N:Ю", A + P(6) - P(R9), {V}},
    {67, Sex2 & Day, "ЖбрД", A + P(1) - P(R7), {M}},
    {68, Sex2 & Day, "DA7-Л", A + P(R7) - P(2), {M}},
    {69, Sex2 & Night, "N:Сол-A7", A + P(1) - P(R7), {M}},
    {70, Sex1 & Night, "ЖбрI", A + P(R7) - P(1), {M}},
    {71, Sex2 & Day, "DЖрбр2", A + P(1) - P(R7), {M}},
    RuleRow::RulerStep(Ruler::R8),
    {72, Day, "ЖРОПЕРАЦ", A + P(R8) - P(8), {I}},
    {72, Night, "ЖОПЕРАЦ", A - P(R8) + P(8), {I}},
};
// clang-format on

constexpr int kFortuneSpiritNightRow = 2;
constexpr int kFortuneSpiritDayRow = 3;
static_assert(kRules[kFortuneSpiritNightRow].rule == 3 && kRules[kFortuneSpiritNightRow].gate.time == BirthTime::Night);
static_assert(kRules[kFortuneSpiritDayRow].rule == 3 && kRules[kFortuneSpiritDayRow].gate.time == BirthTime::Day);

// The body that Int(degree) modulo 14 names.
// clang-format off
constexpr int kDegreeRulers[14] = {
    kMars,  kSun, kVenus,   kMercury, kRara, kSaturn,     kJupiter,  // 0 .. 6
    kPluto, kSun, kNeptune, kUranus,  kRara, kProserpina, kChiron,   // 7 .. 13
};
// clang-format on

}  // namespace

std::span<const RuleRow> ScoringRules() { return kRules; }
const RuleRow& FortuneSpiritNightRow() { return kRules[kFortuneSpiritNightRow]; }
const RuleRow& FortuneSpiritDayRow() { return kRules[kFortuneSpiritDayRow]; }

int DegreeModulo14(double cusp) {
  if (!std::isfinite(cusp)) return 0;
  const int degree = static_cast<int>(std::fmod(std::floor(cusp), 14.0));
  return degree < 0 ? degree + 14 : degree;
}

int DegreeRuler(int degree_modulo_14) {
  return degree_modulo_14 >= 0 && degree_modulo_14 < 14 ? kDegreeRulers[degree_modulo_14] : 0;
}

}  // namespace zorvic::scoring

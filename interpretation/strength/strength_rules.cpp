#include "interpretation/strength/strength_rules.h"

#include <cmath>

#include "core/chart/house_lookup.h"
#include "core/state/body_numbers.h"
#include "core/state/longitude_circle.h"
#include "core/state/sign_of_longitude.h"
#include "core/state/whole_code.h"
#include "interpretation/strength/strength_texts.h"
#include "interpretation/structure/structure_scores.h"

namespace zorvic::strength {

namespace {

using namespace rule_notation;
using namespace strength_texts;
using structure::A;
using structure::C;
using structure::Dob;
using structure::Fav;
using structure::K;
using structure::Por;
using structure::Unfav;

// A body of the working values: 0 is no body, and its scores read 0.
int Among(const Cell& body) { return static_cast<int>(body.Number()); }
double A0(const ChartState& s, int body) { return body >= 1 ? A(s, body) : 0; }
double K0(const ChartState& s, int body) { return body >= 1 ? K(s, body) : 0; }
double C0(const ChartState& s, int body) { return body >= 1 ? C(s, body) : 0; }
int Dom12(const ChartState& s) { return Among(s.DominantAmong12); }
int Alc12(const ChartState& s) { return Among(s.AlcocodenAmong12); }
int Ana12(const ChartState& s) { return Among(s.AnaretaAmong12); }
bool OneOf(int body, std::initializer_list<int> bodies) {
  for (int b : bodies)
    if (b == body) return true;
  return false;
}

double Opp(const ChartState& s) { return s.OppositionCount.Number(); }
double Trine(const ChartState& s) { return s.TrineCount.Number(); }
double Square(const ChartState& s) { return s.SquareCount.Number(); }
double Sext(const ChartState& s) { return s.SextileCount.Number(); }
double Semisext(const ChartState& s) { return s.SemisextileCount.Number(); }
double Conj(const ChartState& s) { return s.ConjunctionCount.Number(); }
double Harmonious(const ChartState& s) { return s.ChartHarmoniousTotal.Number(); }
double Tense(const ChartState& s) { return s.ChartTenseTotal.Number(); }
// The count tops each of the others.
bool Tops(double count, std::initializer_list<double> others) {
  for (double o : others)
    if (!(count > o)) return false;
  return true;
}

// clang-format off
constexpr RuleRow kFirstBlock[] = {
    {1, Ru, [](const ChartState& s) {
       const double venus = s.BodyLongitude[kVenus].Number();
       return venus > 190 && venus < 191 && HouseHolds(s.HouseCusp, 4, LongitudeInCircle(venus));
     }, Doc11, kFirstBlock1},
    {2, Ru & After(1), [](const ChartState& s) { return Por(s, kJupiter); }, Doc1, kFirstBlock2},
    {3, Ru & After(1), [](const ChartState& s) { return A(s, kRara) > 99 && K(s, kVenus) > 2; }, Doc1, kFirstBlock3},
    {4, Ru, [](const ChartState& s) { return Dom12(s) != 0 && Dom12(s) == Ana12(s); }, Doc3, kFirstBlock4},
    {5, Ru, [](const ChartState& s) {
       return OneOf(Ana12(s), {kVenus, kJupiter, kSaturn, kNeptune}) && Por(s, Dom12(s)) &&
              A0(s, Dom12(s)) > A0(s, Alc12(s));
     }, Doc8, kFirstBlock5},
    {6, Ru, [](const ChartState& s) {
       return Dob(s, kPluto) && Fav(s, kMars) > 8 && Fav(s, kMercury) > 7 && Dob(s, kJupiter) && Dob(s, kRara) &&
              A0(s, Alc12(s)) > A0(s, Ana12(s)) && Dob(s, kVenus);
     }, Doc1, kFirstBlock6},
    {7, Ru, [](const ChartState& s) {
       return s.KarmicTotal12.Number() > 9 && A(s, kMars) > 80 && K(s, kPluto) > 5;
     }, Doc1, kFirstBlock7},
    {8, Ru, [](const ChartState& s) {
       return A(s, kJupiter) > A(s, kVenus) && Dob(s, kVenus) && C0(s, Ana12(s)) > C0(s, Alc12(s)) &&
              K0(s, Ana12(s)) > K0(s, Alc12(s)) && Dob(s, Dom12(s)) && A0(s, Ana12(s)) > A0(s, Alc12(s));
     }, Doc1, kFirstBlock8},
    {9, Ru, [](const ChartState& s) {
       return K(s, kLilith) > K(s, kSelena) && K0(s, Among(s.AnaretaBody)) < 0 && s.KarmicTotal12.Number() < 0 &&
              (s.ZoneTally1.Number() >= 3 || s.ZoneTally2.Number() >= 3 || s.ZoneTally3.Number() >= 3);
     }, Doc12, kFirstBlock9},
};
// clang-format on
static_assert(RulesInOrder(kFirstBlock));

// Rules 6..9 are tested only when the Sun is kind, rules 18 and 19 only
// when Mars is above 65.
bool SunKind(const ChartState& s) { return Dob(s, kSun); }

// clang-format off
constexpr RuleRow kSecondBlock[] = {
    {1, Ru, [](const ChartState& s) {
       return Harmonious(s) > Tense(s) && Tops(Conj(s), {Opp(s), Trine(s), Square(s), Sext(s), Semisext(s)});
     }, Doc1, kSecondBlock1},
    {2, Ru, [](const ChartState& s) {
       return Dob(s, kMars) && A(s, kJupiter) > A(s, kSaturn) && Opp(s) + Square(s) < Trine(s) + Sext(s) &&
              Tops(Sext(s), {Opp(s), Trine(s), Square(s), Conj(s), Semisext(s)});
     }, Doc3, kSecondBlock2},
    {3, Ru, [](const ChartState& s) {
       return K(s, kSun) < -5 && s.ElementTallyEarth.Number() > s.ElementTallyFire.Number() && A(s, kJupiter) > 80 &&
              Opp(s) + Square(s) > Trine(s) + Sext(s) && Tops(Square(s), {Opp(s), Trine(s), Sext(s), Conj(s), Semisext(s)});
     }, Doc10, kSecondBlock3},
    {4, Ru, [](const ChartState& s) {
       return Dob(s, kMars) && A(s, kNeptune) > 65 && Opp(s) + Square(s) < Trine(s) + Sext(s) &&
              Tops(Trine(s), {Opp(s), Square(s), Semisext(s)});
     }, Doc5, kSecondBlock4},
    {5, Ru, [](const ChartState& s) {
       return Opp(s) + Square(s) > Trine(s) + Sext(s) && Tops(Opp(s), {Trine(s), Square(s), Sext(s), Conj(s), Semisext(s)}) &&
              C(s, kJupiter) > 45;
     }, Doc1, kSecondBlock5},
    {6, Ru, [](const ChartState& s) {
       return SunKind(s) && A(s, kChiron) < 9 && Por(s, kJupiter) && A(s, kJupiter) > A(s, kSaturn) &&
              C(s, kChiron) < 0 && K(s, kChiron) < -3;
     }, Doc9, kSecondBlock6},
    {7, Ru, [](const ChartState& s) {
       return SunKind(s) && Harmonious(s) > Tense(s) && Dob(s, kSun) && Dob(s, kSelena) && Dob(s, kChiron) &&
              K(s, kSelena) > K(s, kLilith) && K(s, kChiron) > 3;
     }, Doc9, kSecondBlock7},
    {8, Ru, [](const ChartState& s) {
       return SunKind(s) && Unfav(s, kSaturn) > 19 && Tense(s) > Harmonious(s) && Unfav(s, kPluto) > 9 &&
              Unfav(s, kLilith) > 19 && s.DominantBody.Number() == s.AnaretaBody.Number();
     }, Doc12, kSecondBlock8},
    {9, Ru, [](const ChartState& s) {
       return SunKind(s) && s.AnaretaBody.Number() == s.DominantBody.Number() && Unfav(s, kSaturn) > 18 &&
              Unfav(s, kPluto) > 13 && Unfav(s, kNeptune) > 7 && Unfav(s, kJupiter) > 13;
     }, Doc12, kSecondBlock9},
    {10, RuFull, [](const ChartState& s) {
       return Unfav(s, s.WorkLord) > 9 && Por(s, kSaturn) && Por(s, kNeptune) && Por(s, kVenus) &&
              A(s, kMercury) > A(s, kJupiter) && K(s, kMercury) > K(s, kJupiter) && A(s, kSun) > A(s, kJupiter) &&
              Por(s, kMars) && Dob(s, kMercury) && Por(s, kSun);
     }, Doc5, kSecondBlock10},
    {11, Ru, [](const ChartState& s) {
       return A(s, kSun) > 80 && A(s, kMars) > A(s, kVenus) && C(s, kMars) > C(s, kRara) && C(s, kMars) > C(s, kSaturn) &&
              A(s, kMars) > 70 && Por(s, kMars) && Unfav(s, kPluto) > 18;
     }, Doc10, kSecondBlock11},
    {12, Ru & After(11), [](const ChartState& s) {
       return Unfav(s, kMars) > 18 && A(s, kRara) > A(s, kNeptune) && Unfav(s, kPluto) > 13 &&
              std::abs(C(s, kMars)) > C(s, kSaturn);
     }, Doc1, kSecondBlock12},
    {13, Ru, [](const ChartState& s) {
       return C(s, kVenus) > 40 && K(s, kVenus) > K(s, kJupiter) && A(s, kMars) > 75;
     }, Doc8, kSecondBlock13},
    {14, Ru, [](const ChartState& s) {
       return Dob(s, kPluto) && Dob(s, kJupiter) && A(s, kJupiter) > 70 && A(s, kVenus) > 65 && Dob(s, kVenus);
     }, Doc10, kSecondBlock14},
    {15, Ru & After(14), [](const ChartState& s) {
       return s.ElementTallyEarth.Number() > s.ElementTallyFire.Number() && A(s, kJupiter) > 80 &&
              s.ElementTallyEarth.Number() > s.ElementTallyWater.Number();
     }, Doc10, kSecondBlock15},
    {16, RuFull, [](const ChartState& s) {
       return Unfav(s, kLilith) > 9 && K(s, kLilith) > K(s, kSelena) && A(s, kMars) > A(s, kVenus) && C(s, kMars) < -3 &&
              K(s, kVenus) < -4 && A(s, kLilith) > A(s, kSelena) && Por(s, kJupiter) && Por(s, kMercury) &&
              Unfav(s, kPluto) > 13 && Unfav(s, kMars) > 13;
     }, Doc1, kSecondBlock16},
    {17, Ru, [](const ChartState& s) {
       return Por(s, kMars) && A(s, kMars) < 50 && Por(s, kJupiter) && A(s, kNeptune) > A(s, kMars);
     }, Doc10, kSecondBlock17},
    {18, Ru, [](const ChartState& s) {
       return A(s, kMars) > 65 && K(s, kSelena) > 9 && !(s.PagMarker[kJupiter] == "PAG") && Fav(s, kJupiter) > 9 &&
              Dob(s, kMars) && K(s, kMars) > 3 && C(s, kJupiter) > 20;
     }, Doc1, kSecondBlock18},
    {19, Ru & After(18), [](const ChartState& s) {
       return Fav(s, kMars) > 19 && Unfav(s, kMars) > 13 && K(s, kMars) > 6 && Por(s, kPluto);
     }, Doc10, kSecondBlock19},
    {20, RuFull, [](const ChartState& s) {
       return s.PagMarker[kJupiter] == "PAG" && A(s, kLilith) > A(s, kSelena) && Por(s, kVenus) && Por(s, kSun) &&
              Unfav(s, kMars) > 6 && Por(s, kNeptune) && K(s, kJupiter) < 0;
     }, Doc9, kSecondBlock20},
    {21, RuFull & After(20), [](const ChartState& s) { return Unfav(s, kMars) > 13; }, Doc9, kSecondBlock21},
};
// clang-format on
static_assert(RulesInOrder(kSecondBlock));

constexpr std::initializer_list<int> kSolarRulers = {kSun, kMars, kJupiter, kPluto};
constexpr std::initializer_list<int> kLunarRulers = {kRara, kVenus, kNeptune, kProserpina};
constexpr std::initializer_list<int> kNeutralRulers = {kMercury, kUranus, kChiron};

// clang-format off
constexpr SectRule kDiurnalRules[] = {
    {Side::Any, kSolarRulers, +1},
    {Side::Above, kLunarRulers, -1},
    {Side::Below, kNeutralRulers, -1},
};
constexpr SectRule kNocturnalRules[] = {
    {Side::Any, kLunarRulers, +1},
    {Side::Above, kSolarRulers, -1},
    {Side::Any, kNeutralRulers, +1},
};
constexpr SectRule kNeutralRules[] = {
    {Side::Below, {kSun, kMars, kJupiter, kSaturn}, -1},
    {Side::Below, {kRara, kVenus, kNeptune}, -1},
    {Side::Any, kNeutralRulers, +1},
};
const SectAdjuster kSectAdjusters[] = {
    {"ScoreSectDiurnal", {kSun, kMars, kJupiter, kSaturn, kPluto}, kDiurnalRules},
    {"ScoreSectNocturnal", {kRara, kVenus, kNeptune, kProserpina}, kNocturnalRules},
    {"ScoreSectNeutral", {kMercury, kUranus, kChiron}, kNeutralRules},
};
// clang-format on

void RunSectAdjuster(ChartState& s, const SectAdjuster& adjuster) {
  const double longitude = s.BodyLongitude[s.LoopI].Number();
  for (const SectRule& rule : adjuster.rules) {
    if (!OneOf(s.LoopJ, rule.rulers) || !OnSide(s, rule.side, longitude)) continue;
    s.CosmicStatus[s.LoopI] = Cell(s.CosmicStatus[s.LoopI].Number() + rule.change);
  }
}

// clang-format off
constexpr Reception kReceptions[] = {
    {[](const ChartState& s, int sign) -> int { return s.ClassicalSignRuler[sign]; },
     [](const ChartState& s, int body) -> int { return s.BodyRuledSign[body]; }, +5},
    {[](const ChartState& s, int sign) -> int { return s.ClassicalSignRuler[sign]; },
     [](const ChartState& s, int body) { return WholeCode(s.BodyLinkedSign[body].Number()); }, +5},
    {[](const ChartState& s, int sign) -> int { return s.NightSignRuler[sign]; },
     [](const ChartState& s, int body) -> int { return s.BodyRuledSign[body]; }, +5},
    {[](const ChartState& s, int sign) -> int { return s.NightSignRuler[sign]; },
     [](const ChartState& s, int body) { return WholeCode(s.BodyLinkedSign[body].Number()); }, +5},
    {[](const ChartState& s, int sign) { return static_cast<int>(s.ModeFlags[sign].Number()); },
     [](const ChartState& s, int body) -> int { return s.BodyExaltationSign[body]; }, +5},
    {[](const ChartState& s, int sign) -> int { return s.SignDetriment[sign]; },
     [](const ChartState& s, int body) -> int { return s.BodyDetrimentSign[body]; }, -5},
    {[](const ChartState& s, int sign) -> int { return s.SignBodyList[sign]; },
     [](const ChartState& s, int body) -> int { return s.BodyDetrimentSign[body]; }, -5},
    {[](const ChartState& s, int sign) -> int { return s.SignFall[sign]; },
     [](const ChartState& s, int body) -> int { return s.BodyFallSign[body]; }, -5},
};
// clang-format on

}  // namespace

std::span<const RuleRow> FirstBlockRules() { return kFirstBlock; }
std::span<const RuleRow> SecondBlockRules() { return kSecondBlock; }

bool OnSide(const ChartState& s, Side side, double longitude) {
  if (side == Side::Any) return true;
  const double asc = s.HouseCusp[1], desc = s.HouseCusp[7];
  const double from = side == Side::Above ? desc : asc, to = side == Side::Above ? asc : desc;
  // Forward from the first cusp: the body lies strictly before the second.
  const double body = LongitudeInCircle(longitude - from), end = LongitudeInCircle(to - from);
  return body > 0 && body < end;
}

std::span<const SectAdjuster> SectAdjusters() { return kSectAdjusters; }
void ScoreSectDiurnal(ChartState& s) { RunSectAdjuster(s, kSectAdjusters[0]); }
void ScoreSectNocturnal(ChartState& s) { RunSectAdjuster(s, kSectAdjusters[1]); }
void ScoreSectNeutral(ChartState& s) { RunSectAdjuster(s, kSectAdjusters[2]); }
void ScoreSectByGroup(ChartState& s) {
  if (OneOf(s.LoopI, kSectAdjusters[0].bodies)) ScoreSectDiurnal(s);
  if (OneOf(s.LoopI, kSectAdjusters[1].bodies)) ScoreSectNocturnal(s);
  if (OneOf(s.LoopI, kSectAdjusters[2].bodies)) ScoreSectNeutral(s);
}

std::span<const Reception> Receptions() { return kReceptions; }

}  // namespace zorvic::strength

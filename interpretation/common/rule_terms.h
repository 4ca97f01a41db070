#pragma once
// The terms of a rule's test as data, so that a table reads like the rule it
// states and can be printed back: a score, tally or mark of the chart against
// a constant or another one. Every comparison is of reals and strict unless it
// says otherwise; a value never set counts as 0, a mark never set as empty
// text, and an element outside its array reads as never set.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/state/body_numbers.h"
#include "core/state/chart_state.h"

namespace zorvic {

// A body by its index 1..17, the ruling body (SignRuler) of the sign on a
// house cusp, or the anareta.
struct BodyRef {
  int8_t body = 0;
  int8_t ruled_cusp = 0;  // 5: the ruler of cusp 5's sign, whatever body says
  bool anareta = false;   // the body AnaretaBody names, whatever body says
};

// The body the reference names in this chart: the cusp's sign by
// SignOfLongitude, its ruler by SignRuler.
int BodyOf(BodyRef ref, const ChartState& state);

enum class Source : uint8_t {
  None,
  Constant,
  BodyConstant,  // a body, for AnaretaBody = Saturn
  SignConstant,  // a sign, for SignNumber(Venus) = Libra
  AfeticStatus,
  KarmicStatus,
  CosmicStatus,
  FavAspectTotal,
  UnfavAspectTotal,
  FavCommonAspects,
  UnfavCommonAspects,
  FavPhenomenalAspects,
  UnfavPhenomenalAspects,
  SignOccupancy,  // of a sign
  SignNumber,     // of a body's longitude
  ElementTallyFire,
  ElementTallyEarth,
  ElementTallyAir,
  ElementTallyWater,
  CrossTallyCardinal,
  CrossTallyFixed,
  CrossTallyMutable,
  ZoneTally1,
  ZoneTally2,
  ZoneTally3,
  AnaretaBody,
  AlcocodenBody,
  DominantBody,
  FavCommonSum,    // FavCommonAspects summed over bodies 1..16, as a real
  UnfavCommonSum,  // UnfavCommonAspects likewise
  AspectCountMa,
  ChartHarmoniousTotal,
  ChartTenseTotal,
};

struct Quantity {
  Source source = Source::None;
  BodyRef body{};
  double constant = 0;  // the constant, body or sign
  bool abs = false;

  constexpr Quantity() = default;
  constexpr Quantity(Source s, BodyRef b = {}) : source(s), body(b) {}
  constexpr Quantity(double n) : source(Source::Constant), constant(n) {}
  constexpr Quantity(BodyRef b) : source(Source::BodyConstant), constant(b.body) {}
  constexpr Quantity(Sign s) : source(Source::SignConstant), constant(static_cast<int>(s)) {}
};

enum class Compare : uint8_t { Greater, Less, Equal, GreaterOrEqual, NotEqual };
enum class MarkKind : uint8_t { None, KindnessMark, PagMarker };

struct Term {
  enum class Kind : uint8_t { Numbers, Mark, InHouse } kind = Kind::Numbers;
  Quantity left;
  Quantity plus;  // added to left when set
  Compare op = Compare::Greater;
  Quantity right;
  MarkKind mark = MarkKind::None;  // Mark: mark(left.body) op text
  std::string_view text;
  int8_t house = 0;  // InHouse: BodyLongitude(left.body) in this house
};

// The quantity's value in the chart (an index outside a table reads 0).
double QuantityValue(const Quantity& q, const ChartState& state);

// Whether every term holds in the chart.
bool TermsHold(std::span<const Term> terms, const ChartState& state);
bool TermHolds(const Term& term, const ChartState& state);

// The term as a rule table states it: "Abs(KarmicStatus(Mars)) > KarmicStatus(Venus)".
std::string TermText(const Term& term);
// The terms joined by " and ".
std::string TermsText(std::span<const Term> terms);

// The words a table file writes its terms in, with `using namespace rule_terms;`.
namespace rule_terms {

inline constexpr BodyRef Sun{kSun}, Rara{kRara}, Mercury{kMercury}, Venus{kVenus}, Mars{kMars}, Jupiter{kJupiter},
    Saturn{kSaturn}, Uranus{kUranus}, Neptune{kNeptune}, Pluto{kPluto}, Chiron{kChiron}, Rahu{kRahu}, Ketu{kKetu},
    Selena{kSelena}, Lilith{kLilith}, Proserpina{kProserpina};
inline constexpr BodyRef Cusp5Ruler{0, 5}, Cusp6Ruler{0, 6}, Cusp7Ruler{0, 7};
inline constexpr BodyRef Cusp4Ruler{0, 4};
inline constexpr BodyRef Anareta{0, 0, true};
inline constexpr Sign Aries = kAries, Taurus = kTaurus, Gemini = kGemini, Cancer = kCancer, Leo = kLeo, Virgo = kVirgo,
                      Libra = kLibra, Scorpio = kScorpio, Sagittarius = kSagittarius, Capricorn = kCapricorn,
                      Aquarius = kAquarius, Pisces = kPisces;

constexpr Quantity AfeticStatus(BodyRef b) { return {Source::AfeticStatus, b}; }
constexpr Quantity KarmicStatus(BodyRef b) { return {Source::KarmicStatus, b}; }
constexpr Quantity CosmicStatus(BodyRef b) { return {Source::CosmicStatus, b}; }
constexpr Quantity FavAspectTotal(BodyRef b) { return {Source::FavAspectTotal, b}; }
constexpr Quantity UnfavAspectTotal(BodyRef b) { return {Source::UnfavAspectTotal, b}; }
constexpr Quantity FavCommonAspects(BodyRef b) { return {Source::FavCommonAspects, b}; }
constexpr Quantity UnfavCommonAspects(BodyRef b) { return {Source::UnfavCommonAspects, b}; }
constexpr Quantity FavPhenomenalAspects(BodyRef b) { return {Source::FavPhenomenalAspects, b}; }
constexpr Quantity UnfavPhenomenalAspects(BodyRef b) { return {Source::UnfavPhenomenalAspects, b}; }
constexpr Quantity SignOccupancy(Sign s) { return {Source::SignOccupancy, BodyRef{static_cast<int8_t>(s)}}; }
constexpr Quantity SignNumber(BodyRef b) { return {Source::SignNumber, b}; }
constexpr Quantity AspectCountMa(BodyRef b) { return {Source::AspectCountMa, b}; }
inline constexpr Quantity ElementTallyFire{Source::ElementTallyFire}, ElementTallyEarth{Source::ElementTallyEarth},
    ElementTallyAir{Source::ElementTallyAir}, ElementTallyWater{Source::ElementTallyWater},
    CrossTallyCardinal{Source::CrossTallyCardinal}, CrossTallyFixed{Source::CrossTallyFixed},
    CrossTallyMutable{Source::CrossTallyMutable}, ZoneTally1{Source::ZoneTally1}, ZoneTally2{Source::ZoneTally2},
    ZoneTally3{Source::ZoneTally3}, AnaretaBody{Source::AnaretaBody}, AlcocodenBody{Source::AlcocodenBody},
    DominantBody{Source::DominantBody}, FavCommonSum{Source::FavCommonSum}, UnfavCommonSum{Source::UnfavCommonSum};
inline constexpr Quantity ChartHarmoniousTotal{Source::ChartHarmoniousTotal}, ChartTenseTotal{Source::ChartTenseTotal};

constexpr Quantity Abs(Quantity q) {
  q.abs = true;
  return q;
}

struct QuantitySum {
  Quantity a, b;
};
constexpr QuantitySum operator+(Quantity a, Quantity b) { return {a, b}; }

constexpr Term Compared(Quantity a, Compare op, Quantity b, Quantity plus = {}) {
  Term t;
  t.left = a;
  t.plus = plus;
  t.op = op;
  t.right = b;
  return t;
}
constexpr Term operator>(Quantity a, Quantity b) { return Compared(a, Compare::Greater, b); }
constexpr Term operator<(Quantity a, Quantity b) { return Compared(a, Compare::Less, b); }
constexpr Term operator>=(Quantity a, Quantity b) { return Compared(a, Compare::GreaterOrEqual, b); }
constexpr Term operator==(Quantity a, Quantity b) { return Compared(a, Compare::Equal, b); }
constexpr Term operator<(QuantitySum s, Quantity b) { return Compared(s.a, Compare::Less, b, s.b); }
constexpr Term operator>(QuantitySum s, Quantity b) { return Compared(s.a, Compare::Greater, b, s.b); }

struct MarkRef {
  MarkKind kind;
  BodyRef body;
};
constexpr MarkRef KindnessMark(BodyRef b) { return {MarkKind::KindnessMark, b}; }
constexpr MarkRef PagMarker(BodyRef b) { return {MarkKind::PagMarker, b}; }
constexpr Term operator==(MarkRef m, std::string_view text) {
  Term t;
  t.kind = Term::Kind::Mark;
  t.left = Quantity(Source::None, m.body);
  t.op = Compare::Equal;
  t.mark = m.kind;
  t.text = text;
  return t;
}
constexpr Term operator!=(MarkRef m, std::string_view text) {
  Term t = m == text;
  t.op = Compare::NotEqual;
  return t;
}

// The body stands in the house by HouseHolds over HouseCusp: a cusp belongs
// to the house it starts, and a house across 0 Aries wraps there.
constexpr Term InHouse(BodyRef b, int house) {
  Term t;
  t.kind = Term::Kind::InHouse;
  t.left = Quantity(Source::None, b);
  t.house = static_cast<int8_t>(house);
  return t;
}

}  // namespace rule_terms
}  // namespace zorvic

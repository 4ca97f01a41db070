#include "interpretation/common/rule_terms.h"

#include <cmath>
#include <cstdio>

#include "core/chart/house_lookup.h"

namespace zorvic {
namespace {

constexpr const char* kBodyNames[] = {"",        "Sun",    "Rara",   "Mercury", "Venus",     "Mars",
                                      "Jupiter", "Saturn", "Uranus", "Neptune", "Pluto",     "Chiron",
                                      "Rahu",    "Ketu",   "Selena", "Lilith",  "Proserpina"};
constexpr const char* kSignNames[] = {"",      "Aries",   "Taurus",      "Gemini",    "Cancer",   "Leo",   "Virgo",
                                      "Libra", "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces"};

std::string NumberText(double n) {
  char text[32];
  std::snprintf(text, sizeof text, "%.15g", n);
  return text;
}

std::string BodyText(BodyRef ref) {
  if (ref.anareta) return "AnaretaBody";
  if (ref.ruled_cusp) return "Cusp" + std::to_string(ref.ruled_cusp) + "Ruler";
  return ref.body >= 1 && ref.body <= 16 ? kBodyNames[ref.body] : "body " + std::to_string(ref.body);
}

double Read(const Quantity& q, const ChartState& s) {
  const int b = BodyOf(q.body, s);
  double v = 0;
  switch (q.source) {
    case Source::None: v = 0; break;
    case Source::Constant:
    case Source::BodyConstant:
    case Source::SignConstant: v = q.constant; break;
    case Source::AfeticStatus: v = s.AfeticStatus[b].Number(); break;
    case Source::KarmicStatus: v = s.KarmicStatus[b].Number(); break;
    case Source::CosmicStatus: v = s.CosmicStatus[b].Number(); break;
    case Source::FavAspectTotal: v = s.FavAspectTotal[b].Number(); break;
    case Source::UnfavAspectTotal: v = s.UnfavAspectTotal[b].Number(); break;
    case Source::FavCommonAspects: v = s.FavCommonAspects[b].Number(); break;
    case Source::UnfavCommonAspects: v = s.UnfavCommonAspects[b].Number(); break;
    case Source::FavPhenomenalAspects: v = s.FavPhenomenalAspects[b].Number(); break;
    case Source::UnfavPhenomenalAspects: v = s.UnfavPhenomenalAspects[b].Number(); break;
    case Source::SignOccupancy: v = s.SignOccupancy[q.body.body].Number(); break;
    case Source::SignNumber: v = SignOfLongitude(s.BodyLongitude[b].Number()); break;
    case Source::ElementTallyFire: v = s.ElementTallyFire.Number(); break;
    case Source::ElementTallyEarth: v = s.ElementTallyEarth.Number(); break;
    case Source::ElementTallyAir: v = s.ElementTallyAir.Number(); break;
    case Source::ElementTallyWater: v = s.ElementTallyWater.Number(); break;
    case Source::CrossTallyCardinal: v = s.CrossTallyCardinal.Number(); break;
    case Source::CrossTallyFixed: v = s.CrossTallyFixed.Number(); break;
    case Source::CrossTallyMutable: v = s.CrossTallyMutable.Number(); break;
    case Source::ZoneTally1: v = s.ZoneTally1.Number(); break;
    case Source::ZoneTally2: v = s.ZoneTally2.Number(); break;
    case Source::ZoneTally3: v = s.ZoneTally3.Number(); break;
    case Source::AnaretaBody: v = s.AnaretaBody.Number(); break;
    case Source::AlcocodenBody: v = s.AlcocodenBody.Number(); break;
    case Source::DominantBody: v = s.DominantBody.Number(); break;
    case Source::FavCommonSum:
      for (int body = 1; body <= 16; ++body) v += s.FavCommonAspects[body].Number();
      break;
    case Source::UnfavCommonSum:
      for (int body = 1; body <= 16; ++body) v += s.UnfavCommonAspects[body].Number();
      break;
    case Source::AspectCountMa: v = s.AspectCountMa[b].Number(); break;
    case Source::ChartHarmoniousTotal: v = s.ChartHarmoniousTotal.Number(); break;
    case Source::ChartTenseTotal: v = s.ChartTenseTotal.Number(); break;
  }
  return q.abs ? std::fabs(v) : v;
}

std::string QuantityText(const Quantity& q) {
  std::string text;
  switch (q.source) {
    case Source::None: break;
    case Source::Constant: text = NumberText(q.constant); break;
    case Source::BodyConstant: text = BodyText({static_cast<int8_t>(q.constant)}); break;
    case Source::SignConstant: text = kSignNames[static_cast<int>(q.constant)]; break;
    case Source::AfeticStatus: text = "AfeticStatus(" + BodyText(q.body) + ")"; break;
    case Source::KarmicStatus: text = "KarmicStatus(" + BodyText(q.body) + ")"; break;
    case Source::CosmicStatus: text = "CosmicStatus(" + BodyText(q.body) + ")"; break;
    case Source::FavAspectTotal: text = "FavAspectTotal(" + BodyText(q.body) + ")"; break;
    case Source::UnfavAspectTotal: text = "UnfavAspectTotal(" + BodyText(q.body) + ")"; break;
    case Source::FavCommonAspects: text = "FavCommonAspects(" + BodyText(q.body) + ")"; break;
    case Source::UnfavCommonAspects: text = "UnfavCommonAspects(" + BodyText(q.body) + ")"; break;
    case Source::FavPhenomenalAspects: text = "FavPhenomenalAspects(" + BodyText(q.body) + ")"; break;
    case Source::UnfavPhenomenalAspects: text = "UnfavPhenomenalAspects(" + BodyText(q.body) + ")"; break;
    case Source::SignOccupancy: text = std::string("SignOccupancy(") + kSignNames[q.body.body] + ")"; break;
    case Source::SignNumber: text = "SignNumber(" + BodyText(q.body) + ")"; break;
    case Source::ElementTallyFire: text = "ElementTallyFire"; break;
    case Source::ElementTallyEarth: text = "ElementTallyEarth"; break;
    case Source::ElementTallyAir: text = "ElementTallyAir"; break;
    case Source::ElementTallyWater: text = "ElementTallyWater"; break;
    case Source::CrossTallyCardinal: text = "CrossTallyCardinal"; break;
    case Source::CrossTallyFixed: text = "CrossTallyFixed"; break;
    case Source::CrossTallyMutable: text = "CrossTallyMutable"; break;
    case Source::ZoneTally1: text = "ZoneTally1"; break;
    case Source::ZoneTally2: text = "ZoneTally2"; break;
    case Source::ZoneTally3: text = "ZoneTally3"; break;
    case Source::AnaretaBody: text = "AnaretaBody"; break;
    case Source::AlcocodenBody: text = "AlcocodenBody"; break;
    case Source::DominantBody: text = "DominantBody"; break;
    case Source::FavCommonSum: text = "FavCommonSum"; break;
    case Source::UnfavCommonSum: text = "UnfavCommonSum"; break;
    case Source::AspectCountMa: text = "AspectCountMa(" + BodyText(q.body) + ")"; break;
    case Source::ChartHarmoniousTotal: text = "ChartHarmoniousTotal"; break;
    case Source::ChartTenseTotal: text = "ChartTenseTotal"; break;
  }
  return q.abs ? "Abs(" + text + ")" : text;
}

bool Holds(double a, Compare op, double b) {
  switch (op) {
    case Compare::Greater: return a > b;
    case Compare::Less: return a < b;
    case Compare::Equal: return a == b;
    case Compare::GreaterOrEqual: return a >= b;
    case Compare::NotEqual: return a != b;
  }
  return false;
}

const char* OpText(Compare op) {
  switch (op) {
    case Compare::Greater: return " > ";
    case Compare::Less: return " < ";
    case Compare::Equal: return " = ";
    case Compare::GreaterOrEqual: return " >= ";
    case Compare::NotEqual: return " <> ";
  }
  return " ? ";
}

}  // namespace

double QuantityValue(const Quantity& q, const ChartState& state) { return Read(q, state); }

int BodyOf(BodyRef ref, const ChartState& state) {
  if (ref.anareta) {
    // A value that names no body of the tables names none.
    const double named = state.AnaretaBody.Number();
    return named >= 0 && named <= 20 ? static_cast<int>(named) : 0;
  }
  if (!ref.ruled_cusp) return ref.body;
  return state.SignRuler[SignOfLongitude(state.HouseCusp[ref.ruled_cusp])];
}

bool TermHolds(const Term& term, const ChartState& s) {
  switch (term.kind) {
    case Term::Kind::Numbers: {
      double left = Read(term.left, s);
      if (term.plus.source != Source::None) left += Read(term.plus, s);
      return Holds(left, term.op, Read(term.right, s));
    }
    case Term::Kind::Mark: {
      const int b = BodyOf(term.left.body, s);
      const std::string mark = term.mark == MarkKind::KindnessMark ? s.KindnessMark[b] : s.PagMarker[b].Text();
      const bool equal = mark == term.text;
      return term.op == Compare::NotEqual ? !equal : equal;
    }
    case Term::Kind::InHouse:
      return HouseHolds(s.HouseCusp, term.house, s.BodyLongitude[BodyOf(term.left.body, s)].Number());
  }
  return false;
}

bool TermsHold(std::span<const Term> terms, const ChartState& state) {
  for (const Term& term : terms)
    if (!TermHolds(term, state)) return false;
  return true;
}

std::string TermText(const Term& term) {
  switch (term.kind) {
    case Term::Kind::Numbers: {
      std::string left = QuantityText(term.left);
      if (term.plus.source != Source::None) left += " + " + QuantityText(term.plus);
      return left + OpText(term.op) + QuantityText(term.right);
    }
    case Term::Kind::Mark:
      return std::string(term.mark == MarkKind::KindnessMark ? "KindnessMark(" : "PagMarker(") +
             BodyText(term.left.body) + ")" + OpText(term.op) + "\"" + std::string(term.text) + "\"";
    case Term::Kind::InHouse:
      return "HouseHolds(HouseCusp, " + std::to_string(term.house) + ", BodyLongitude(" + BodyText(term.left.body) +
             "))";
  }
  return {};
}

std::string TermsText(std::span<const Term> terms) {
  std::string text;
  for (const Term& term : terms) text += (text.empty() ? "" : " and ") + TermText(term);
  return text;
}

}  // namespace zorvic

#include "interpretation/common/testing/satisfy_terms.h"

#include <cmath>
#include <string>

namespace zorvic::testing {
namespace {

// A state in which the terms hold: each failing term moves the one value it
// can set, until all hold.
Cell* Slot(ChartState& s, const Quantity& q) {
  const int b = BodyOf(q.body, s);
  switch (q.source) {
    case Source::AfeticStatus: return &s.AfeticStatus[b];
    case Source::KarmicStatus: return &s.KarmicStatus[b];
    case Source::CosmicStatus: return &s.CosmicStatus[b];
    case Source::FavAspectTotal: return &s.FavAspectTotal[b];
    case Source::UnfavAspectTotal: return &s.UnfavAspectTotal[b];
    case Source::FavCommonAspects: return &s.FavCommonAspects[b];
    case Source::UnfavCommonAspects: return &s.UnfavCommonAspects[b];
    case Source::FavPhenomenalAspects: return &s.FavPhenomenalAspects[b];
    case Source::UnfavPhenomenalAspects: return &s.UnfavPhenomenalAspects[b];
    case Source::SignOccupancy: return &s.SignOccupancy[q.body.body];
    case Source::ElementTallyFire: return &s.ElementTallyFire;
    case Source::ElementTallyEarth: return &s.ElementTallyEarth;
    case Source::ElementTallyAir: return &s.ElementTallyAir;
    case Source::ElementTallyWater: return &s.ElementTallyWater;
    case Source::CrossTallyCardinal: return &s.CrossTallyCardinal;
    case Source::CrossTallyFixed: return &s.CrossTallyFixed;
    case Source::CrossTallyMutable: return &s.CrossTallyMutable;
    case Source::ZoneTally1: return &s.ZoneTally1;
    case Source::ZoneTally2: return &s.ZoneTally2;
    case Source::ZoneTally3: return &s.ZoneTally3;
    case Source::AnaretaBody: return &s.AnaretaBody;
    case Source::AlcocodenBody: return &s.AlcocodenBody;
    case Source::DominantBody: return &s.DominantBody;
    // A sum moves through the Sun's term, the charts here holding no other.
    case Source::FavCommonSum: return &s.FavCommonAspects[1];
    case Source::UnfavCommonSum: return &s.UnfavCommonAspects[1];
    case Source::AspectCountMa: return &s.AspectCountMa[b];
    case Source::ChartHarmoniousTotal: return &s.ChartHarmoniousTotal;
    case Source::ChartTenseTotal: return &s.ChartTenseTotal;
    default: return nullptr;
  }
}

void Satisfy(const Term& t, ChartState& s) {
  if (TermHolds(t, s)) return;
  if (t.kind == Term::Kind::Mark) {
    s.KindnessMark[BodyOf(t.left.body, s)] = std::string(t.text);
    return;
  }
  if (t.kind == Term::Kind::InHouse) {
    s.HouseCusp[t.house] = 100;
    s.HouseCusp[t.house + 1] = 130;
    s.BodyLongitude[BodyOf(t.left.body, s)] = Cell(115.0);
    return;
  }
  if (t.left.source == Source::SignNumber) {
    s.BodyLongitude[BodyOf(t.left.body, s)] = Cell((t.right.constant - 1) * 30 + 15);
    return;
  }
  const auto value = [&](const Quantity& q) {
    Quantity plain = q;
    plain.abs = false;
    Cell* c = Slot(s, plain);
    return c ? c->Number() : q.constant;
  };
  const double step = t.op == Compare::Equal || t.op == Compare::GreaterOrEqual ? 0 : 1;
  if (Cell* left = Slot(s, t.left)) {
    double right = t.right.source == Source::Constant || t.right.source == Source::BodyConstant
                       ? t.right.constant
                       : (t.right.abs ? std::abs(value(t.right)) : value(t.right));
    if (Cell* plus = Slot(s, t.plus)) *plus = Cell(0.0);
    const double want = t.op == Compare::Less ? right - step : right + step;
    *left = Cell(t.left.abs && want < 0 ? -want : want);
    return;
  }
  if (Cell* right = Slot(s, t.right)) *right = Cell(value(t.left) - step);
}

void CollectTerms(std::span<const RuleRow> rows, const RuleRow& row, std::vector<Term>& terms) {
  if (row.gate.after.IsRule())
    for (const RuleRow& outer : rows)
      if (outer.number == row.gate.after) CollectTerms(rows, outer, terms);
  terms.insert(terms.end(), row.terms.begin(), row.terms.end());
}

}  // namespace

std::vector<Term> SatisfyRule(std::span<const RuleRow> rows, const RuleRow& row, ChartState& state) {
  std::vector<Term> terms;
  CollectTerms(rows, row, terms);
  for (int pass = 0; pass < 8; ++pass)
    for (const Term& t : terms) Satisfy(t, state);
  return terms;
}

}  // namespace zorvic::testing

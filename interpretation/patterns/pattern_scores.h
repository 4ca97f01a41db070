#pragma once
// The chart values the status driver and its pattern rules test, by body,
// as numbers (unset is 0) and marks (unset matches neither).

#include "core/state/chart_state.h"

namespace zorvic::patterns {

inline double A(const ChartState& s, int body) { return s.AfeticStatus[body].Number(); }
inline double K(const ChartState& s, int body) { return s.KarmicStatus[body].Number(); }
inline double C(const ChartState& s, int body) { return s.CosmicStatus[body].Number(); }
inline double Fav(const ChartState& s, int body) { return s.FavAspectTotal[body].Number(); }
inline double Unfav(const ChartState& s, int body) { return s.UnfavAspectTotal[body].Number(); }
inline double FavPh(const ChartState& s, int body) { return s.FavPhenomenalAspects[body].Number(); }
inline double UnfavPh(const ChartState& s, int body) { return s.UnfavPhenomenalAspects[body].Number(); }
inline bool Dob(const ChartState& s, int body) { return s.KindnessMark[body] == "DOB"; }
inline bool Por(const ChartState& s, int body) { return s.KindnessMark[body] == "POR"; }
inline double Cardinal(const ChartState& s) { return s.CrossTallyCardinal.Number(); }
inline double Fixed(const ChartState& s) { return s.CrossTallyFixed.Number(); }
inline double Mutable(const ChartState& s) { return s.CrossTallyMutable.Number(); }
inline int Anareta(const ChartState& s) { return static_cast<int>(s.AnaretaBody.Number()); }
// A once-only mark or a flag cell as a number.
inline double Flag(const Cell& flag) { return flag.Number(); }
inline void Raise(Cell& flag) { flag = Cell(int16_t{1}); }
inline void AddTo(Cell& cell, double change) { cell = Cell(cell.Number() + change); }

}  // namespace zorvic::patterns

#pragma once
// The reads of the sidereal rule tables: the chart's sign values, houses,
// lords, scores and marks by body, as short names a table row can state its
// test in. A value never set reads 0, a mark never set matches nothing.

#include "core/state/body_numbers.h"
#include "core/state/chart_state.h"

namespace zorvic::rule_reads {

using S = const ChartState&;

// The sign values the driver set for this chart, by body.
inline int Sign(S s, int body) {
  switch (body) {
    case kSun: return static_cast<int>(s.SunSiderealSign.Number());
    case kRara: return static_cast<int>(s.RaraSiderealSign.Number());
    case kMercury: return static_cast<int>(s.MercurySiderealSign.Number());
    case kVenus: return static_cast<int>(s.VenusSiderealSign.Number());
    case kMars: return static_cast<int>(s.MarsSiderealSign.Number());
    case kJupiter: return static_cast<int>(s.JupiterSiderealSign.Number());
    case kSaturn: return static_cast<int>(s.SaturnSiderealSign.Number());
    case kRahu: return static_cast<int>(s.RahuSiderealSign.Number());
    case kKetu: return static_cast<int>(s.KetuSiderealSign.Number());
    default: return 0;
  }
}
inline int HS(S s, int house) { return s.HouseSign[house]; }
inline int LS(S s, int house) { return s.HouseLordSign[house]; }
inline int Lord(S s, int house) { return s.HouseLord[house]; }
inline double Afetic(S s, int body) { return s.AfeticStatus[body].Number(); }
inline double Karmic(S s, int body) { return s.KarmicStatus[body].Number(); }
inline double Cosmic(S s, int body) { return s.CosmicStatus[body].Number(); }
inline double Fav(S s, int body) { return s.FavAspectTotal[body].Number(); }
inline double Unfav(S s, int body) { return s.UnfavAspectTotal[body].Number(); }
inline bool Dob(S s, int body) { return s.KindnessMark[body] == "DOB"; }
inline bool Por(S s, int body) { return s.KindnessMark[body] == "POR"; }
inline bool Pag(S s, int body) { return s.PagMarker[body] == "PAG"; }

}  // namespace zorvic::rule_reads

#pragma once
// The short reads the sidereal rule tables are written in: sign values,
// houses, lords, scores and marks of the chart by body.

#include <initializer_list>

#include "core/state/body_numbers.h"
#include "core/state/chart_state.h"
#include "core/state/sign_of_longitude.h"
#include "interpretation/sidereal/sidereal_chart.h"

namespace zorvic::sidereal_reads {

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
inline bool InAnyHouse(S s, int body, std::initializer_list<int> houses) {
  for (int h : houses)
    if (InHouse(s, body, h)) return true;
  return false;
}
inline bool BothIn(S s, int a, int b, int house) { return InHouse(s, a, house) && InHouse(s, b, house); }
// The sign of house k from its start degree.
inline int SignOfHouseStart(S s, int house) { return SignOfLongitude(s.HouseStart[house]); }
inline bool SignHolds(S s, int sign, std::initializer_list<int> bodies) {
  for (int body : bodies)
    if (Sign(s, body) == sign) return true;
  return false;
}

// The tallies of the rule chapters, raised by a block or a step row.
inline void RaiseCount1(ChartState& s) { ++s.SiderealCount1; }
inline void RaiseCount2(ChartState& s) { ++s.SiderealCount2; }
inline void RaiseWork3(ChartState& s) { ++s.SiderealWork3; }

}  // namespace zorvic::sidereal_reads

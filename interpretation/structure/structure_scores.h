#pragma once
// Small pieces the cosmogram driver and the structure rules share: the
// per-body scores as numbers, the body groups, longitudes and signs as the
// structure reads them, and the 1.5 ratio of its dominance tests.

#include <initializer_list>
#include <string_view>

#include "core/state/body_numbers.h"
#include "core/state/chart_state.h"

namespace zorvic::structure {

// The body groups of the elements and of the polarities.
inline constexpr std::initializer_list<int> kFireGroup = {kSun, kMars, kJupiter};
inline constexpr std::initializer_list<int> kWaterGroup = {kRara, kNeptune, kPluto};
inline constexpr std::initializer_list<int> kAirGroup = {kMercury, kUranus, kChiron};
inline constexpr std::initializer_list<int> kEarthGroup = {kVenus, kSaturn, kProserpina};
inline constexpr std::initializer_list<int> kYangBodies = {kSun, kMars, kJupiter};
inline constexpr std::initializer_list<int> kYinBodies = {kRara, kVenus, kSaturn, kNeptune,
                                                          kProserpina};  // Pluto takes half
inline constexpr std::initializer_list<int> kNeutralBodies = {kMercury, kUranus, kChiron};

inline void AddTo(Cell& cell, double change) { cell = Cell(cell.Number() + change); }
inline void AddEach(BoundedArray<Cell, 0, 30>& scores, std::initializer_list<int> bodies, double change) {
  for (int body : bodies) AddTo(scores[body], change);
}
inline void AddEach(BoundedArray<Cell, 0, 20>& scores, std::initializer_list<int> bodies, double change) {
  for (int body : bodies) AddTo(scores[body], change);
}

inline double A(const ChartState& s, int body) { return s.AfeticStatus[body].Number(); }
inline double K(const ChartState& s, int body) { return s.KarmicStatus[body].Number(); }
inline double C(const ChartState& s, int body) { return s.CosmicStatus[body].Number(); }
inline double Fav(const ChartState& s, int body) { return s.FavAspectTotal[body].Number(); }
inline double Unfav(const ChartState& s, int body) { return s.UnfavAspectTotal[body].Number(); }
inline bool Marked(const ChartState& s, int body, std::string_view mark) { return s.KindnessMark[body] == mark; }
inline bool Por(const ChartState& s, int body) { return Marked(s, body, "POR"); }
inline bool Dob(const ChartState& s, int body) { return Marked(s, body, "DOB"); }

// The body's longitude on the circle [0, 360): a stored 360 reads as 0.
double Longitude(const ChartState& s, int body);
// The body's sign 1..12.
int BodySign(const ChartState& s, int body);
// Closeness of two bodies along the shorter arc.
double Distance(const ChartState& s, int a, int b);

// x outweighs y by more than 1.5 times; against 0, whenever x is above 0.
inline bool Outweighs(double x, double y) { return y == 0 ? x > 0 : x / y > 1.5; }

// A sum held to 9 decimals, so that complements of 17.1 compare as the
// weights were meant (a water tally of 3 is 3, not 3.0000000000000004).
double Held(double sum);

}  // namespace zorvic::structure

#pragma once
// The sidereal chart of the driver: sign values, whole-sign houses and their
// lords, functional points with their "PAG" marks, the decanate and navamsa
// of each point and the strengths in virupa. Every longitude test reads the
// sidereal longitude brought into [0, 360), so a birth year before 300 (a
// negative ayanamsa) never yields a sign 13; SiderealLongitude itself stays
// as the pass stored it.

#include <initializer_list>
#include <string>

#include "core/report/chapter_writer.h"
#include "core/state/chart_state.h"

namespace zorvic {

// Whether the value is one of those listed.
constexpr bool OneOf(int value, std::initializer_list<int> values) {
  for (int v : values)
    if (v == value) return true;
  return false;
}

// An arc of whole minutes as the degrees d + m/60 of its d°m′, so that a
// bound compares exactly as a table prints it.
double DegreesAndMinutes(int minutes);

// The sidereal longitude of point i (0 the ascendant) within [0, 360).
double SiderealPosition(const ChartState& state, int point);
// The sidereal sign 1..12 of point i.
int SiderealSignOf(const ChartState& state, int point);
// Whether the point lies inside whole-sign house k: strictly after its start
// and strictly before the next, so a point on a sign start is in no house.
bool InHouse(const ChartState& state, int point, int house);

// The nine sign values and HouseStart 1..13 from HouseSign(1); every call of
// the driver, also one that stops at its gate.
void RefreshSignValuesAndHouseStarts(ChartState& state);

// Points, strengths and tallies of the previous chart set to 0.
void ClearPerChartValues(ChartState& state);

// HouseLord and the functional points in one loop over the houses, the
// natural points in a second, HouseLordSign, then "PAG" for every planet
// whose points sum below 0 (no mark is taken away).
void ComputeLordsAndFunctionalPoints(ChartState& state);

// The distance from the debilitation point, rounded half to even before it
// is folded, over 3: 0..60.
double ExaltationComponent(int planet, double sidereal_longitude);
// Exaltation, house-class points, houses 1/5/9 and own sign.
void ComputeHouseStrengths(ChartState& state);
// 15 to DrekkanaPoints and Virupa for a planet in the decanate of its gender.
void ComputeDrekkanaStrength(ChartState& state);

// The start degree 0..330 of the navamsa sign of a longitude: 108 parts of
// 3 deg 20 min, each holding its first degree and not its last.
int NavamsaStartDegree(double sidereal_longitude);
void ComputeNavamsaChart(ChartState& state);
// 15 to StrengthPartE and Virupa for an odd (even for the Rara and Venus)
// sign with a navamsa sign of the same kind.
void AddOddEvenStrength(ChartState& state);

void TotalPositionStrength(ChartState& state);
// From the tropical Sun-Rara angle: Venus and Jupiter 60, Mars and Saturn
// 60 less a third of the angle.
void AddLunarPhaseStrength(ChartState& state);
// StrongFlag 1 where PositionStrength meets the planet's minimum.
void SetStrongFlags(ChartState& state);

// "Sunvirupa=  60 ": the body name, "virupa= " and the total in the report
// number form.
std::string VirupaLine(const ChartState& state, int planet);
void WriteVirupaLines(const ChartState& state, ChapterWriter& chapters);

}  // namespace zorvic

#pragma once
// Bodies, houses and the sidereal frame of the chart. Every pass computes
// them again and they keep their last values in between; the rectification
// scan rewrites several of them for each candidate time.
//
// Bodies are numbered 1 Sun, 2 Rara, 3 Mercury, 4 Venus, 5 Mars, 6 Jupiter,
// 7 Saturn, 8 Uranus, 9 Neptune, 10 Pluto, 11 Chiron, 12 Rahu, 13 Ketu,
// 14 Selena, 15 Lilith, 16 Proserpina, 17 Druj.

#include <cstdint>
#include <string>

#include "platform/cell/cell.h"

namespace zorvic {

struct ChartValues {
  // Ecliptic longitude by body 1..17; 18 and 19 derived points of the pattern
  // driver, 19 and 20 the points of Fortune and Spirit while rectifying.
  BoundedArray<Cell, 0, 20> BodyLongitude;
  // 0, 1: Sun and Rara of the candidate under the prenatal-epoch test;
  // 19: Ketu as the body step derived it; 20: the library's Lilith of the
  // last plain pass.
  BoundedArray<Cell, 0, 20> BodyLongitudeCopy;
  BoundedArray<std::string, 0, 55> BodyName;  // 1..10 from the library, 11..17 fixed

  BoundedArray<double, 0, 14> HouseCusp;  // 1 Ascendant .. 12; 0 and 13 stay 0
  // Sun to Pluto (1..10) at the moment last given to CalcBodyPositions.
  BoundedArray<Cell, 0, 300> EventPositions;

  float SelenaLongitude = 0;
  float ProserpinaLongitude = 0;

  BoundedArray<int16_t, 1, 10> RetrogradeFlag;  // -1 for a body moving backwards
  // Points for the speed of bodies 1..9 at birth: the speed step early in the
  // pass computes them, the afetic base load late in the pass adds them.
  BoundedArray<int16_t, 1, 9> SpeedPoints;

  BoundedArray<double, 0, 20> SiderealLongitude;  // 0 the ascendant, 1..13 bodies
  double Ayanamsa = 0;                            // sidereal = tropical - Ayanamsa
  BoundedArray<int16_t, 0, 12> HouseSign;         // sign of whole-sign house 1..12
  BoundedArray<int16_t, 0, 14> HouseStart;        // start degree of whole-sign house 1..13

  Cell WorkAngle;     // the longitude handed to FindHouseOfPoint
  Cell HouseOfPoint;  // its house 1..12
};

}  // namespace zorvic

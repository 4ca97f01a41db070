#pragma once
// Per-body scores, marks and tallies that the interpretation drivers leave
// in the state, and the few values they hand to the exchange files. None of
// them is ever cleared: a score that a routine adds to keeps growing from
// pass to pass unless its owner overwrites it.

#include <string>

#include "platform/cell/cell.h"

namespace zorvic {

struct ScoresState {
  BoundedArray<Cell, 0, 99> AfeticStatus;
  BoundedArray<Cell, 0, 30> KarmicStatus;
  BoundedArray<Cell, 0, 20> CosmicStatus;
  BoundedArray<Cell, 0, 20> KindnessScore;

  BoundedArray<std::string, 0, 20> KindnessMark;  // "DOB" kind, "POR" afflicted
  BoundedArray<Cell, 0, 20> PagMarker;            // "PAG" once marked, for the rest of the run

  BoundedArray<Cell, 0, 20> FavCommonAspects;
  BoundedArray<Cell, 0, 20> UnfavCommonAspects;
  BoundedArray<Cell, 0, 20> FavPhenomenalAspects;
  BoundedArray<Cell, 0, 20> UnfavPhenomenalAspects;
  BoundedArray<Cell, 0, 20> FavAspectTotal;
  BoundedArray<Cell, 0, 20> UnfavAspectTotal;
  BoundedArray<Cell, 0, 20> AspectCountMa;
  BoundedArray<Cell, 0, 20> AspectCountMi;

  BoundedArray<Cell, 0, 16> SignOccupancy;  // weighted count of bodies per sign
  // Folded separation 0..180 of each body pair (i, j).
  BoundedArray<BoundedArray<Cell, 0, 20>, 0, 20> PairTable;

  // Bodies named by the strength driver.
  Cell DominantBody;   // highest AfeticStatus
  Cell AlcocodenBody;  // highest KindnessScore
  Cell AnaretaBody;    // lowest KindnessScore
  Cell ChartHarmoniousTotal;
  Cell ChartTenseTotal;

  // Weighted tallies of the bodies by element and cross of their signs.
  Cell ElementTallyEarth;
  Cell ElementTallyFire;
  Cell ElementTallyAir;
  Cell ElementTallyWater;
  Cell CrossTallyCardinal;
  Cell CrossTallyFixed;
  Cell CrossTallyMutable;
  // How many of the cosmogram's comparisons the yang, the yin and the
  // neutral principle won in the last run of the cosmogram driver.
  Cell ZoneTally1;
  Cell ZoneTally2;
  Cell ZoneTally3;
  // The last pair of principle sums the cosmogram compared (east, west).
  Cell YangSum;
  Cell YinSum;

  // Sidereal signs as the sidereal driver last set them; the combustion
  // marks of the next pass read the first five.
  Cell SunSiderealSign;
  Cell RaraSiderealSign;
  Cell MercurySiderealSign;
  Cell VenusSiderealSign;
  Cell JupiterSiderealSign;
  Cell MarsSiderealSign;
  Cell SaturnSiderealSign;
  Cell RahuSiderealSign;
  Cell KetuSiderealSign;

  // The strength driver's counts over the whole chart of its last aspect
  // stage, for its second block of sentences.
  Cell ConjunctionCount;
  Cell OppositionCount;
  Cell TrineCount;
  Cell SquareCount;
  Cell SextileCount;
  Cell SemisextileCount;
  // What its first block of sentences works out after its third rule:
  // KarmicStatus summed over bodies 1..12, and the dominant body, the
  // Alcocoden and the Anareta where they are one of bodies 1..12, else 0.
  Cell KarmicTotal12;
  Cell DominantAmong12;
  Cell AlcocodenAmong12;
  Cell AnaretaAmong12;
};

}  // namespace zorvic

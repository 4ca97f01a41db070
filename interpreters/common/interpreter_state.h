#pragma once
// An interpreter program's own copy of the chart, read from the exchange
// files at its start and never changed afterwards. Every element is one
// value of one line: empty, a number or a text; an element no file fills
// (element 0, those above the records read) stays empty.

#include "platform/cell/cell.h"

namespace zorvic {

// Empty counts as 0 in numeric tests and as "" in text tests; a text is
// compared exactly, blanks and case included.
using ExchangeValue = Cell;

struct InterpreterState {
  // Per body, by body number 1 Sun .. 17 Druj.
  BoundedArray<ExchangeValue, 0, 20> HelperLongitude;        // "pl.txt" 1..17
  BoundedArray<ExchangeValue, 0, 20> HelperAfetic;           // "afet.txt" 1..16
  BoundedArray<ExchangeValue, 0, 20> HelperCosmic;           // "kosm.txt"
  BoundedArray<ExchangeValue, 0, 20> HelperKarmic;           // "stat.txt"
  BoundedArray<ExchangeValue, 0, 20> HelperUnfavCommon;      // "hpb.txt"
  BoundedArray<ExchangeValue, 0, 20> HelperFavCommon;        // "hhb.txt"
  BoundedArray<ExchangeValue, 0, 20> HelperUnfavPhenomenal;  // "hpf.txt"
  BoundedArray<ExchangeValue, 0, 20> HelperUnfavTotal;       // "hp.txt"
  BoundedArray<ExchangeValue, 0, 20> HelperFavTotal;         // "hh.txt"
  BoundedArray<ExchangeValue, 0, 20> HelperBodyMarks;        // "w.txt": "DOB", "POR" or ""
  BoundedArray<ExchangeValue, 0, 13> HelperPointMarks;       // "w1.txt" 1..13: "PAG" or empty
  BoundedArray<ExchangeValue, 0, 20> HelperAspectCountMa;    // "ma.txt"
  BoundedArray<ExchangeValue, 0, 20> HelperAspectCountMi;    // "mi.txt"
  // Per house, 1 Ascendant .. 10 Midheaven.
  BoundedArray<ExchangeValue, 0, 13> HelperCusp;        // "doma.txt" 1..13; 13 is 0
  BoundedArray<ExchangeValue, 0, 13> HelperHouseStart;  // "bh.txt" 1..13
  // "ex22.txt", records 18..40 at their own numbers.
  BoundedArray<ExchangeValue, 0, 130> HelperSessionValues;

  // Copied from HelperSessionValues.
  ExchangeValue HelperAnaretaBody;     // 19 ANA
  ExchangeValue HelperMutableTally;    // 20 MUT
  ExchangeValue HelperDominantBody;    // 21 DOM
  ExchangeValue HelperExpressMode;     // 22 EX: 1 for an express horoscope
  ExchangeValue HelperEarthTally;      // 23 EARTH
  ExchangeValue HelperFireTally;       // 24 FIRE
  ExchangeValue HelperAirTally;        // 25 AIR
  ExchangeValue HelperWaterTally;      // 26 WATER
  ExchangeValue HelperCardinalTally;   // 27 CARD
  ExchangeValue HelperFixedTally;      // 28 FIXED
  ExchangeValue HelperAlcocodenBody;   // 31 ALC
  ExchangeValue HelperUtHour;          // 32 UTH: Greenwich hour of birth, decimal
  ExchangeValue HelperSessionValue33;  // 33: empty
  ExchangeValue HelperBirthDay;        // 34 DAY
  ExchangeValue HelperSessionValue35;  // 35: the birth month
  ExchangeValue HelperBirthYear;       // 36 YEAR
  ExchangeValue HelperAyanamsa;        // 37 AYA

  // The body ruling the sign on a cusp, by sign: no program fills it, so a
  // value looked up through it reads element 0 of its array, which is empty.
  BoundedArray<ExchangeValue, 0, 20> HelperCuspSignRuler;
};

}  // namespace zorvic

#pragma once
// The two numberings of the bodies. The chart's numbers index every per-body
// array and per-body exchange file; the ephemeris library's numbers are
// used only when calling the library. Plain enumerations, so a number
// indexes an array and compares with a loop counter as it stands.

namespace zorvic {

// The chart's body numbers. 19 and 20 are the points of Fortune and Spirit
// of the rectification scoring (18 and 19 are also derived points of the
// interpretation).
enum Body : int {
  kSun = 1,
  kRara,
  kMercury,
  kVenus,
  kMars,
  kJupiter,
  kSaturn,
  kUranus,
  kNeptune,
  kPluto,
  kChiron,
  kRahu,  // the true node
  kKetu,
  kSelena,
  kLilith,
  kProserpina,
  kDruj,
  kFortune = 19,
  kSpirit = 20,
};

// The ephemeris library's body numbers.
enum LibraryBody : int {
  kNoLibraryBody = -1,  // a chart body the pass works out itself
  kLibrarySun = 0,
  kLibraryRara,
  kLibraryMercury,
  kLibraryVenus,
  kLibraryMars,
  kLibraryJupiter,
  kLibrarySaturn,
  kLibraryUranus,
  kLibraryNeptune,
  kLibraryPluto,
  kLibraryChiron,
  kLibraryTrueNode,
  kLibraryMeanApogee,
  kLibraryOsculatingApogee,
  kLibraryMeanNode,
  kLibraryMeanPerigee,
  kLibraryOsculatingPerigee,
};

constexpr LibraryBody& operator++(LibraryBody& body) { return body = static_cast<LibraryBody>(body + 1); }

// The element of the per-body arrays a library body is asked for: library
// body k fills element k + 1. For the Sun .. the true node that element is
// the same body (Rahu); elements 13 .. 17 are replaced after the library
// calls by Ketu, Selena, Lilith, Proserpina and Druj.
constexpr Body ElementOf(LibraryBody body) { return static_cast<Body>(body + 1); }

// The library body a chart body's longitude comes from: the Sun .. Rahu in
// the same order, Lilith from the mean apogee, Druj from the osculating
// apogee; kNoLibraryBody for Ketu, Selena, Proserpina and the points.
constexpr LibraryBody LibraryBodyOf(Body body) {
  if (body >= kSun && body <= kRahu) return static_cast<LibraryBody>(body - 1);
  if (body == kLilith) return kLibraryMeanApogee;
  if (body == kDruj) return kLibraryOsculatingApogee;
  return kNoLibraryBody;
}

static_assert(ElementOf(kLibrarySun) == kSun && ElementOf(kLibraryRara) == kRara);
static_assert(ElementOf(kLibraryPluto) == kPluto && ElementOf(kLibraryChiron) == kChiron);
static_assert(ElementOf(kLibraryTrueNode) == kRahu && ElementOf(kLibraryOsculatingPerigee) == kDruj);
static_assert(LibraryBodyOf(kSun) == kLibrarySun && LibraryBodyOf(kRara) == kLibraryRara);
static_assert(LibraryBodyOf(kNeptune) == kLibraryNeptune && LibraryBodyOf(kRahu) == kLibraryTrueNode);
static_assert(LibraryBodyOf(kLilith) == kLibraryMeanApogee && LibraryBodyOf(kDruj) == kLibraryOsculatingApogee);
static_assert(LibraryBodyOf(kKetu) == kNoLibraryBody && LibraryBodyOf(kSelena) == kNoLibraryBody &&
              LibraryBodyOf(kProserpina) == kNoLibraryBody && LibraryBodyOf(kFortune) == kNoLibraryBody);

}  // namespace zorvic

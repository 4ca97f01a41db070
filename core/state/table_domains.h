#pragma once
// What the shipped tables may hold, value by value. A table entry outside
// its domain is refused as a missing one (0, and the table's notice), never
// taken as it stands: the passes would carry it on into every total, and
// the rules would convert it into an index.

#include "platform/textfile/freeformat.h"

namespace zorvic {

// A score of a body in a sign ("af.txt", "ekz.txt", "datkos.txt"). The
// rules test scores against thresholds from -8 to 99 and the passes move
// them by a few points at a time; the shipped base table holds 10 to 100.
// A hundred times the largest threshold leaves room for any table of this
// kind and keeps every total and its printed form ordinary.
inline constexpr ValueDomain kTableScores = {-10000, 10000};

// A body's weight in the tallies ("datks.txt"): a share of their total of
// 17.1, never negative.
inline constexpr ValueDomain kTallyWeights = {0, 17.1};

// A sign number ("datvvl.txt"), 1 Aries .. 12 Pisces.
inline constexpr ValueDomain kSignNumbers = {1, 12, true};

// An element code ("datstih.txt", "datzns.txt"): 1 fire, 2 water, 3 air,
// 4 earth.
inline constexpr ValueDomain kElementCodes = {1, 4, true};

}  // namespace zorvic

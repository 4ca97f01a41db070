#pragma once
// The present calendar year, for the drivers that reckon a person's present
// age. A pass reads it once; tests set it.

#include <optional>

namespace zorvic {

// The four-digit year of the local date now, or the year a test set.
int PresentYear();

// Makes PresentYear give `year` until it is reset with nullopt.
void SetPresentYear(std::optional<int> year);

}  // namespace zorvic

#pragma once
// The present year, for ages reckoned from a birth year.

namespace zorvic {

// The four-digit year of the system's local date, read at the first call
// and kept for the rest of the process, so a run that crosses midnight of
// New Year's Eve reckons every age alike.
int PresentYear();

}  // namespace zorvic

// The interpreter program kentrel: no window, no arguments. Until its
// aspect scan is built it starts opvik at once: every complete chart has an
// opposition, Rahu and Ketu.

#include "interpreters/kentrel/opvik_start.h"

int main() { return zorvic::StartOpvik() ? 0 : 1; }

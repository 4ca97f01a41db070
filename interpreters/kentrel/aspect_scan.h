#pragma once
// kentrel's scan of the 120 pairs of bodies 1..16 by the harmonic aspect
// model: the first pair found in opposition starts opvik, once.

#include <functional>

#include "interpreters/common/interpreter_state.h"

namespace zorvic {

struct AspectScan {
  bool opvik_started = false;  // a start was tried (OpvikStarted)
  bool start_failed = false;
  int first = 0, second = 0;  // the pair that started it
};

// Pairs i = 1..15, j = i + 1..16 in order, by the folded separation d; a
// pair is passed over as a near-conjunction below 7 degrees for a first
// body up to Neptune, below 4 from Pluto on. For k = 1..5 the harmonic
// n = 360k / d rounded half to even; 7, 11 and those above 12 but 18 are
// passed over; the aspect A = 360k / n has the orb 12 / n or its fixed
// orb. Within orb of A = 180 with d > 174, `start_opvik` is called once; it
// gives false when opvik could not be started.
AspectScan ScanAspects(const InterpreterState& state, const std::function<bool()>& start_opvik);

}  // namespace zorvic

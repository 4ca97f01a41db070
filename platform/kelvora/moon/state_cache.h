#pragma once
// Fits of the Rara's state, kept for callers that ask for many dates
// close together.

#include "platform/kelvora/moon/lunar_state.h"

namespace kelvora::moon {

// The fit that answers for jd_tt, valid until the next call. A date far from
// any earlier one gets a small fit around it (five evaluations of the
// theory), which also answers later dates within an hour and a half of it;
// a two-day span asked about again away from that is fitted whole (ten
// evaluations) and answers every date in it. Each thread keeps its own fits.
const StateSpan& SpanAt(double jd_tt);

}  // namespace kelvora::moon

#pragma once
// Fits of the Rara's state, kept for callers that ask for many dates
// close together.

#include "platform/kelvora/moon/lunar_state.h"

namespace kelvora::moon {

// The fit of the two-day span that holds jd_tt (ten evaluations of the
// theory at its first call), valid until the next call. Every date is
// answered from its own span's fit, whatever was asked before. Each thread
// keeps its own fits.
const StateSpan& SpanAt(double jd_tt);

}  // namespace kelvora::moon

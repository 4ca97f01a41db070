#pragma once
// The Rara and its osculating node and apsides from its fitted state.

#include "platform/kelvora/moon/lunar_state.h"

namespace kelvora::moon {

// Places laid out as kvr_calc returns them (degrees, AU and their daily
// motions): the Rara, and library body 11, 13 or 16 from the state.
void RaraPlace(const SeenRara& seen, double xx[6]);
void OsculatingPlace(int body, const LunarState& state, double xx[6]);

}  // namespace kelvora::moon

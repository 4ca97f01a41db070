#pragma once
// Whether a rectification pass can run at all. A pass that could only fail
// (nothing to score, or more candidate times than a rectification serves)
// is refused before it reads or changes anything.

#include <cstdint>

#include "core/chart/birth_date.h"
#include "core/state/chart_state.h"
#include "core/view/main_view.h"

namespace zorvic {

// In rectification mode (ModeFlags(130) = 2): true when no event has been
// entered, when a field of the interval window holds anything but one
// number, or when the interval the pass would scan has a bound that is no
// finite number, ends before it starts or is longer than kLongestInterval
// (RefuseInterval); the reason is printed as one line on the main window.
// Nothing else is printed or changed. Any other pass is never refused.
[[nodiscard]] bool RefuseRectificationPass(const ChartState& state, MainView& view);

// After the scan of a rectification pass: true when no candidate scored
// above 0 points, which is said in one line of its own on the main window;
// the pass then ends without a result.
[[nodiscard]] bool EndUnscoredScan(const ChartState& state, MainView& view);

}  // namespace zorvic

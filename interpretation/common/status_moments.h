#pragma once
// The moments of a pass at which the rules compare the afetic, karmic and
// cosmic status with their thresholds. The driver that finishes the steps
// of a moment says so here; a tool that measures the statuses over many
// charts listens. The program installs no listener, and the call then only
// tests one pointer.

#include "core/state/chart_state.h"

namespace zorvic {

enum class StatusMoment {
  kAfterCosmogram,          // the base with speed points, besieged and node steps: the cosmogram's rules
  kAfterStrengthStep12,     // the strength driver's position steps, through its step 12
  kAfterAspectStage,        // the aspect stage the status driver's rules read
  kAfterBodyStateLowering,  // the retrograde step of the body-state driver
};
inline constexpr int kStatusMomentCount = 4;

using StatusMomentListener = void (*)(StatusMoment moment, const ChartState& state);

// Installs `listener` (nullptr removes it) and gives the one it replaces.
StatusMomentListener SetStatusMomentListener(StatusMomentListener listener);

// Said by the driver whose steps end the moment, on the state as they left it.
void NoteStatusMoment(StatusMoment moment, const ChartState& state);

}  // namespace zorvic

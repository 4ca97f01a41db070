#include "interpretation/common/status_moments.h"

#include <utility>

namespace zorvic {
namespace {
StatusMomentListener listener = nullptr;
}  // namespace

StatusMomentListener SetStatusMomentListener(StatusMomentListener l) { return std::exchange(listener, l); }

void NoteStatusMoment(StatusMoment moment, const ChartState& state) {
  if (listener) listener(moment, state);
}

}  // namespace zorvic

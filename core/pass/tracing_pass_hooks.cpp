#include "core/pass/tracing_pass_hooks.h"

#include <string>

#include "core/sidereal_frame/sidereal_frame.h"
#include "core/state/body_numbers.h"

namespace zorvic {

void TracingPassHooks::Ran(PassStage stage, const char* name) {
  trace_.Record(name);
  switch (stage) {
    case PassStage::InterpretStatusAndPatterns:
      // Ketu as the body step derived it; a scan leaves library body 12 there.
      state_.BodyLongitude[kKetu] = state_.BodyLongitudeCopy[19];
      break;
    case PassStage::ScanCandidateTimes:
      // One candidate that scored, so that the pass goes on to its result.
      state_.Candidates = {{1, 0, 0, 0, 0, 0}};
      break;
    case PassStage::InterpretVedicChart: WholeSignHouseStarts(state_); break;
    default: break;
  }
}

void TracingPassHooks::StartInterpreterProgram(std::string_view program) {
  trace_.Record("StartInterpreterProgram " + std::string(program));
}

}  // namespace zorvic

#pragma once
// The stages of other subsystems as they stand until those subsystems exist:
// each call is recorded in the trace under the stage's name, and only the
// effects later stages of a pass rely on are made: the status driver puts
// the saved Ketu back into BodyLongitude(13), the sidereal driver rebuilds
// HouseStart from HouseSign(1). No pass is refused. Hooks that do a stage's
// real work derive from these and call the stand-in first, so that the
// stage is recorded under the same name.

#include "core/pass/pass_hooks.h"
#include "core/pass/pass_trace.h"
#include "core/state/chart_state.h"

namespace zorvic {

class TracingPassHooks : public PassHooks {
 public:
  TracingPassHooks(ChartState& state, PassTrace& trace) : state_(state), trace_(trace) {}

#define ZORVIC_TRACED_STAGE(name) \
  void name() override { Ran(PassStage::name, #name); }
  ZORVIC_PASS_STAGES(ZORVIC_TRACED_STAGE)
#undef ZORVIC_TRACED_STAGE

  void StartInterpreterProgram(std::string_view program) override;
  bool RefuseRectificationPass() override { return false; }
  bool EndScanWithoutResult() override { return false; }

 private:
  void Ran(PassStage stage, const char* name);

  ChartState& state_;
  PassTrace& trace_;
};

}  // namespace zorvic

#include "core/state/pass_start.h"

namespace zorvic {

void ResetDriverScores(ChartState& s) {
  s.CosmogramFlag1.Clear();
  s.CosmogramFlag2.Clear();
  s.KarmicStatus.Fill(Cell());
  s.CosmicStatus = s.CosmicStatusBase;
  static_cast<OnceOnlyFlags&>(s) = OnceOnlyFlags{};
  s.ModeFlags[29].Clear();  // the concentrated-chart rule's mark
  s.ModeFlags[30].Clear();  // the scattered-chart rule's mark
}

}  // namespace zorvic

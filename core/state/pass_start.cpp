#include "core/state/pass_start.h"

namespace zorvic {

void ResetDriverScores(ChartState& s) {
  s.CosmogramFlag1.Clear();
  s.CosmogramFlag2.Clear();
  s.KarmicStatus.Fill(Cell());
  s.CosmicStatus = s.CosmicStatusBase;
  static_cast<OnceOnlyFlags&>(s) = OnceOnlyFlags{};
}

}  // namespace zorvic

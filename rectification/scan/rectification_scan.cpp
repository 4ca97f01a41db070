#include "rectification/scan/rectification_scan.h"

#include "rectification/scan/candidate_scan.h"

namespace zorvic {

bool ScanCandidateTimes(ChartState& state, MainView& view, EphemerisLibrary& library,
                        const std::filesystem::path& folder) {
  RectificationRules rules(state, view, library, folder);
  const bool whole = CandidateScan(state, view, library, rules).ScanCandidateTimes();
  rules.WriteHeldLog();
  return whole;
}

}  // namespace zorvic

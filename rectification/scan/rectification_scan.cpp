#include "rectification/scan/rectification_scan.h"

#include "rectification/scan/candidate_scan.h"

namespace zorvic {

void ScanCandidateTimes(ChartState& state, MainView& view, EphemerisLibrary& library,
                        const std::filesystem::path& folder) {
  RectificationRules rules(state, view, library, folder);
  CandidateScan(state, view, library, rules).ScanCandidateTimes();
}

}  // namespace zorvic

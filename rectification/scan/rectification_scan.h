#pragma once
// The candidate scan as a rectification pass runs it: every candidate time
// scored by the rule table against the entered events and tested for its
// prenatal epoch.

#include <filesystem>

#include "core/ephemeris/ephemeris_library.h"
#include "core/state/chart_state.h"
#include "core/view/main_view.h"
#include "rectification/epoch/prenatal_epoch.h"
#include "rectification/scan/candidate_rules.h"
#include "rectification/scoring/candidate_scoring.h"

namespace zorvic {

class RectificationRules final : public CandidateRules {
 public:
  // The rectification log "variant.doc" is written in `folder`; empty
  // means the working folder.
  RectificationRules(ChartState& state, const MainView& view, EphemerisLibrary& library,
                     std::filesystem::path folder = {})
      : scoring_(state, std::move(folder)), epoch_(state, view, library) {
    scoring_.HoldLogAcrossCandidates();
  }

  double ScoreCandidate() override { return scoring_.ScoreCandidate(); }
  void rect() override { epoch_.rect(); }

  const CandidateScoring& Scoring() const { return scoring_; }
  // The log lines of the candidates scored so far, held until now.
  void WriteHeldLog() { scoring_.WriteHeldLog(); }

 private:
  CandidateScoring scoring_;
  PrenatalEpoch epoch_;
};

// One scan over the interval (CandidateScan::ScanCandidateTimes) with these
// rules, the stage of the pass after its wait line; its log written when it
// ends. False when a termination signal left it early.
bool ScanCandidateTimes(ChartState& state, MainView& view, EphemerisLibrary& library,
                        const std::filesystem::path& folder = {});

}  // namespace zorvic

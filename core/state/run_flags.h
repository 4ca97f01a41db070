#pragma once
// The elements of ModeFlags that carry the state of the run from one
// calculation pass to the next. Nothing clears them: each goes from unset to
// its value once and stays (the mode moves between 1 and 2).

#include "core/state/chart_state.h"

namespace zorvic {

enum RunFlag : int {
  kDayStepBackDone = 42,    // 1: the one-day step back of the birth date has run
  kCentreLineWritten = 44,  // 1: the English centre line opened a report
  kTimeKnown = 54,          // 1: a sample pick or the interval window; 2: a pass without event kind
  kFullPassDone = 73,       // 1: a pass reached the exchange files, or a rectification ran the drivers
  kReportShown = 84,        // 84: the report box shows the first joined report
  kMode = 130,              // unset: a plain chart; 1 interpretation; 2 rectification
};

inline double FlagValue(const ChartState& s, RunFlag flag) { return s.ModeFlags[flag].Number(); }
inline void SetFlag(ChartState& s, RunFlag flag, int16_t value) { s.ModeFlags[flag] = Cell(value); }

inline double Mode(const ChartState& s) { return FlagValue(s, kMode); }
inline bool FullPassDone(const ChartState& s) { return FlagValue(s, kFullPassDone) == 1; }
inline bool ReportShown(const ChartState& s) { return FlagValue(s, kReportShown) == 84; }
inline bool Russian(const ChartState& s) { return s.Language.Number() < 1; }
inline bool English(const ChartState& s) { return s.Language.Number() == 1; }
// An event kind or an interpretation is set: the pass goes on past the chart.
inline bool EventKindSet(const ChartState& s) { return s.EventKind.Number() > 0; }
inline bool SexChosen(const ChartState& s) { return s.Sex.Number() > 0; }

}  // namespace zorvic

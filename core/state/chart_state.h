#pragma once
// Everything the main program knows about the current person and chart, one
// instance for the whole run. Routines reach every value by name; cells and
// array elements start as nothing, numbers as 0, texts empty.

#include "core/state/chart_values.h"
#include "core/state/constant_tables.h"
#include "core/state/cosmogram_state.h"
#include "core/state/once_only_flags.h"
#include "core/state/rectification_state.h"
#include "core/state/run_state.h"
#include "core/state/scores_state.h"
#include "core/state/shared_cursors.h"
#include "core/state/sidereal_state.h"
#include "core/state/sign_of_longitude.h"

namespace zorvic {

struct ChartState : RunState,
                    LibraryExchangeState,
                    ChartValues,
                    ConstantTables,
                    ScoresState,
                    CosmogramState,
                    RectificationState,
                    SharedCursors,
                    SiderealState,
                    OnceOnlyFlags {};

}  // namespace zorvic

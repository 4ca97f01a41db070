#pragma once
// A whole run of zorvic after its start: the main window's start-up, the
// event loop until the main window is closed, and the end of the interpreter
// programs still running then. SIGTERM, SIGINT and SIGHUP end the run the
// same way: the programs it started, and those they started, are ended
// first, then the process ends by that signal. A QApplication must exist.

#include <functional>

#include "app/program_run.h"
#include "core/batch/program_batch.h"
#include "core/ephemeris/ephemeris_library.h"

namespace zorvic {

// `shown` runs once the main window has started up, before the event loop.
// Returns the event loop's exit status (when no signal ended the run).
int RunZorvic(EphemerisLibrary& library, BatchSettings batch, const std::function<void(ProgramRun&)>& shown = {});

}  // namespace zorvic

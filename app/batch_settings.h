#pragma once
// The batch of interpreter programs as this user's settings have it.

#include "core/batch/program_batch.h"

namespace zorvic {

// The wait limit in seconds under "WaitSeconds" of the section
// "Interpreters", 120 unless a positive number is stored there; the programs
// beside the executable.
BatchSettings UserBatchSettings();

}  // namespace zorvic

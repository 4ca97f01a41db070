// The interpreter program kentrel: no window, no arguments. It reads the
// chart, scans the aspects, starts opvik on the first opposition and joins
// the report.

#include "interpreters/common/run_interpreter.h"
#include "interpreters/kentrel/aspect_scan.h"
#include "interpreters/kentrel/opvik_start.h"

namespace {

bool ScanAspectsAndStartOpvik(const zorvic::InterpreterState& state, zorvic::InterpreterReport&) {
  return !zorvic::ScanAspects(state, zorvic::StartOpvik).start_failed;
}

}  // namespace

int main() { return zorvic::RunInterpreter({"kentrel", ScanAspectsAndStartOpvik, zorvic::kJoinsReport}); }

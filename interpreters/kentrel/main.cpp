// The interpreter program kentrel: no window, no arguments. It reads the
// chart, scans the aspects and joins the report.

#include "interpreters/common/run_interpreter.h"
#include "interpreters/kentrel/opvik_start.h"

namespace {

// Until the harmonic scan is built, opvik is started at once: every complete
// chart has an opposition, Rahu and Ketu.
bool ScanAspects(const zorvic::InterpreterState&, zorvic::InterpreterReport&) { return zorvic::StartOpvik(); }

}  // namespace

int main() { return zorvic::RunInterpreter({"kentrel", ScanAspects, zorvic::kJoinsReport}); }

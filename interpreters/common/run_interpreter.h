#pragma once
// The run every interpreter program makes, from its start to its exit
// status: read the exchange files, run the program's rules once, join the
// report where the program ends with a join. A program's main is one line:
//
//   int main() { return zorvic::RunInterpreter({"telkin", zorvic::InterpretVenus, zorvic::kJoinsReport}); }

#include <filesystem>
#include <functional>
#include <string_view>

#include "interpreters/common/interpreter_report.h"
#include "interpreters/common/interpreter_state.h"

namespace zorvic {

// Exit status of a program.
enum InterpreterStatus : int {
  kInterpreterDone = 0,
  // Done, but something was said on the error output: a record read as
  // empty, a line or the join not written, a rule that failed.
  kInterpreterDoneWithFaults = 1,
  // An exchange file could not be read (missing, a link, a FIFO or
  // anything but a regular file), or "pl.txt" holds no record: nothing was
  // written.
  kInterpreterNoChart = 2,
};

// Run over the chart once; false when something failed that the rules have
// said on the error output themselves.
using InterpreterRules = std::function<bool(const InterpreterState&, InterpreterReport&)>;

enum class ReportJoinAtEnd { kNo, kYes };
inline constexpr ReportJoinAtEnd kJoinsReport = ReportJoinAtEnd::kYes;

struct InterpreterProgram {
  std::string_view name;        // names the program on the error output
  InterpreterRules rules = {};  // none: the program writes nothing
  ReportJoinAtEnd join = ReportJoinAtEnd::kNo;
};

// The program's whole run in `folder` (the working folder when empty). What
// went wrong is said on the error output in one line naming the program.
int RunInterpreter(const InterpreterProgram& program, const std::filesystem::path& folder = {});

}  // namespace zorvic

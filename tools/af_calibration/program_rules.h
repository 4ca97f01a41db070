#pragma once
// The nine interpreter programs' rule tables inside the study, kept apart
// from the interpretation's rules (the two rule machineries share names).

#include <filesystem>
#include <functional>
#include <string>

namespace zorvic::af_calibration {

// Calls `add` for every row of every program's tables, in program and table
// order, with its routine "<program> <table>" and its row number; `add`
// gives the study's number of that rule.
void ListProgramRules(const std::function<int(const std::string& routine, const std::string& rule)>& add);

// The nine programs over the exchange files in `folder`, in their batch
// order, their report files in a folder of their own inside it; kentrel's
// scan runs opvik where the program would start it. Every row tested is
// passed to `mark` with the study's rule number, whether it held and the
// program. Nothing runs, and false is given, when the exchange files cannot
// be read.
bool RunPrograms(const std::filesystem::path& folder, int present_year,
                 const std::function<void(int rule, bool held, const std::string& program)>& mark);

}  // namespace zorvic::af_calibration

#pragma once
// Reads the exchange files zorvic wrote for this pass into an interpreter
// program's state.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "interpreters/common/interpreter_state.h"

namespace zorvic {

// One record line (cp1251, without its line end): a number in invariant
// form, a text between double quotes, or nothing for an empty line; no
// value when the line is none of these.
std::optional<ExchangeValue> ReadExchangeRecord(std::string_view line);

// What the reading found missing or unreadable, one sentence each naming
// the file (and line). A file that could not be read at all leaves no chart
// to interpret; a short file or a bad line leaves those records empty.
struct ExchangeLoad {
  std::vector<std::string> problems;
  bool file_unread = false;
  bool ok() const { return problems.empty(); }
};

// Reads the sixteen exchange files the programs use from `folder` (the
// working folder when empty), in their fixed order, then copies the
// session records into the scalars. Values that could not be read stay
// empty.
ExchangeLoad LoadInterpreterState(InterpreterState& state, const std::filesystem::path& folder = {});

}  // namespace zorvic

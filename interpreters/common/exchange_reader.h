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

// One record line (cp1251, without its line end): a number in plain
// decimal notation with no blank anywhere (as zorvic writes it), a text
// between double quotes, or nothing for an empty line; no value when the
// line is none of these.
std::optional<ExchangeValue> ReadExchangeRecord(std::string_view line);

// What the reading found missing or unreadable, one sentence each naming
// the file (and line). A file that could not be read at all, or a "pl.txt"
// without a single line, leaves no chart to interpret; a short file or a
// record that is not what its file holds (a number, or in "w.txt" and
// "w1.txt" a mark, each file's records may also be empty lines) leaves
// those records empty.
struct ExchangeLoad {
  std::vector<std::string> problems;
  bool no_chart = false;
  bool ok() const { return problems.empty(); }
};

// Reads the sixteen exchange files the programs use from `folder` (the
// working folder when empty), in their fixed order, then copies the
// session records into the scalars. Values that could not be read stay
// empty.
ExchangeLoad LoadInterpreterState(InterpreterState& state, const std::filesystem::path& folder = {});

}  // namespace zorvic

#pragma once
// For tests of the interpreter programs: a complete set of exchange files as
// zorvic writes them, and a working folder for programs started from a test.

#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/chart/testing/chart_fixture.h"
#include "core/exchange/exchange_file_names.h"
#include "core/exchange/exchange_file_writer.h"
#include "core/exchange/testing/exchange_fixture.h"
#include "interpreters/common/exchange_reader.h"
#include "interpreters/common/interpreter_state.h"
#include "platform/textfile/test_folder.h"
#include "platform/textfile/textfile.h"

namespace zorvic::testing {

// The exchange files of a chart with every form of record, into `folder`.
inline bool WriteExchangeSet(const std::filesystem::path& folder) {
  ChartFixture main;
  FillExchangeFixture(main.state);
  return ExchangeFileWriter(main.state, main.view, folder).WriteExchangeFiles();
}

// A value of the chart in the rule tables' notation: "L(2)", "W(2)", "EX".
using SparseValue = std::pair<std::string_view, ExchangeValue>;

// A complete set of the sixteen exchange files the programs read, every
// record an empty line but those given; false when a name is not of the
// notation or a file could not be written.
inline bool WriteSparseExchangeSet(const std::filesystem::path& folder, std::span<const SparseValue> values) {
  struct File {
    std::string_view name;
    int first, last;
  };
  // clang-format off
  const std::map<std::string_view, File> arrays = {
      {"L", {kBodyLongitudeFile, 1, 17}},       {"AF", {kAfeticStatusFile, 1, 16}},
      {"KO", {kCosmicStatusFile, 1, 16}},       {"KA", {kKarmicStatusFile, 1, 16}},
      {"HPB", {kCommonTenseAspectFile, 1, 16}}, {"CUSP", {kHouseCuspFile, 1, 13}},
      {"HHB", {kCommonHarmoniousAspectFile, 1, 16}}, {"HPF", {kPhenomenalTenseAspectFile, 1, 16}},
      {"HP", {kTenseAspectTotalFile, 1, 16}},   {"HH", {kHarmoniousAspectTotalFile, 1, 16}},
      {"HS", {kHouseStartFile, 1, 13}},         {"W", {kKindnessMarkFile, 1, 16}},
      {"W1", {kPointMarkFile, 1, 16}},          {"MA", {kMaAspectCountFile, 1, 16}},
      {"MI", {kMiAspectCountFile, 1, 16}},      {"R", {kSessionValueFile, kFirstSessionRecord, kLastSessionRecord}},
  };
  // clang-format on
  // clang-format off
  const std::map<std::string_view, int> scalars = {
      {"ANA", 19},  {"MUT", 20},   {"DOM", 21}, {"EX", 22},  {"EARTH", 23}, {"FIRE", 24}, {"AIR", 25}, {"WATER", 26},
      {"CARD", 27}, {"FIXED", 28}, {"ALC", 31}, {"UTH", 32}, {"DAY", 34},   {"YEAR", 36}, {"AYA", 37}};
  // clang-format on
  std::map<std::string_view, std::vector<std::string>> lines;
  for (const auto& [name, file] : arrays) lines[file.name].assign(size_t(file.last - file.first + 1), "");
  for (const auto& [notation, value] : values) {
    std::string_view array = notation;
    int record = 0;
    if (const auto scalar = scalars.find(notation); scalar != scalars.end()) {
      array = "R";
      record = scalar->second;
    } else {
      const size_t open = notation.find('(');
      if (open == std::string_view::npos || !notation.ends_with(")")) return false;
      array = notation.substr(0, open);
      record = std::stoi(std::string(notation.substr(open + 1)));
    }
    const auto file = arrays.find(array);
    if (file == arrays.end() || record < file->second.first || record > file->second.last) return false;
    lines[file->second.name][size_t(record - file->second.first)] = ExchangeRecord(value);
  }
  for (const auto& [name, records] : lines) {
    if (!RewriteLines(folder / name, records).ok()) return false;
  }
  return true;
}

inline bool WriteSparseExchangeSet(const std::filesystem::path& folder, std::initializer_list<SparseValue> values) {
  return WriteSparseExchangeSet(folder, std::span<const SparseValue>(values.begin(), values.size()));
}

// The chart a program reads from such a set.
inline InterpreterState SparseChart(std::initializer_list<SparseValue> values) {
  TestFolder folder;
  InterpreterState state;
  if (WriteSparseExchangeSet(folder.path(), values)) LoadInterpreterState(state, folder.path());
  return state;
}

// A fresh folder that is the working folder while it lives; programs
// started meanwhile take it as theirs.
class WorkingFolder : public TestFolder {
 public:
  WorkingFolder() : saved_(std::filesystem::current_path()) { std::filesystem::current_path(path()); }
  ~WorkingFolder() { std::filesystem::current_path(saved_); }

 private:
  std::filesystem::path saved_;
};

}  // namespace zorvic::testing

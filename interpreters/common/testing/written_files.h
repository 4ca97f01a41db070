#pragma once
// For tests of the interpreter programs: one program's rules run over a
// sparse chart in a fresh folder, and the lines of every file it wrote to,
// the joined report aside.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "interpreters/common/rule_table.h"
#include "interpreters/common/run_interpreter.h"
#include "interpreters/common/testing/exchange_set.h"
#include "platform/textfile/cp1251.h"

namespace zorvic::testing {

using Files = std::map<std::string, std::vector<std::string>>;

struct Written {
  int status = -1;
  Files files;  // each ".doc" file written but the joined report, as lines
};

inline Written RunOver(const InterpreterProgram& program, const std::vector<SparseValue>& chart) {
  namespace fs = std::filesystem;
  TestFolder folder;
  EXPECT_TRUE(WriteSparseExchangeSet(folder.path(), chart));
  Written written;
  written.status = RunInterpreter(program, folder.path());
  for (const fs::directory_entry& entry : fs::directory_iterator(folder.path())) {
    const std::string name = entry.path().filename().string();
    if (!name.ends_with(".doc") || name == "0text.doc" || fs::file_size(entry.path()) == 0) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    std::string text = FromCp1251(bytes.str());
    std::vector<std::string>& lines = written.files[name];
    for (size_t end; (end = text.find("\r\n")) != std::string::npos; text.erase(0, end + 2))
      lines.push_back(text.substr(0, end));
    EXPECT_EQ(text, "") << name << " ends in part of a line";
  }
  return written;
}

// Bodies 1 Sun .. 17 Druj 21 degrees apart from 1 degree on, so that no two
// are within any orb, then the values given, which may move some.
inline std::vector<SparseValue> Spread(std::initializer_list<SparseValue> values) {
  static const char* const kLongitudes[] = {"L(1)",  "L(2)",  "L(3)",  "L(4)",  "L(5)",  "L(6)",
                                            "L(7)",  "L(8)",  "L(9)",  "L(10)", "L(11)", "L(12)",
                                            "L(13)", "L(14)", "L(15)", "L(16)", "L(17)"};
  std::vector<SparseValue> chart;
  for (int body = 1; body <= 17; ++body) chart.push_back({kLongitudes[body - 1], 21.0 * (body - 1) + 1});
  chart.insert(chart.end(), values.begin(), values.end());
  return chart;
}

// The worded line of a row, failing the test when there is none.
inline std::string WordedOf(std::span<const WordedLine> lines, std::string_view row) {
  for (const WordedLine& line : lines) {
    if (line.row == row) return std::string(line.text);
  }
  ADD_FAILURE() << "no worded line " << row;
  return {};
}

}  // namespace zorvic::testing

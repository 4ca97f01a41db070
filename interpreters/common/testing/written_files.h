#pragma once
// For tests of the interpreter programs: one program's rules run over a
// sparse chart in a fresh folder, and the lines it wrote, file by file.

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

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

inline Written RunOver(const InterpreterProgram& program, std::initializer_list<SparseValue> chart) {
  TestFolder folder;
  EXPECT_TRUE(WriteSparseExchangeSet(folder.path(), chart));
  Written written;
  written.status = RunInterpreter(program, folder.path());
  for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder.path())) {
    const std::string name = entry.path().filename().string();
    if (!name.ends_with(".doc") || name == "0text.doc" || std::filesystem::file_size(entry.path()) == 0) continue;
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

// The worded line of a row, failing the test when there is none.
inline std::string WordedOf(std::span<const WordedLine> lines, std::string_view row) {
  for (const WordedLine& line : lines) {
    if (line.row == row) return std::string(line.text);
  }
  ADD_FAILURE() << "no worded line " << row;
  return {};
}

}  // namespace zorvic::testing

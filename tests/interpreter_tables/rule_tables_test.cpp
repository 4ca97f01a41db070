// Every interpreter program's rule tables as they stand: each compiles
// without a fault, holds the texts its testdata lists byte for byte and no
// other quoted text, and its worded lines pass the checks across all nine.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "interpreters/common/rule_table.h"
#include "interpreters/dorsel/dorsel.h"
#include "interpreters/maskar/maskar.h"
#include "interpreters/nelvor/nelvor.h"
#include "interpreters/opvik/opvik.h"
#include "interpreters/rara/rara.h"
#include "interpreters/sarnik/sarnik.h"
#include "interpreters/telkin/telkin.h"
#include "interpreters/varmo/varmo.h"

namespace zorvic {
namespace {

namespace fs = std::filesystem;

struct Program {
  const char* name;
  const char* folder;
  const ProgramRules* rules;  // none until its tables are built; kentrel has none
};

std::vector<Program> Registry() {
  return {
      {"moon", "rara", &RaraRules()},       {"telkin", "telkin", &TelkinRules()}, {"maskar", "maskar", &MaskarRules()},
      {"sarnik", "sarnik", &SarnikRules()}, {"nelvor", "nelvor", &NelvorRules()}, {"varmo", "varmo", &VarmoRules()},
      {"dorsel", "dorsel", &DorselRules()}, {"kentrel", "kentrel", nullptr},      {"opvik", "opvik", &OpvikRules()},
  };
}

TEST(RuleTables, EachProgramsTablesCompileWithoutAFault) {
  for (const Program& program : Registry()) {
    if (!program.rules) continue;
    SCOPED_TRACE(program.name);
    std::vector<std::string> problems;
    CompiledRules::Compile(*program.rules, problems);
    for (const std::string& problem : problems) ADD_FAILURE() << problem;
  }
}

TEST(RuleTables, TheQuotedTextsAreTheListedOnesByteForByte) {
  for (const Program& program : Registry()) {
    const fs::path list = fs::path(INTERPRETERS_DIR) / program.folder / "testdata" / "quoted_texts.txt";
    if (!fs::exists(list)) continue;
    SCOPED_TRACE(program.name);
    ASSERT_NE(program.rules, nullptr) << "texts listed for a program without tables";
    std::set<std::string> listed, quoted;
    std::ifstream in(list, std::ios::binary);
    for (std::string line; std::getline(in, line);) listed.insert(line);
    for (const RuleTable& table : program.rules->tables) {
      for (const TableRow& row : table.rows) {
        if (!row.line.empty()) quoted.insert(std::string(row.line));
      }
    }
    for (const std::string& text : listed) EXPECT_TRUE(quoted.count(text)) << "missing or differing: [" << text << "]";
    for (const std::string& text : quoted) EXPECT_TRUE(listed.count(text)) << "not listed: [" << text << "]";
  }
}

TEST(RuleTables, WordedLinesAreSoundAndUnlikeAnyOtherLineOfTheNine) {
  std::vector<const ProgramRules*> programs;
  for (const Program& program : Registry()) {
    if (program.rules) programs.push_back(program.rules);
  }
  for (const std::string& problem : CheckWordedLines(programs)) ADD_FAILURE() << problem;
}

}  // namespace
}  // namespace zorvic

// A sample person's whole interpretation with the real interpreter
// programs: kentrel finds the oppositions and starts opvik, whose headings
// reach the statistics file; telkin, varmo and dorsel write the blocks the
// chart chooses; and the report is the chapters as they stand once every
// program has ended.

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/sample_lists.h"
#include "interpreters/common/testing/written_files.h"
#include "interpreters/dorsel/dorsel.h"
#include "interpreters/opvik/opvik.h"
#include "interpreters/telkin/telkin.h"
#include "interpreters/varmo/varmo.h"
#include "platform/process/process.h"
#include "tests/scenarios/scenario_fixture.h"

namespace zorvic::testing {
namespace {

using namespace std::chrono_literals;

class RealProgramsTest : public ScenarioTest {
 protected:
  void SetUp() override {
    run_ = std::make_unique<ProgramRun>(library_, BatchSettings{ZORVIC_PROGRAMS_DIR, 30s});
    Show();
  }
  static void Pick(forms::ListBox& list, int row) {
    list.scrollToItem(list.item(row));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(row)).center());
  }
  // Sample person "36" at 12 h 00 min, interpreted to the end of every program.
  void InterpretSample36() {
    constexpr int kRow = 14;
    ASSERT_STREQ(SamplePersonOfRow(kRow)->code, "36");
    Pick(*Form().List1, kRow);
    Type(MainField::tm, "12");
    Type(MainField::minm, "00");
    Click(Form().Cmd120);
    Click(Form().Compute);
    ASSERT_FALSE(AnyProgramRunning());
  }
};

// A program's lines of the blocks whose headings stand in "statist.doc", by
// file, in the order the program tests its rows.
struct ChosenBlocks {
  std::vector<std::string> headings;
  std::map<std::string, std::vector<std::string>> lines;
  std::set<std::string> all_lines;  // every chapter line the program can write
};

ChosenBlocks Chosen(const ProgramRules& rules, const std::vector<std::string>& statist) {
  std::vector<std::string> problems;
  const CompiledRules compiled = CompiledRules::Compile(rules, problems);
  EXPECT_TRUE(problems.empty());
  ChosenBlocks chosen;
  for (const RuleTable& table : rules.tables) {
    bool block_chosen = false;
    for (const CompiledRow& row : compiled.Table(table.name).rows) {
      if (row.file == "statist.doc") {
        block_chosen = std::count(statist.begin(), statist.end(), std::string(row.line)) > 0;
        if (block_chosen) chosen.headings.emplace_back(row.line);
        continue;
      }
      chosen.all_lines.emplace(row.line);
      if (block_chosen) chosen.lines[row.file].emplace_back(row.line);
    }
  }
  return chosen;
}

TEST_F(RealProgramsTest, ASamplePersonsReportHoldsOpviksOppositionsOnce) {
  InterpretSample36();

  // The chart of this pass: Mercury and Venus opposite Ketu, the Rara in no
  // opposition.
  const std::vector<std::string> longitudes = LinesOf(FileText("pl.txt"));
  ASSERT_GE(longitudes.size(), 13u);
  EXPECT_NEAR(std::stod(longitudes[2]), 27.36, 0.01);
  EXPECT_NEAR(std::stod(longitudes[3]), 24.65, 0.01);
  EXPECT_NEAR(std::stod(longitudes[12]), 205.64, 0.01);

  const std::string statist = FileText("statist.doc");
  const std::vector<std::string> opvik_lines = {"        МЕРКУРИЙ В ОППОЗИЦИИ c КЕТУ",
                                                "        ВЕНЕРА В ОППОЗИЦИИ c Кету"};
  std::set<std::string> headings;  // every heading opvik can write
  for (const RuleTable& table : OpvikRules().tables) {
    for (const RuleRow& row : table.rows) {
      if (row.file == "statist") headings.insert(std::string(row.line));
    }
  }
  std::vector<std::string> found;
  for (const std::string& line : LinesOf(statist)) {
    if (headings.count(line)) found.push_back(line);
  }
  EXPECT_EQ(found, opvik_lines);

  std::string chapters;
  for (int chapter = 0; chapter <= 18; ++chapter) {
    std::string bytes;
    ReadBytes(std::to_string(chapter) + ".doc", bytes);
    chapters += bytes;
  }
  std::string joined;
  ASSERT_TRUE(ReadBytes("0text.doc", joined).ok());
  EXPECT_EQ(joined, chapters);
  EXPECT_EQ(State().ReportText, FromCp1251(joined));
  for (const std::string& line : Form().Surface().Lines())
    EXPECT_NE(line.rfind("Программа интерпретации ", 0), 0u) << line;
}

}  // namespace
}  // namespace zorvic::testing

namespace zorvic::testing {
namespace {

TEST_F(RealProgramsTest, ASamplePersonsReportHoldsTelkinsVarmosAndDorselsBlocksInTheirOrder) {
  InterpretSample36();
  const std::vector<std::string> statist = LinesOf(FileText("statist.doc"));
  const struct {
    const ProgramRules* rules;
    std::vector<std::string> headings;
  } programs[] = {
      {&TelkinRules(), {"       МЕРКУРИЙ В ОВНЕ", "       ВЕНЕРА В ОBНЕ"}},
      // The Sun 2.30 degrees from Mercury, 0.41 from Venus, 6.21 from Mars
      // and 0.58 from Rahu; no body within 0.3 degrees, no Rara conjunction.
      {&VarmoRules(),
       {"        СОЛНЦЕ в СОЕДИНЕНИИ с МЕРКУРИЕМ", "        СОЛНЦЕ В СОЕДИНЕНИИ С ВЕНЕРОЙ",
        "        СОЛНЦЕ В СОЕДИНЕНИИ С МАРСОМ", "       СОЛНЦЕ В СОЕДИНЕНИИ С СЕВЕРНЫМ ЛУННЫМ УЗЛОМ"}},
      {&DorselRules(), {"     САТУРН В СОЕДИНЕНИИ c СЕЛЕНОЙ", "      НЕПТУН В СОЕДИНЕНИИ С ПРОЗЕРПИНОЙ"}},
  };
  for (const auto& program : programs) {
    SCOPED_TRACE(std::string(program.rules->program));
    const ChosenBlocks chosen = Chosen(*program.rules, statist);
    EXPECT_EQ(chosen.headings, program.headings);
    // In each chapter the program's lines are lines of the chosen blocks,
    // in row order.
    for (int chapter = 0; chapter <= 18; ++chapter) {
      const std::string file = std::to_string(chapter) + ".doc";
      const auto candidates = chosen.lines.find(file);
      size_t next = 0;
      for (const std::string& line : LinesOf(FileText(file))) {
        if (!chosen.all_lines.count(line)) continue;
        ASSERT_NE(candidates, chosen.lines.end()) << file << ": " << line;
        while (next < candidates->second.size() && candidates->second[next] != line) ++next;
        ASSERT_LT(next, candidates->second.size()) << file << ": out of its blocks or its order: " << line;
        ++next;
      }
    }
  }
  // varmo's first two lines of the Sun with Mercury, in this order.
  const std::vector<std::string> chapter3 = LinesOf(FileText("3.doc"));
  const auto own_judgement = std::find(chapter3.begin(), chapter3.end(), "Неумение оценивать самого себя.");
  const auto own_experience = std::find(chapter3.begin(), chapter3.end(), Worded(VarmoWordedLines(), "Sun 12"));
  ASSERT_NE(own_judgement, chapter3.end());
  ASSERT_NE(own_experience, chapter3.end());
  EXPECT_LT(own_judgement, own_experience);
  std::string joined;
  ASSERT_TRUE(ReadBytes("0text.doc", joined).ok());
  EXPECT_NE(FromCp1251(joined).find("Неумение оценивать самого себя.\r\n"), std::string::npos);
}

}  // namespace
}  // namespace zorvic::testing

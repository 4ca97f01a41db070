// A sample person's whole interpretation with the real interpreter
// programs: kentrel finds the oppositions and starts opvik, whose headings
// reach the statistics file, and the report is the chapters as they stand
// once every program has ended.

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/sample_lists.h"
#include "interpreters/maskar/maskar.h"
#include "interpreters/nelvor/nelvor.h"
#include "interpreters/opvik/opvik.h"
#include "interpreters/sarnik/sarnik.h"
#include "platform/process/process.h"
#include "tests/scenarios/scenario_fixture.h"

namespace zorvic::testing {
namespace {

using namespace std::chrono_literals;

// The headings a program's tables can write.
std::set<std::string> Headings(const ProgramRules& rules) {
  std::set<std::string> headings;
  for (const RuleTable& table : rules.tables) {
    for (const RuleRow& row : table.rows) {
      if (row.file == "statist") headings.insert(std::string(row.line));
    }
  }
  return headings;
}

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
  // The sample person of that row interpreted at 12 h 00 min with the real
  // programs, all of them ended.
  void Interpret(int row) {
    Pick(*Form().List1, row);
    Type(MainField::tm, "12");
    Type(MainField::minm, "00");
    Click(Form().Cmd120);
    Click(Form().Compute);
  }
};

TEST_F(RealProgramsTest, ASamplePersonsReportHoldsOpviksOppositionsOnce) {
  constexpr int kRow = 14;
  ASSERT_STREQ(SamplePersonOfRow(kRow)->code, "36");
  Interpret(kRow);
  ASSERT_FALSE(AnyProgramRunning());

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
  const std::set<std::string> headings = Headings(OpvikRules());  // every heading opvik can write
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

// The line a row writes, quoted or worded.
std::string LineOf(const ProgramRules& rules, const RuleTable& table, const RuleRow& row) {
  if (!row.line.empty()) return std::string(row.line);
  const std::string id = std::string(table.name) + " " + std::to_string(row.number);
  for (const WordedLine& line : rules.worded) {
    if (line.row == id) return std::string(line.text);
  }
  return {};
}

TEST_F(RealProgramsTest, TheSignProgramsWriteTheBlocksOfASamplePersonsChart) {
  constexpr int kRow = 15;
  ASSERT_STREQ(SamplePersonOfRow(kRow)->code, "37");
  Interpret(kRow);
  ASSERT_FALSE(AnyProgramRunning());

  const std::vector<std::string> longitudes = LinesOf(FileText("pl.txt"));
  ASSERT_GE(longitudes.size(), 11u);
  const double expected[] = {60.91, 86.48, 217.02, 229.91, 73.03, 69.81, 187.68};  // Mars .. Chiron
  for (int body = 5; body <= 11; ++body) EXPECT_NEAR(std::stod(longitudes[size_t(body - 1)]), expected[body - 5], 0.01);

  const struct {
    const ProgramRules& rules;
    std::vector<std::string> headings;
    std::set<std::string_view> blocks;
  } programs[] = {
      {MaskarRules(), {"       МАРС в БЛИЗНЕЦАХ", "       ЮПИТЕР В БЛИЗНЕЦАХ"}, {"Mars Gemini", "Jupiter Gemini"}},
      {SarnikRules(), {"       САТУРН в СКОРПИОНЕ", "       Уран в Скорпионе"}, {"Saturn Scorpio", "Uranus Scorpio"}},
      {NelvorRules(), {"        НЕПТУН в БЛИЗНЕЦАХ", "        Плутон в Близнецах"},
       {"Neptune Gemini", "Pluto Gemini", "Chiron every sign"}},
  };
  const std::vector<std::string> statist = LinesOf(FileText("statist.doc"));
  std::map<std::string, std::vector<std::string>> chapters;
  for (int chapter = 0; chapter <= 18; ++chapter) {
    const std::string name = std::to_string(chapter) + ".doc";
    chapters[name] = LinesOf(FileText(name));
  }
  for (const auto& program : programs) {
    SCOPED_TRACE(program.rules.program);
    const std::set<std::string> headings = Headings(program.rules);
    std::vector<std::string> found;
    for (const std::string& line : statist) {
      if (headings.count(line)) found.push_back(line);
    }
    EXPECT_EQ(found, program.headings);

    // Each of the program's lines in a chapter is one of the chosen blocks,
    // in their row order.
    std::map<std::string, std::vector<std::string>> chosen;
    std::set<std::string> any;
    for (const RuleTable& table : program.rules.tables) {
      for (const RuleRow& row : table.rows) {
        if (row.file == "statist") continue;
        const std::string line = LineOf(program.rules, table, row);
        any.insert(line);
        if (program.blocks.count(table.name)) chosen[std::string(row.file) + ".doc"].push_back(line);
      }
    }
    for (const auto& [name, lines] : chapters) {
      size_t next = 0;
      const std::vector<std::string>& order = chosen[name];
      for (const std::string& line : lines) {
        if (!any.count(line)) continue;
        while (next < order.size() && order[next] != line) ++next;
        EXPECT_LT(next, order.size()) << name << ": " << line;
        if (next < order.size()) ++next;
      }
    }
  }
  std::string uranus_in_scorpio;
  for (const WordedLine& line : SarnikWordedLines()) {
    if (line.row == "Uranus Scorpio 1") uranus_in_scorpio = std::string(line.text);
  }
  const std::vector<std::string>& sixth = chapters["6.doc"];
  EXPECT_NE(std::find(sixth.begin(), sixth.end(), uranus_in_scorpio), sixth.end());
  std::string joined;
  ASSERT_TRUE(ReadBytes("0text.doc", joined).ok());
  EXPECT_NE(FromCp1251(joined).find(uranus_in_scorpio), std::string::npos);
}

}  // namespace
}  // namespace zorvic::testing

// A sample person's whole interpretation with the real interpreter
// programs: kentrel finds the oppositions and starts opvik, whose headings
// reach the statistics file, and the report is the chapters as they stand
// once every program has ended.

#include <set>
#include <string>
#include <vector>

#include "app/sample_lists.h"
#include "interpreters/opvik/opvik.h"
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
};

TEST_F(RealProgramsTest, ASamplePersonsReportHoldsOpviksOppositionsOnce) {
  constexpr int kRow = 14;
  ASSERT_STREQ(SamplePersonOfRow(kRow)->code, "36");
  Pick(*Form().List1, kRow);
  Type(MainField::tm, "12");
  Type(MainField::minm, "00");
  Click(Form().Cmd120);
  Click(Form().Compute);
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

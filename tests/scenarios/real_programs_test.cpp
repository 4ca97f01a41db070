// A sample person's whole interpretation with the real interpreter
// programs: kentrel finds the oppositions and starts opvik, whose headings
// reach the statistics file, and the report is the chapters as they stand
// once every program has ended.

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/sample_lists.h"
#include "interpreters/opvik/opvik.h"
#include "interpreters/rara/rara.h"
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
  // The sample person of the row at 12 h 00 min through the interpretation,
  // every program ended; the Rara's longitude of the pass.
  double InterpretSamplePerson(int row, const char* code) {
    EXPECT_STREQ(SamplePersonOfRow(row)->code, code);
    Pick(*Form().List1, row);
    Type(MainField::tm, "12");
    Type(MainField::minm, "00");
    Click(Form().Cmd120);
    Click(Form().Compute);
    EXPECT_FALSE(AnyProgramRunning());
    const std::vector<std::string> longitudes = LinesOf(FileText("pl.txt"));
    return longitudes.size() >= 2 ? std::stod(longitudes[1]) : -1;
  }
};

TEST_F(RealProgramsTest, ASamplePersonsReportHoldsOpviksOppositionsOnce) {
  InterpretSamplePerson(14, "36");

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

// moon's line of a row of a sign's block, quoted or worded.
std::string MoonLine(std::string_view sign, int number) {
  for (const RuleTable& table : RaraRules().tables) {
    if (table.name != sign) continue;
    const RuleRow& row = table.rows[size_t(number - 1)];
    if (!row.line.empty()) return std::string(row.line);
  }
  const std::string id = std::string(sign) + " " + std::to_string(number);
  for (const WordedLine& line : RaraWordedLines()) {
    if (line.row == id) return std::string(line.text);
  }
  ADD_FAILURE() << "no line " << id;
  return {};
}

// Where a line stands in a chapter; the chapter's size when it is not there.
size_t At(const std::vector<std::string>& lines, const std::string& line) {
  return size_t(std::find(lines.begin(), lines.end(), line) - lines.begin());
}

TEST_F(RealProgramsTest, MoonWritesTheRaraInScorpioForSamplePerson36) {
  EXPECT_NEAR(InterpretSamplePerson(14, "36"), 235.56, 0.01);

  std::set<std::string> headings;
  for (const RuleTable& table : RaraRules().tables) headings.insert(std::string(table.rows.front().line));
  std::vector<std::string> moon_headings;
  for (const std::string& line : LinesOf(FileText("statist.doc"))) {
    if (headings.count(line)) moon_headings.push_back(line);
  }
  EXPECT_EQ(moon_headings, std::vector<std::string>{"        ЛУНА в СКОРПИОНЕ"});

  const std::vector<std::string> chapter1 = LinesOf(FileText("1.doc"));
  const size_t placement = At(chapter1, "ЛУНА в Вашем Гороскопе находится в Скорпионе.");
  ASSERT_LT(placement + 2, chapter1.size());
  EXPECT_EQ(chapter1[placement + 1], " Kлючевое слово - эмоциональное  самообладание.");
  EXPECT_EQ(chapter1[placement + 2], MoonLine("Scorpio", 4));
  size_t previous = placement + 2;
  for (int row : {8, 9, 11, 12, 38, 39}) {
    SCOPED_TRACE(row);
    const size_t at = At(chapter1, MoonLine("Scorpio", row));
    EXPECT_LT(at, chapter1.size());
    EXPECT_GT(at, previous);
    previous = at;
  }
  EXPECT_EQ(Count(LinesOf(FileText("4.doc")), MoonLine("Scorpio", 6)), 1);
  EXPECT_EQ(Count(LinesOf(FileText("5.doc")), MoonLine("Scorpio", 13)), 1);

  const std::vector<std::string> chapter7 = LinesOf(FileText("7.doc"));
  const size_t list = At(chapter7, " - Как партнеру удержать Bac? Нужно:");
  ASSERT_LE(list + 14, chapter7.size());
  for (int row = 14; row <= 27; ++row) EXPECT_EQ(chapter7[list + size_t(row - 14)], MoonLine("Scorpio", row));
  EXPECT_EQ(chapter7[list + 7], "  Партнеру не следует:");

  // The join holds the chapters as they stand.
  EXPECT_NE(FileText("0text.doc").find(MoonLine("Scorpio", 13)), std::string::npos);
}

TEST_F(RealProgramsTest, MoonPutsTheCapricornTwinsLineInChapter14ForSamplePerson28) {
  EXPECT_NEAR(InterpretSamplePerson(7, "28"), 273.3, 0.05);

  EXPECT_EQ(Count(LinesOf(FileText("14.doc")), MoonLine("Capricorn", 44)), 1);
  const std::vector<std::string> chapter1 = LinesOf(FileText("1.doc"));
  const struct {
    const char* sign;
    int row;
  } twins[] = {{"Taurus", 45}, {"Gemini", 47}, {"Cancer", 35},    {"Leo", 3},         {"Virgo", 32},   {"Libra", 41},
               {"Scorpio", 39}, {"Sagittarius", 29}, {"Capricorn", 44}, {"Aquarius", 52}, {"Pisces", 45}};
  for (const auto& t : twins) EXPECT_EQ(Count(chapter1, MoonLine(t.sign, t.row)), 0) << t.sign;
}

}  // namespace
}  // namespace zorvic::testing

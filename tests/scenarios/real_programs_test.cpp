// A sample person's whole interpretation with the real interpreter
// programs: kentrel finds the oppositions and starts opvik, whose headings
// reach the statistics file; telkin, varmo and dorsel, and the sign programs
// moon, maskar, sarnik and nelvor, write the blocks the chart chooses; and the
// report is the chapters as they stand once every program has ended.

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/sample_lists.h"
#include "interpreters/common/exchange_reader.h"
#include "interpreters/common/testing/written_files.h"
#include "interpreters/dorsel/dorsel.h"
#include "interpreters/maskar/maskar.h"
#include "interpreters/nelvor/nelvor.h"
#include "interpreters/opvik/opvik.h"
#include "interpreters/rara/rara.h"
#include "interpreters/sarnik/sarnik.h"
#include "interpreters/telkin/telkin.h"
#include "interpreters/varmo/varmo.h"
#include "platform/process/process.h"
#include "tests/scenarios/scenario_fixture.h"

namespace zorvic::testing {
namespace {

using namespace std::chrono_literals;

// The headings a program's tables can write.
std::set<std::string> Headings(const ProgramRules& rules) {
  std::set<std::string> headings;
  for (const RuleTable& table : rules.tables) {
    for (const TableRow& row : table.rows) {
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
    ASSERT_FALSE(AnyProgramRunning());
  }
  // Sample person "36" at 12 h 00 min, interpreted to the end of every program.
  void InterpretSample36() {
    constexpr int kRow = 14;
    ASSERT_STREQ(SamplePersonOfRow(kRow)->code, "36");
    Interpret(kRow);
  }
  // The Rara's longitude of the pass.
  double RaraLongitude() {
    const std::vector<std::string> longitudes = LinesOf(FileText("pl.txt"));
    return longitudes.size() >= 2 ? std::stod(longitudes[1]) : -1;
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
  const std::set<std::string> headings = Headings(OpvikRules());  // every heading opvik can write
  std::vector<std::string> found;
  for (const std::string& line : LinesOf(statist)) {
    if (headings.count(line)) found.push_back(line);
  }
  EXPECT_EQ(found, opvik_lines);

  std::string chapters;
  for (int chapter = 0; chapter <= 18; ++chapter) {
    std::string bytes;
    ReadBytes(std::to_string(chapter) + ".doc", bytes, Links::kFollowed);
    chapters += bytes;
  }
  std::string joined;
  ASSERT_TRUE(ReadBytes("0text.doc", joined, Links::kFollowed).ok());
  EXPECT_EQ(joined, chapters);
  EXPECT_EQ(State().ReportText, FromCp1251(joined));
  for (const std::string& line : Form().Surface().Lines())
    EXPECT_NE(line.rfind("Программа интерпретации ", 0), 0u) << line;
}

// The line a row writes, quoted or worded.
std::string LineOf(const ProgramRules& rules, const RuleTable& table, const TableRow& row) {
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

  const std::vector<std::string> longitudes = LinesOf(FileText("pl.txt"));
  ASSERT_GE(longitudes.size(), 11u);
  const double expected[] = {60.91, 86.48, 217.02, 229.91, 73.03, 69.81, 187.68};  // Mars .. Chiron
  for (int body = 5; body <= 11; ++body) EXPECT_NEAR(std::stod(longitudes[size_t(body - 1)]), expected[body - 5], 0.01);

  const struct {
    const ProgramRules& rules;
    std::vector<std::string> headings;
    std::set<std::string_view> blocks;
    // clang-format off
  } programs[] = {
      {MaskarRules(), {"       МАРС в БЛИЗНЕЦАХ", "       ЮПИТЕР В БЛИЗНЕЦАХ"}, {"Mars Gemini", "Jupiter Gemini"}},
      {SarnikRules(), {"       САТУРН в СКОРПИОНЕ", "       Уран в Скорпионе"}, {"Saturn Scorpio", "Uranus Scorpio"}},
      {NelvorRules(), {"        НЕПТУН в БЛИЗНЕЦАХ", "        Плутон в Близнецах"},
       {"Neptune Gemini", "Pluto Gemini", "Chiron every sign"}},
  };
  // clang-format on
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
      for (const TableRow& row : table.rows) {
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
  ASSERT_TRUE(ReadBytes("0text.doc", joined, Links::kFollowed).ok());
  EXPECT_NE(FromCp1251(joined).find(uranus_in_scorpio), std::string::npos);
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
    // clang-format off
  } programs[] = {
      {&TelkinRules(), {"       МЕРКУРИЙ В ОВНЕ", "       ВЕНЕРА В ОBНЕ"}},
      // The Sun 2.30 degrees from Mercury, 0.41 from Venus, 6.21 from Mars
      // and 0.58 from Rahu; no body within 0.3 degrees, no Rara conjunction.
      {&VarmoRules(),
       {"        СОЛНЦЕ в СОЕДИНЕНИИ с МЕРКУРИЕМ", "        СОЛНЦЕ В СОЕДИНЕНИИ С ВЕНЕРОЙ",
        "        СОЛНЦЕ В СОЕДИНЕНИИ С МАРСОМ", "       СОЛНЦЕ В СОЕДИНЕНИИ С СЕВЕРНЫМ ЛУННЫМ УЗЛОМ"}},
      {&DorselRules(), {"     САТУРН В СОЕДИНЕНИИ c СЕЛЕНОЙ", "      НЕПТУН В СОЕДИНЕНИИ С ПРОЗЕРПИНОЙ"}},
  };
  // clang-format on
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
  const auto own_experience = std::find(chapter3.begin(), chapter3.end(), WordedOf(VarmoWordedLines(), "Sun 12"));
  ASSERT_NE(own_judgement, chapter3.end());
  ASSERT_NE(own_experience, chapter3.end());
  EXPECT_LT(own_judgement, own_experience);
  std::string joined;
  ASSERT_TRUE(ReadBytes("0text.doc", joined, Links::kFollowed).ok());
  EXPECT_NE(FromCp1251(joined).find("Неумение оценивать самого себя.\r\n"), std::string::npos);
}

// moon's line of a row of a sign's block, quoted or worded.
std::string MoonLine(std::string_view sign, int number) {
  for (const RuleTable& table : RaraRules().tables) {
    if (table.name != sign) continue;
    std::string line = LineOf(RaraRules(), table, table.rows[size_t(number - 1)]);
    if (line.empty()) ADD_FAILURE() << "no line " << sign << " " << number;
    return line;
  }
  ADD_FAILURE() << "no block " << sign;
  return {};
}

// Where a line stands in a chapter; the chapter's size when it is not there.
size_t At(const std::vector<std::string>& lines, const std::string& line) {
  return size_t(std::find(lines.begin(), lines.end(), line) - lines.begin());
}

TEST_F(RealProgramsTest, MoonWritesTheRaraInScorpioForSamplePerson36) {
  InterpretSample36();
  EXPECT_NEAR(RaraLongitude(), 235.56, 0.01);

  const std::set<std::string> headings = Headings(RaraRules());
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
  constexpr int kRow = 7;
  ASSERT_STREQ(SamplePersonOfRow(kRow)->code, "28");
  Interpret(kRow);
  EXPECT_NEAR(RaraLongitude(), 273.3, 0.05);

  EXPECT_EQ(Count(LinesOf(FileText("14.doc")), MoonLine("Capricorn", 44)), 1);
  const std::vector<std::string> chapter1 = LinesOf(FileText("1.doc"));
  const struct {
    const char* sign;
    int row;
  } twins[] = {{"Taurus", 45},  {"Gemini", 47},      {"Cancer", 35},    {"Leo", 3},       {"Virgo", 32}, {"Libra", 41},
               {"Scorpio", 39}, {"Sagittarius", 29}, {"Capricorn", 44}, {"Aquarius", 52}, {"Pisces", 45}};
  for (const auto& t : twins) EXPECT_EQ(Count(chapter1, MoonLine(t.sign, t.row)), 0) << t.sign;
}

// The exchange set a real pass writes is read by the programs without a
// fault, person after person, one person a run.
TEST_F(RealProgramsTest, TheExchangeSetsOfRealPassesReadWithoutAFault) {
  for (int row : {1, 5, 9, 16}) {
    SCOPED_TRACE(SamplePersonOfRow(row)->code);
    if (row != 1) {
      run_ = std::make_unique<ProgramRun>(library_, BatchSettings{ZORVIC_PROGRAMS_DIR, 30s});
      Show();
    }
    Interpret(row);
    InterpreterState read;
    const ExchangeLoad load = LoadInterpreterState(read);
    EXPECT_TRUE(load.ok()) << load.problems.front();
    for (const std::string& line : Form().Surface().Lines())
      EXPECT_NE(line.rfind("Программа интерпретации ", 0), 0u) << line;
  }
}

}  // namespace
}  // namespace zorvic::testing

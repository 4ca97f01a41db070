// The calibration study on 20 charts: one seed gives one report, the report
// has its summary, its four moments and a line for every rule of every
// table, and each rule's counts nest (a test holds only where the gates
// did, a line is written only where the test held). Every driver is seen:
// each moment is said in every chart, every visited row belongs to a
// registered table and each driver's tables count under its own stage. A
// candidate table replaces the shipped one for the run. No rule's figure
// is checked.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "interpretation/rule_tables.h"
#include "tools/af_calibration/calibration.h"
#include "tools/af_calibration/program_rules.h"

namespace zorvic::af_calibration {
namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> Cells(const std::string& line) {
  std::vector<std::string> cells;
  std::stringstream in(line.substr(1));
  for (std::string cell; std::getline(in, cell, '|');) cells.push_back(cell.substr(1, cell.size() - 2));
  return cells;
}

class StudyReportTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string pattern = (fs::temp_directory_path() / "af-calibration-test-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    for (const char* name : {"first.md", "second.md"}) {
      const std::string command = std::string(AF_CALIBRATION_PROGRAM) + " --charts 20 --seed 7 --out " +
                                  (folder_ / name).string() + " 2>/dev/null";
      ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }
    report_ = new std::string(ReadText(folder_ / "first.md"));

    // A candidate base of 200 everywhere, beside the shipped tables.
    fs::create_directories(folder_ / "candidate");
    std::ofstream table(folder_ / "candidate" / "af.txt", std::ios::binary);
    for (int body = 1; body <= 16; ++body) table << "200,200,200,200,200,200,200,200,200,200,200,200\r\n";
    table.close();
    const std::string command = std::string(AF_CALIBRATION_PROGRAM) + " --charts 3 --seed 7 --tables " +
                                (folder_ / "candidate").string() + " --out " + (folder_ / "candidate.md").string() +
                                " 2>/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
  }
  static void TearDownTestSuite() {
    delete report_;
    fs::remove_all(folder_);
  }

  static std::vector<std::string> Lines(const std::string& report = *report_) {
    std::vector<std::string> lines;
    std::stringstream in(report);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  static inline fs::path folder_;
  static inline std::string* report_ = nullptr;
};

TEST_F(StudyReportTest, OneSeedGivesOneReport) {
  EXPECT_FALSE(report_->empty());
  EXPECT_EQ(*report_, ReadText(folder_ / "second.md"));
}

TEST_F(StudyReportTest, TheReportHasItsSummaryMomentsAndEveryRuleWithNestedCounts) {
  const std::vector<std::string> lines = Lines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "# Rules and statuses over 20 random charts");
  int moments = 0, bodies = 0;
  std::set<std::string> routines;
  bool in_rules = false;
  for (const std::string& line : lines) {
    if (line.starts_with("### ")) ++moments;
    if (line.starts_with("| Sun | ") || line.starts_with("| Proserpina | ")) ++bodies;
    if (line.starts_with("## Every rule")) in_rules = true;
    if (!in_rules || !line.starts_with("| ") || line.starts_with("| subsystem") || line.starts_with("|---")) continue;
    const std::vector<std::string> cells = Cells(line);
    ASSERT_EQ(cells.size(), 6u) << line;
    routines.insert(cells[1]);
    const double gates = std::stod(cells[3]), test = std::stod(cells[4]), wrote = std::stod(cells[5]);
    EXPECT_LE(gates, 100) << line;
    EXPECT_LE(test, gates) << line;
    EXPECT_LE(wrote, test) << line;
  }
  EXPECT_EQ(moments, 4);
  EXPECT_EQ(bodies, 8);
  for (const RegisteredRuleTable& table : RuleTables())
    EXPECT_TRUE(routines.count(std::string(table.name))) << table.name;
  std::set<std::string> program_tables;
  ListProgramRules([&](const std::string& routine, const std::string&) {
    program_tables.insert(routine);
    return 0;
  });
  EXPECT_GT(program_tables.size(), 8u);
  for (const std::string& routine : program_tables) EXPECT_TRUE(routines.count(routine)) << routine;
}

TEST_F(StudyReportTest, EveryDriverSaysItsMomentsAndItsTablesCountUnderItsStage) {
  const std::vector<std::string> lines = Lines();
  int said = 0;
  for (const std::string& line : lines) {
    if (line.starts_with("### ")) {
      EXPECT_NE(line.find("said by its driver in 20 of 20 charts"), std::string::npos) << line;
      ++said;
    }
  }
  EXPECT_EQ(said, 4);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Rows visited outside every registered table: none."), lines.end());

  std::map<std::string, int> reached;
  bool in_rules = false;
  for (const std::string& line : lines) {
    if (line.starts_with("## ")) in_rules = line.starts_with("## Every rule");
    if (!in_rules || !line.starts_with("| ") || line.starts_with("| subsystem")) continue;
    const std::vector<std::string> cells = Cells(line);
    for (const char* stage :
         {"EvaluatePlanetStrength", "InterpretStatusAndPatterns", "InterpretBodyStates", "InterpretChartType"}) {
      if (!cells[1].starts_with(stage)) continue;
      if (cells[0] != "(never reached)") {
        EXPECT_EQ(cells[0], stage) << line;
        ++reached[stage];
      }
    }
  }
  EXPECT_EQ(reached.size(), 4u);
}

TEST_F(StudyReportTest, ACandidateTableReplacesTheShippedOneForTheRun) {
  const std::vector<std::string> lines = Lines(ReadText(folder_ / "candidate.md"));
  const auto sun =
      std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with("| Sun | "); });
  ASSERT_NE(sun, lines.end());
  // The cosmogram's moment sees the base with at most a few points of speed,
  // siege and node.
  const double low = std::stod(Cells(*sun)[1]);
  EXPECT_GE(low, 180) << *sun;
  EXPECT_LE(low, 210) << *sun;
  EXPECT_NE(lines[2].find("Base table: af.txt, FNV-1a "), std::string::npos);
  EXPECT_EQ(Lines()[2].find(lines[2].substr(lines[2].find("FNV-1a"))), std::string::npos);
}

// The summary's figures of one subsystem add up from its rules' lines.
TEST_F(StudyReportTest, TheSummaryCountsTheRulesOfEachSubsystem) {
  const std::vector<std::string> lines = Lines();
  std::map<std::string, std::vector<int>> summary, counted;
  bool in_summary = false, in_rules = false;
  for (const std::string& line : lines) {
    if (line.starts_with("## ")) {
      in_summary = line.starts_with("## Summary");
      in_rules = line.starts_with("## Every rule");
    }
    if (!line.starts_with("| ") || line.starts_with("| subsystem") || line.starts_with("|---")) continue;
    const std::vector<std::string> cells = Cells(line);
    if (in_summary) {
      summary[cells[0]] = {std::stoi(cells[1]), std::stoi(cells[2]), std::stoi(cells[3]), std::stoi(cells[4])};
    } else if (in_rules) {
      std::vector<int>& c = counted[cells[0]];
      c.resize(4);
      const double test = std::stod(cells[4]);
      c[0] += 1;
      c[1] += test == 0;
      c[2] += test == 100;
      c[3] += test >= 1 && test <= 50;
    }
  }
  EXPECT_FALSE(summary.empty());
  EXPECT_EQ(summary, counted);
}

TEST(BirthDrawsTest, DrawsStayInTheStudiedRangeAndRepeatForASeed) {
  BirthDraws a(3), b(3);
  for (int i = 0; i < 2000; ++i) {
    const Birth x = a.Next(), y = b.Next();
    ASSERT_EQ(x.year, y.year);
    ASSERT_EQ(x.latitude, y.latitude);
    EXPECT_GE(x.year, 1900);
    EXPECT_LE(x.year, 2010);
    EXPECT_GE(x.day, 1);
    EXPECT_LE(x.day, x.month == 2 ? 29 : 31);
    EXPECT_GE(x.month, 1);
    EXPECT_LE(x.month, 12);
    EXPECT_GE(x.latitude, -45);
    EXPECT_LE(x.latitude, 65);
    EXPECT_GE(x.longitude, -180);
    EXPECT_LT(x.longitude, 180);
    EXPECT_LE(std::abs(x.zone * 15 - x.longitude), 7.5);
  }
}

TEST(QuantileTest, TakesTheNearestRank) {
  const std::vector<double> values = {5, 1, 4, 2, 3, 6, 7, 8, 9, 10};
  EXPECT_EQ(Quantile(values, 0.05), 1);
  EXPECT_EQ(Quantile(values, 0.5), 5);
  EXPECT_EQ(Quantile(values, 0.95), 10);
  EXPECT_EQ(Quantile({}, 0.5), 0);
}

}  // namespace
}  // namespace zorvic::af_calibration

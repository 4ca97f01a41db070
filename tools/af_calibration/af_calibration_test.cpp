// The calibration study on 20 charts: one seed gives one report, the report
// has its summary, its four moments and a line for every rule of every
// table, and each rule's counts nest (a test holds only where the gates
// did, a line is written only where the test held). No figure is checked.

#include <gtest/gtest.h>
#include <stdlib.h>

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
  }
  static void TearDownTestSuite() {
    delete report_;
    fs::remove_all(folder_);
  }

  static std::vector<std::string> Lines() {
    std::vector<std::string> lines;
    std::stringstream in(*report_);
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

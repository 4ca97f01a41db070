// kentrel's aspect scan, and the program starting opvik beside itself.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "interpreters/common/exchange_reader.h"
#include "interpreters/common/testing/exchange_set.h"
#include "interpreters/common/testing/run_program.h"
#include "interpreters/kentrel/aspect_scan.h"
#include "platform/process/process.h"
#include "platform/textfile/cp1251.h"

namespace zorvic {
namespace {

namespace fs = std::filesystem;

using testing::SparseChart;

TEST(KentrelScan, TheFirstOppositionBeyond175DegreesStartsOpvikOnce) {
  const struct {
    const char* name;
    std::initializer_list<testing::SparseValue> chart;
    int starts;
    int first, second;
    // clang-format off
  } cases[] = {
      {"every longitude 0: all near-conjunctions", {}, 0, 0, 0},
      {"Mars 175.5 from the rest", {{"L(5)", 175.5}}, 1, 1, 5},
      {"Mars 175 from the rest: within no orb of 180", {{"L(5)", 175}}, 0, 0, 0},
      {"Mars 184.5 from the rest folds to 175.5", {{"L(5)", 184.5}}, 1, 1, 5},
      {"Jupiter and Saturn both opposite: once, at the first pair", {{"L(6)", 180}, {"L(7)", 180}}, 1, 1, 6},
      {"Druj opposite the Sun takes no part", {{"L(17)", 180}}, 0, 0, 0},
      {"Rahu and Ketu opposite, all else conjunct Rahu",
       {{"L(1)", 10}, {"L(2)", 10}, {"L(3)", 10}, {"L(4)", 10}, {"L(5)", 10}, {"L(6)", 10}, {"L(7)", 10},
        {"L(8)", 10}, {"L(9)", 10}, {"L(10)", 10}, {"L(11)", 10}, {"L(12)", 10}, {"L(13)", 190},
        {"L(14)", 10}, {"L(15)", 10}, {"L(16)", 10}},
       1, 1, 13},
      {"Proserpina 176 from the rest: the Sun's pair comes first", {{"L(10)", 100}, {"L(16)", 276}, {"L(1)", 100},
        {"L(2)", 100}, {"L(3)", 100}, {"L(4)", 100}, {"L(5)", 100}, {"L(6)", 100}, {"L(7)", 100}, {"L(8)", 100},
        {"L(9)", 100}, {"L(11)", 100}, {"L(12)", 100}, {"L(13)", 100}, {"L(14)", 100}, {"L(15)", 100}},
       1, 1, 16},
      {"a trine and a square start nothing", {{"L(5)", 120}, {"L(6)", 90}}, 0, 0, 0},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    int starts = 0;
    const AspectScan scan = ScanAspects(SparseChart(c.chart), [&] { return ++starts, true; });
    EXPECT_EQ(starts, c.starts);
    EXPECT_EQ(scan.opvik_started, c.starts > 0);
    EXPECT_FALSE(scan.start_failed);
    EXPECT_EQ(scan.first, c.first);
    EXPECT_EQ(scan.second, c.second);
  }
}

TEST(KentrelScan, AStartThatFailsIsTriedOnceAndSaidSo) {
  int starts = 0;
  const AspectScan scan = ScanAspects(SparseChart({{"L(5)", 180}, {"L(6)", 180}}), [&] { return ++starts, false; });
  EXPECT_EQ(starts, 1);
  EXPECT_TRUE(scan.opvik_started);
  EXPECT_TRUE(scan.start_failed);
}

class KentrelProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(bin, nullptr);
    ASSERT_TRUE(BecomeChildSubreaper());  // opvik is adopted here when kentrel ends
  }
  std::string Statist(const fs::path& folder) {
    std::ifstream in(folder / "statist.doc", std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return FromCp1251(bytes.str());
  }
  const char* bin = std::getenv("ZORVIC_BIN_DIR");
};

TEST_F(KentrelProgramTest, StartsOpvikBesideItselfOnRahuOppositeKetu) {
  testing::WorkingFolder folder;
  ASSERT_TRUE(testing::WriteSparseExchangeSet(folder.path(), {{"L(12)", 100}, {"L(13)", 280}}));
  const testing::ProgramRun run = testing::RunProgram(std::string(bin) + "/kentrel");
  ASSERT_TRUE(run.ended);
  EXPECT_EQ(run.status, 0) << run.said;
  ASSERT_EQ(run.others.size(), 1u);  // the opvik it started
  EXPECT_EQ(run.others[0].signal, 0);
  EXPECT_EQ(run.others[0].exitCode, 0);
}

TEST_F(KentrelProgramTest, TheRealOpvikRunsOnceOnAnOppositionAndNotWithout) {
  const struct {
    double mars;
    size_t opviks;
    std::string statist;
    // clang-format off
  } cases[] = {
      {175.5, 1,
       "        ЛУНА В ОППОЗИЦИИ С МАРСОМ\r\n"
       "         МЕРКУРИЙ В ОППОЗИЦИИ С МАРСОМ\r\n"
       "       BЕНЕРА В ОППОЗИЦИИ С МАРСОМ\r\n"},
      {175, 0, ""},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mars);
    testing::WorkingFolder folder;
    ASSERT_TRUE(testing::WriteSparseExchangeSet(folder.path(), {{"L(5)", c.mars}}));
    const testing::ProgramRun run = testing::RunProgram(std::string(bin) + "/kentrel");
    ASSERT_TRUE(run.ended);
    EXPECT_EQ(run.status, 0) << run.said;
    EXPECT_EQ(run.others.size(), c.opviks);
    EXPECT_EQ(Statist(folder.path()), c.statist);
    EXPECT_TRUE(fs::exists(folder / "0text.doc"));
    for (int chapter = 0; chapter <= 14; ++chapter)
      EXPECT_TRUE(fs::exists(folder / (std::to_string(chapter) + ".doc")));
  }
}

TEST_F(KentrelProgramTest, WithoutOpvikBesideItTheScanAndTheJoinGoOnAndTheRunDoesNotEndWell) {
  TestFolder alone;
  fs::copy_file(fs::path(bin) / "kentrel", alone / "kentrel");
  testing::WorkingFolder folder;
  ASSERT_TRUE(testing::WriteSparseExchangeSet(folder.path(), {{"L(5)", 180}}));
  const testing::ProgramRun run = testing::RunProgram((alone / "kentrel").string());
  ASSERT_TRUE(run.ended);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(std::count(run.said.begin(), run.said.end(), '\n'), 1) << run.said;
  EXPECT_NE(run.said.find("kentrel: opvik could not be started"), std::string::npos) << run.said;
  EXPECT_TRUE(fs::exists(folder / "0text.doc"));
}

}  // namespace
}  // namespace zorvic

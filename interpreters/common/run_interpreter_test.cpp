#include "interpreters/common/run_interpreter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "interpreters/common/testing/exchange_set.h"

namespace zorvic {
namespace {

namespace fs = std::filesystem;

class RunInterpreterTest : public ::testing::Test {
 protected:
  RunInterpreterTest() { EXPECT_TRUE(testing::WriteExchangeSet(folder.path())); }

  // The run of a program whose rules write one line to chapter 3; what it
  // said on the error output lands in `said`.
  int Run(ReportJoinAtEnd join, bool rules_succeed = true) {
    const InterpreterProgram program{"telkin",
                                     [&](const InterpreterState& state, InterpreterReport& report) {
                                       ++rules_run;
                                       rara_longitude = state.HelperLongitude[2].Number();
                                       report.TextBuffer = "line";
                                       report.AppendReportLine(3);
                                       return rules_succeed;
                                     },
                                     join};
    ::testing::internal::CaptureStderr();
    const int status = RunInterpreter(program, folder.path());
    said = ::testing::internal::GetCapturedStderr();
    return status;
  }

  void Put(const std::string& name, const std::string& bytes) {
    std::ofstream(folder.path() / name, std::ios::binary) << bytes;
  }
  std::string Bytes(const std::string& name) {
    std::ifstream in(folder.path() / name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
  std::set<std::string> Names() {
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder.path()))
      names.insert(entry.path().filename().string());
    return names;
  }
  int SaidLines() const { return int(std::count(said.begin(), said.end(), '\n')); }
  bool Said(const std::string& part) const { return said.find(part) != std::string::npos; }

  TestFolder folder;
  int rules_run = 0;
  double rara_longitude = 0;
  std::string said;
};

TEST_F(RunInterpreterTest, AReadableChartRunsTheRulesOnceOverItAndEndsWell) {
  EXPECT_EQ(Run(ReportJoinAtEnd::kNo), kInterpreterDone);
  EXPECT_EQ(rules_run, 1);
  EXPECT_EQ(rara_longitude, 359.99);
  EXPECT_EQ(said, "");
  EXPECT_EQ(Bytes("3.doc"), "line\r\n");
}

TEST_F(RunInterpreterTest, TheReportIsJoinedOnlyByAProgramThatAsksForIt) {
  EXPECT_EQ(Run(ReportJoinAtEnd::kNo), kInterpreterDone);
  for (const char* name : {"0text.doc", "0.doc", "14.doc"}) EXPECT_FALSE(fs::exists(folder / name)) << name;

  EXPECT_EQ(Run(kJoinsReport), kInterpreterDone);
  EXPECT_EQ(Bytes("0text.doc"), "line\r\nline\r\n");
  for (int chapter = 0; chapter <= 14; ++chapter) EXPECT_TRUE(fs::exists(folder / (std::to_string(chapter) + ".doc")));
  EXPECT_FALSE(fs::exists(folder / "15.doc"));
}

TEST_F(RunInterpreterTest, AnUnreadableExchangeFileMeansNoChartNoRulesAndNothingWritten) {
  const struct {
    const char* name;
    std::function<void(const fs::path&)> damage;
    std::vector<std::string> named;  // in the one line said
    // clang-format off
  } cases[] = {
      {"one file missing", [](const fs::path& f) { fs::remove(f / "w.txt"); }, {"telkin", "/w.txt\""}},
      {"no exchange files at all",
       [](const fs::path& f) {
         for (const fs::directory_entry& entry : fs::directory_iterator(f)) fs::remove(entry.path());
       },
       {"/pl.txt\"", "/mi.txt\""}},
      {"a folder in a file's place",
       [](const fs::path& f) {
         fs::remove(f / "hp.txt");
         fs::create_directory(f / "hp.txt");
       },
       {"/hp.txt\""}},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(testing::WriteExchangeSet(folder.path()));
    c.damage(folder.path());
    const std::set<std::string> before = Names();
    for (ReportJoinAtEnd join : {ReportJoinAtEnd::kNo, kJoinsReport}) {
      EXPECT_EQ(Run(join), kInterpreterNoChart);
      EXPECT_EQ(SaidLines(), 1) << said;
      for (const std::string& part : c.named) EXPECT_TRUE(Said(part)) << said;
    }
    EXPECT_EQ(rules_run, 0);
    EXPECT_EQ(Names(), before);
  }
}

TEST_F(RunInterpreterTest, DamagedRecordsReadEmptyAndTheRunGoesOnButDoesNotEndWell) {
  Put("kosm.txt", "1\r\n2\r\nseven\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n11\r\n12\r\n13\r\n14\r\n15\r\n16\r\n");
  Put("pl.txt", "10\r\n");
  EXPECT_EQ(Run(kJoinsReport), kInterpreterDoneWithFaults);
  EXPECT_EQ(SaidLines(), 1) << said;
  for (const char* part : {"telkin", "\"kosm.txt\" line 3", "\"pl.txt\""}) EXPECT_TRUE(Said(part)) << said;
  EXPECT_EQ(rules_run, 1);
  EXPECT_EQ(rara_longitude, 0);  // empty, read as 0
  EXPECT_EQ(Bytes("0text.doc"), "line\r\n");
}

TEST_F(RunInterpreterTest, AFailedLineOrRuleIsNoGoodEnd) {
  EXPECT_EQ(Run(ReportJoinAtEnd::kNo, /*rules_succeed=*/false), kInterpreterDoneWithFaults);

  // A chapter that cannot be appended to is said in one line naming the
  // program; one that is a link is not written through.
  fs::remove(folder / "3.doc");
  fs::create_directory(folder / "3.doc");
  EXPECT_EQ(Run(ReportJoinAtEnd::kNo), kInterpreterDoneWithFaults);
  EXPECT_EQ(SaidLines(), 1) << said;
  EXPECT_TRUE(said.starts_with("telkin: ") && Said("3.doc")) << said;
  // The line written, but a chapter the join cannot read: the join leaves
  // it out and the run ends with the fault.
  fs::remove(folder / "3.doc");
  fs::create_directory(folder / "7.doc");
  EXPECT_EQ(Run(kJoinsReport), kInterpreterDoneWithFaults);
  EXPECT_TRUE(said.starts_with("telkin: ") && Said("7.doc")) << said;
  EXPECT_EQ(Bytes("0text.doc"), "line\r\n");
  fs::remove(folder / "7.doc");

  fs::remove(folder / "3.doc");
  Put("elsewhere.txt", "kept\r\n");
  fs::create_symlink("elsewhere.txt", folder / "3.doc");
  EXPECT_EQ(Run(ReportJoinAtEnd::kNo), kInterpreterDoneWithFaults);
  EXPECT_TRUE(said.starts_with("telkin: ") && Said("3.doc\": it is a symbolic link")) << said;
  EXPECT_EQ(Bytes("elsewhere.txt"), "kept\r\n");
  EXPECT_EQ(rules_run, 4);
}

}  // namespace
}  // namespace zorvic

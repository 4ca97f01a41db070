#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "interpreters/common/testing/exchange_set.h"
#include "interpreters/common/testing/run_program.h"
#include "platform/process/process.h"

namespace zorvic {
namespace {

namespace fs = std::filesystem;

const struct Program {
  const char* name;
  bool joins;
} kPrograms[] = {{"moon", false},  {"telkin", true},  {"maskar", false}, {"sarnik", false}, {"nelvor", false},
                 {"varmo", false}, {"dorsel", false}, {"kentrel", true}, {"opvik", true}};

// Starts the program in the working folder, without arguments, and waits
// for it and for any program it starts (kentrel's opvik).
std::optional<EndedProgram> RunToEnd(const char* name) {
  const char* bin = std::getenv("ZORVIC_BIN_DIR");
  if (!bin) return std::nullopt;
  StartResult started = StartProgram(std::string(bin) + "/" + name);
  EXPECT_TRUE(started) << started.error;
  std::optional<EndedProgram> ended;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while ((!ended || AnyProgramRunning()) && std::chrono::steady_clock::now() < deadline) {
    for (const EndedProgram& e : ReapEnded())
      if (e.pid == started.pid) ended = e;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return ended;
}

class InterpreterProgramsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(std::getenv("ZORVIC_BIN_DIR"), nullptr);
    ASSERT_TRUE(BecomeChildSubreaper());
  }
};

TEST_F(InterpreterProgramsTest, EachRunsWithoutArgumentsAndEndsWell) {
  for (const Program& program : kPrograms) {
    SCOPED_TRACE(program.name);
    testing::WorkingFolder folder;
    ASSERT_TRUE(testing::WriteExchangeSet(folder.path()));
    std::optional<EndedProgram> ended = RunToEnd(program.name);
    ASSERT_TRUE(ended);
    EXPECT_EQ(ended->signal, 0);
    EXPECT_EQ(ended->exitCode, 0);
    EXPECT_EQ(fs::exists(folder / "0text.doc"), program.joins);
  }
}

TEST_F(InterpreterProgramsTest, WithoutExchangeFilesEachEndsWithNoChartAndWritesNothing) {
  for (const Program& program : kPrograms) {
    SCOPED_TRACE(program.name);
    testing::WorkingFolder folder;
    const testing::ProgramRun run =
        testing::RunProgram(std::string(std::getenv("ZORVIC_BIN_DIR")) + "/" + program.name);
    ASSERT_TRUE(run.ended);
    EXPECT_EQ(run.signal, 0);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(std::count(run.said.begin(), run.said.end(), '\n'), 1) << run.said;
    EXPECT_TRUE(run.said.starts_with(std::string(program.name) + ": ")) << run.said;
    EXPECT_NE(run.said.find("pl.txt"), std::string::npos) << run.said;
    EXPECT_TRUE(run.others.empty());
    EXPECT_TRUE(fs::is_empty(folder.path()));
  }
}

TEST_F(InterpreterProgramsTest, ADamagedRecordIsSaidAndTheRunGoesOnButDoesNotEndWell) {
  for (const Program& program : kPrograms) {
    SCOPED_TRACE(program.name);
    testing::WorkingFolder folder;
    ASSERT_TRUE(testing::WriteExchangeSet(folder.path()));
    std::vector<std::string> cosmic(16, "1");
    cosmic[2] = "seven";
    ASSERT_TRUE(RewriteLines(folder / "kosm.txt", cosmic).ok());
    const testing::ProgramRun run =
        testing::RunProgram(std::string(std::getenv("ZORVIC_BIN_DIR")) + "/" + program.name);
    ASSERT_TRUE(run.ended);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(std::count(run.said.begin(), run.said.end(), '\n'), 1) << run.said;
    EXPECT_NE(run.said.find("\"kosm.txt\" line 3"), std::string::npos) << run.said;
    EXPECT_EQ(fs::exists(folder / "0text.doc"), program.joins);
  }
}

}  // namespace
}  // namespace zorvic

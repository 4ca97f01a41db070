#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "interpreters/common/testing/exchange_damage.h"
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

std::set<std::string> NamesIn(const fs::path& folder) {
  std::set<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder))
    names.insert(entry.path().filename().string());
  return names;
}

// One edit of a complete exchange set and what every program makes of it:
// 0 only for what zorvic itself could write; 1 a fault said in one line
// naming the program, the file and the line, the rest read and interpreted;
// 2 no chart, said in one line, nothing written.
struct ExchangeCase {
  const char* what;
  std::function<void(const fs::path&)> edit;
  int status;
  std::string named;  // what the line said holds (status 1 and 2)
};

void Line(const fs::path& folder, std::string_view file, int line, std::string_view text) {
  testing::ReplaceLine(folder / file, line, text);
}

std::vector<ExchangeCase> ExchangeCases() {
  const std::string bom = "\xEF\xBB\xBF";
  // clang-format off
  return {
      {"the set as zorvic writes it, CR LF", [](const fs::path&) {}, 0, ""},
      {"bare LF line ends", testing::WithBareLineFeeds, 0, ""},
      {"the last line without its end", testing::WithoutLastLineEnd, 0, ""},
      {"lines after the last record", [](const fs::path& f) {
         testing::PutBytes(f / "pl.txt", testing::FileBytes(f / "pl.txt") + "1\r\nx\r\n"); }, 0, ""},
      {"a number too large for a double", [](const fs::path& f) { Line(f, "pl.txt", 2, "1e400"); }, 1,
       "\"pl.txt\" line 2"},
      {"a megabyte of digits", [](const fs::path& f) { Line(f, "pl.txt", 2, std::string(1 << 20, '9')); }, 1,
       "\"pl.txt\" line 2"},
      {"an exponent", [](const fs::path& f) { Line(f, "afet.txt", 4, "4.6e1"); }, 1, "\"afet.txt\" line 4"},
      {"not finite", [](const fs::path& f) { Line(f, "kosm.txt", 1, "inf"); }, 1, "\"kosm.txt\" line 1"},
      {"a blank inside a number", [](const fs::path& f) { Line(f, "pl.txt", 2, "2 91"); }, 1,
       "\"pl.txt\" line 2"},
      {"a blank before a number", [](const fs::path& f) { Line(f, "doma.txt", 1, " 0"); }, 1,
       "\"doma.txt\" line 1"},
      {"a blank after a number", [](const fs::path& f) { Line(f, "ex22.txt", 19, "1965 "); }, 1,
       "\"ex22.txt\" line 19"},
      {"a quoted text where a number belongs", [](const fs::path& f) { Line(f, "afet.txt", 3, "\"46\""); }, 1,
       "\"afet.txt\" line 3"},
      {"a number where a kindness mark belongs", [](const fs::path& f) { Line(f, "w.txt", 2, "12"); }, 1,
       "\"w.txt\" line 2"},
      {"no kindness mark", [](const fs::path& f) { Line(f, "w.txt", 5, "\"XYZ\""); }, 1, "\"w.txt\" line 5"},
      {"a point mark where a kindness mark belongs", [](const fs::path& f) { Line(f, "w.txt", 5, "\"PAG\""); },
       1, "\"w.txt\" line 5"},
      {"a kindness mark where a point mark belongs", [](const fs::path& f) { Line(f, "w1.txt", 3, "\"DOB\""); },
       1, "\"w1.txt\" line 3"},
      {"a number where a point mark belongs", [](const fs::path& f) { Line(f, "w1.txt", 1, "1"); }, 1,
       "\"w1.txt\" line 1"},
      {"a UTF-8 byte order mark", [bom](const fs::path& f) {
         testing::PutBytes(f / "pl.txt", bom + testing::FileBytes(f / "pl.txt")); }, 1, "\"pl.txt\" line 1"},
      {"a UTF-8 byte order mark before a mark", [bom](const fs::path& f) {
         testing::PutBytes(f / "w.txt", bom + testing::FileBytes(f / "w.txt")); }, 1, "\"w.txt\" line 1"},
      {"a short pl.txt", [](const fs::path& f) { testing::PutBytes(f / "pl.txt", "10\r\n"); }, 1, "\"pl.txt\" has 1"},
      {"an empty pl.txt", [](const fs::path& f) { testing::PutBytes(f / "pl.txt", ""); }, 2, "\"pl.txt\" holds no record"},
      {"a pl.txt of one line of NUL bytes", [](const fs::path& f) {
         testing::PutBytes(f / "pl.txt", std::string(64, '\0') + "\r\n"); }, 2, "\"pl.txt\" holds no longitude"},
      {"a pl.txt with CR alone ending its lines", [](const fs::path& f) {
         std::string bytes;
         for (int n = 1; n <= 17; ++n) bytes += std::to_string(10 * n) + ".5\r";
         testing::PutBytes(f / "pl.txt", bytes); }, 2, "\"pl.txt\" holds no longitude"},
      {"a pl.txt of one 8 MB line without an end", [](const fs::path& f) {
         testing::PutBytes(f / "pl.txt", std::string(8 << 20, '7') + "x"); }, 2, "\"pl.txt\" holds no longitude"},
      {"a pl.txt of seventeen empty records", [](const fs::path& f) {
         std::string bytes;
         for (int n = 1; n <= 17; ++n) bytes += "\r\n";
         testing::PutBytes(f / "pl.txt", bytes); }, 0, ""},
      {"a NUL byte inside a record", [](const fs::path& f) { Line(f, "kosm.txt", 3, std::string("1\0" "2", 3)); },
       1, "\"kosm.txt\" line 3 holds no number or empty line: 1\\x002"},
      {"a FIFO in place of an exchange file", [](const fs::path& f) {
         fs::remove(f / "hp.txt");
         ::mkfifo((f / "hp.txt").c_str(), 0644); }, 2, "hp.txt\": it is not a regular file"},
      {"a link in place of an exchange file", [](const fs::path& f) {
         fs::rename(f / "afet.txt", f / "elsewhere.txt");
         fs::create_symlink("elsewhere.txt", f / "afet.txt"); }, 2, "afet.txt\": it is a symbolic link"},
  };
  // clang-format on
}

TEST_F(InterpreterProgramsTest, EachReadsTheExchangeSetOneWayWhateverItHolds) {
  for (const ExchangeCase& c : ExchangeCases()) {
    for (const Program& program : kPrograms) {
      SCOPED_TRACE(std::string(c.what) + ", " + program.name);
      testing::WorkingFolder folder;
      ASSERT_TRUE(testing::WriteExchangeSet(folder.path()));
      c.edit(folder.path());
      const std::set<std::string> before = NamesIn(folder.path());
      const testing::ProgramRun run =
          testing::RunProgram(std::string(std::getenv("ZORVIC_BIN_DIR")) + "/" + program.name);
      ASSERT_TRUE(run.ended);
      EXPECT_EQ(run.signal, 0);
      EXPECT_EQ(run.status, c.status) << run.said;
      if (c.status == 0) {
        EXPECT_EQ(run.said, "");
      } else {
        EXPECT_EQ(std::count(run.said.begin(), run.said.end(), '\n'), 1) << run.said;
        EXPECT_TRUE(run.said.starts_with(std::string(program.name) + ": ")) << run.said;
        EXPECT_NE(run.said.find(c.named), std::string::npos) << run.said;
      }
      if (c.status == 2) {
        EXPECT_EQ(NamesIn(folder.path()), before);
        EXPECT_TRUE(run.others.empty());
      } else {
        EXPECT_EQ(fs::exists(folder / "0text.doc"), program.joins);
      }
    }
  }
}

}  // namespace
}  // namespace zorvic

// zorvic ended while interpreter programs that hang still run, by a signal
// during the wait for them or after the wait ran out, or by the closing of
// its main window then: the programs it started, and the opvik that kentrel
// started, end with it. And zorvic ended by a signal while its
// rectification scan runs: the scan goes no further than the candidate it
// is at, the log "variant.doc" holds whole candidates, no result is listed,
// and the run ends as it does when the signal comes during the wait. This
// test process is the reaper of orphans, so a program left behind would
// become its descendant.

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/process/process.h"
#include "platform/process/testing/ended_program.h"

namespace zorvic {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::string NameOf(pid_t pid) {
  std::ifstream comm("/proc/" + std::to_string(pid) + "/comm");
  std::string name;
  std::getline(comm, name);
  return name;
}

std::vector<std::string> RunningNames() {
  std::vector<std::string> names;
  for (pid_t pid : RunningDescendants()) names.push_back(NameOf(pid));
  return names;
}

std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

enum class When { Waiting, AfterTheWait };

struct Ending {
  const char* name;
  int signal;  // 0: the main window closed
  When when;
};
void PrintTo(const Ending& ending, std::ostream* out) { *out << ending.name; }

class ZorvicRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(BecomeChildSubreaper());
    std::string pattern = (fs::temp_directory_path() / "zorvic-end-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    previous_ = fs::current_path();
    fs::current_path(folder_);
    setenv("XDG_CONFIG_HOME", folder_.c_str(), 1);
    // moon, a child, and opvik, a grandchild, hang for ten minutes.
    setenv("ZORVIC_DOUBLE_DELAYS", "moon=600000,opvik=600000", 1);
  }
  void TearDown() override {
    EndRunningDescendants();
    unsetenv("ZORVIC_DOUBLE_DELAYS");
    unsetenv("ZORVIC_DOUBLE_HOLDS");
    unsetenv("ZORVIC_PROBE_AFTER");
    unsetenv("ZORVIC_PROBE_WAIT_MS");
    fs::current_path(previous_);
    fs::remove_all(folder_);
  }

  // Every file of the folder with its bytes.
  std::map<std::string, std::string> Files() const {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder_)) {
      if (entry.is_regular_file()) files[entry.path().string()] = Bytes(entry.path());
    }
    return files;
  }

  fs::path folder_;
  fs::path previous_;
};

class EndOfRunTest : public ZorvicRunTest, public ::testing::WithParamInterface<Ending> {};

TEST_P(EndOfRunTest, NoProgramOutlivesTheRun) {
  const Ending ending = GetParam();
  if (ending.when == When::AfterTheWait) {
    setenv("ZORVIC_PROBE_WAIT_MS", "300", 1);
    setenv("ZORVIC_PROBE_AFTER", ending.signal == 0 ? "close" : "stay", 1);
  }
  const StartResult zorvic = StartProgram(ProgramBesideExecutable("end_of_run_probe"));
  ASSERT_TRUE(zorvic) << zorvic.error;
  if (ending.when == When::Waiting) {
    const bool both_ran = testing::Eventually([] {
      const std::vector<std::string> names = RunningNames();
      return std::count(names.begin(), names.end(), "moon") == 1 &&
             std::count(names.begin(), names.end(), "opvik") == 1;
    });
    ASSERT_TRUE(both_ran) << "the hanging programs never ran";
  } else {
    ASSERT_TRUE(testing::Eventually([this] { return fs::exists(folder_ / "running.txt"); }, 30s))
        << "the pass never ended";
    std::ifstream running(folder_ / "running.txt");
    int count = 0;
    running >> count;
    EXPECT_EQ(count, 2) << "the hanging programs had ended with the wait";
  }
  if (ending.signal != 0) {
    ASSERT_EQ(kill(zorvic.pid, ending.signal), 0);
  }

  const std::optional<EndedProgram> ended = testing::WaitForEnd(zorvic.pid, 30s);
  ASSERT_TRUE(ended) << "zorvic did not end";
  EXPECT_EQ(ended->signal, ending.signal);  // ended by the signal it was sent, as it would have been
  EXPECT_EQ(ended->exitCode, 0);
  const std::vector<std::string> left = RunningNames();
  EXPECT_TRUE(left.empty()) << "still running: " << ::testing::PrintToString(left);
}

// SIGKILL cannot be taken: zorvic ends the programs of the run no more.
// moon, its child, and opvik, started by kentrel, which has ended, go on
// after it, and write nothing: a new zorvic may have claimed the folder.
TEST_F(ZorvicRunTest, ProgramsLeftByAKilledZorvicWriteNothingMore) {
  setenv("ZORVIC_DOUBLE_DELAYS", "", 1);
  setenv("ZORVIC_DOUBLE_HOLDS", "moon=go,opvik=go", 1);
  const StartResult zorvic = StartProgram(ProgramBesideExecutable("end_of_run_probe"));
  ASSERT_TRUE(zorvic) << zorvic.error;
  std::vector<pid_t> held;
  const bool only_they_run = testing::Eventually([&] {
    held.clear();
    std::vector<std::string> names;
    for (pid_t pid : RunningDescendants()) {
      if (pid == zorvic.pid) continue;
      held.push_back(pid);
      names.push_back(NameOf(pid));
    }
    std::sort(names.begin(), names.end());
    return names == std::vector<std::string>{"moon", "opvik"};
  });
  ASSERT_TRUE(only_they_run) << "the held programs never were the only ones left";
  const auto files = Files();
  ASSERT_NE(files.at((folder_ / "6.doc").string()).find("kentrel read the chart\r\n"), std::string::npos);

  ASSERT_EQ(kill(zorvic.pid, SIGKILL), 0);
  const std::optional<EndedProgram> killed = testing::WaitForEnd(zorvic.pid);
  ASSERT_TRUE(killed);
  ASSERT_EQ(killed->signal, SIGKILL);
  std::ofstream(folder_ / "go");
  std::vector<EndedProgram> ended;
  const bool both_ended = testing::Eventually(
      [&] {
        for (const EndedProgram& e : ReapEnded())
          if (std::count(held.begin(), held.end(), e.pid)) ended.push_back(e);
        return ended.size() == held.size();
      },
      40s);
  ASSERT_TRUE(both_ended) << "the programs left behind did not end";
  for (const EndedProgram& e : ended) EXPECT_EQ(e.signal, 0) << e.name;

  auto after = Files();
  after.erase((folder_ / "go").string());
  std::vector<std::string> changed;
  for (const auto& [name, bytes] : after)
    if (!files.count(name) || files.at(name) != bytes) changed.push_back(fs::path(name).filename().string());
  EXPECT_TRUE(changed.empty()) << "written after zorvic's end: " << ::testing::PrintToString(changed);
  EXPECT_EQ(after.size(), files.size());
}

INSTANTIATE_TEST_SUITE_P(Endings, EndOfRunTest,
                         ::testing::Values(Ending{"SIGTERMWhileWaiting", SIGTERM, When::Waiting},
                                           Ending{"SIGINTWhileWaiting", SIGINT, When::Waiting},
                                           Ending{"SIGHUPWhileWaiting", SIGHUP, When::Waiting},
                                           Ending{"SIGTERMAfterTheWait", SIGTERM, When::AfterTheWait},
                                           Ending{"SIGHUPAfterTheWait", SIGHUP, When::AfterTheWait},
                                           Ending{"ClosingAfterTheWait", 0, When::AfterTheWait}),
                         [](const ::testing::TestParamInfo<Ending>& info) { return std::string(info.param.name); });

std::vector<std::string> Lines(const std::string& bytes) {
  std::vector<std::string> lines;
  for (size_t at = 0, end; (end = bytes.find("\r\n", at)) != std::string::npos; at = end + 2)
    lines.push_back(bytes.substr(at, end - at));
  return lines;
}

// A log line less its score: the candidate's time and ascendant.
std::string CandidateOf(const std::string& line) { return line.substr(0, line.rfind('=')); }

class SignalDuringScanTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(BecomeChildSubreaper());
    previous_ = fs::current_path();
    setenv("ZORVIC_PROBE_RECTIFY", "1", 1);
  }
  void TearDown() override {
    EndRunningDescendants();
    for (const char* name : {"ZORVIC_PROBE_RECTIFY", "ZORVIC_PROBE_SIGNAL_AT", "ZORVIC_PROBE_AFTER"}) unsetenv(name);
    fs::current_path(previous_);
    for (const fs::path& folder : folders_) fs::remove_all(folder);
  }

  // The probe's rectification in a folder of its own: closed after the pass,
  // or sent the signal during it; its end.
  std::optional<EndedProgram> Rectify(const char* signal_at, fs::path& folder) {
    std::string pattern = (fs::temp_directory_path() / "zorvic-end-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return std::nullopt;
    folder = pattern;
    folders_.push_back(folder);
    fs::current_path(folder);
    setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
    if (signal_at) {
      setenv("ZORVIC_PROBE_SIGNAL_AT", signal_at, 1);
      unsetenv("ZORVIC_PROBE_AFTER");
    } else {
      unsetenv("ZORVIC_PROBE_SIGNAL_AT");
      setenv("ZORVIC_PROBE_AFTER", "close", 1);
    }
    const StartResult zorvic = StartProgram(ProgramBesideExecutable("end_of_run_probe"));
    EXPECT_TRUE(zorvic) << zorvic.error;
    if (!zorvic) return std::nullopt;
    return testing::WaitForEnd(zorvic.pid, 120s);
  }

  fs::path previous_;
  std::vector<fs::path> folders_;
};

TEST_F(SignalDuringScanTest, TheScanEndsAtTheNextCandidateWithWholeCandidatesLoggedAndNoResult) {
  fs::path whole_folder, cut_folder;
  const std::optional<EndedProgram> whole = Rectify(nullptr, whole_folder);
  ASSERT_TRUE(whole) << "the whole rectification did not end";
  ASSERT_EQ(whole->signal, 0);
  ASSERT_EQ(whole->exitCode, 0);
  ASSERT_TRUE(fs::exists(whole_folder / "resultat.doc"));
  const std::string whole_log = Bytes(whole_folder / "variant.doc");

  // The signal from inside the scan of one of the first candidates.
  const std::optional<EndedProgram> cut = Rectify("2000", cut_folder);
  ASSERT_TRUE(cut) << "zorvic did not end after the signal";
  EXPECT_EQ(cut->signal, SIGTERM) << "ended by the signal it was sent, as it would have been";
  EXPECT_EQ(cut->exitCode, 0);
  EXPECT_FALSE(fs::exists(cut_folder / "resultat.doc")) << "a result was listed from part of the interval";
  const std::vector<std::string> left = RunningNames();
  EXPECT_TRUE(left.empty()) << "still running: " << ::testing::PrintToString(left);

  const std::string cut_log = Bytes(cut_folder / "variant.doc");
  const std::vector<std::string> whole_lines = Lines(whole_log), cut_lines = Lines(cut_log);
  ASSERT_LT(cut_log.size(), whole_log.size()) << "the scan went on to the end of the interval";
  EXPECT_EQ(whole_log.compare(0, cut_log.size(), cut_log), 0) << "the log is not the beginning of the whole one";
  ASSERT_GT(cut_lines.size(), 1u) << "no candidate's line before the signal: the test shows nothing";
  EXPECT_EQ(cut_log.substr(cut_log.size() - 2), "\r\n") << "the log ends inside a line";
  EXPECT_NE(CandidateOf(whole_lines[cut_lines.size()]), CandidateOf(cut_lines.back()))
      << "the log ends inside a candidate's lines";
}

}  // namespace
}  // namespace zorvic

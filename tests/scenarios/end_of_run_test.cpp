// zorvic ended while interpreter programs that hang still run, by a signal
// during the wait for them or after the wait ran out, or by the closing of
// its main window then: the programs it started, and the opvik that kentrel
// started, end with it. This test
// process is the reaper of orphans, so a program left behind would become
// its descendant.

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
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

enum class When { Waiting, AfterTheWait };

struct Ending {
  const char* name;
  int signal;  // 0: the main window closed
  When when;
};
void PrintTo(const Ending& ending, std::ostream* out) { *out << ending.name; }

class EndOfRunTest : public ::testing::TestWithParam<Ending> {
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
    unsetenv("ZORVIC_PROBE_AFTER");
    unsetenv("ZORVIC_PROBE_WAIT_MS");
    fs::current_path(previous_);
    fs::remove_all(folder_);
  }

  fs::path folder_;
  fs::path previous_;
};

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

INSTANTIATE_TEST_SUITE_P(Endings, EndOfRunTest,
                         ::testing::Values(Ending{"SIGTERMWhileWaiting", SIGTERM, When::Waiting},
                                           Ending{"SIGINTWhileWaiting", SIGINT, When::Waiting},
                                           Ending{"SIGHUPWhileWaiting", SIGHUP, When::Waiting},
                                           Ending{"SIGTERMAfterTheWait", SIGTERM, When::AfterTheWait},
                                           Ending{"SIGHUPAfterTheWait", SIGHUP, When::AfterTheWait},
                                           Ending{"ClosingAfterTheWait", 0, When::AfterTheWait}),
                         [](const ::testing::TestParamInfo<Ending>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zorvic

#include "platform/process/process.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "platform/process/testing/ended_program.h"
#include "platform/process/testing/forked_child.h"

namespace fs = std::filesystem;

namespace zorvic {
namespace {

using testing::Eventually;
using testing::WaitForEnd;

const char kProbe[] = "zorvic_process_probe";

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Each case runs in a fresh working folder holding a decoy of the probe, with
// PATH pointing there, so a start through the current folder or PATH would run
// the decoy.
class ProcessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "zorvic-process-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    work_ = pattern;
    oldCwd_ = fs::current_path();
    fs::current_path(work_);
    if (const char* path = std::getenv("PATH")) oldPath_ = path;
    setenv("PATH", work_.c_str(), 1);
    std::ofstream(work_ / kProbe) << "#!/bin/sh\necho decoy > started.txt\n";
    fs::permissions(work_ / kProbe, fs::perms::owner_all);
  }
  void TearDown() override {
    std::ofstream(work_ / "go");
    EndRunningDescendants();
    setenv("PATH", oldPath_.c_str(), 1);
    unsetenv("ZORVIC_PROBE");
    fs::current_path(oldCwd_);
    fs::remove_all(work_);
  }

  static StartResult StartProbe(const char* mode) {
    setenv("ZORVIC_PROBE", mode, 1);
    return StartProgram(ProgramBesideExecutable(kProbe));
  }

  fs::path work_;
  fs::path oldCwd_;
  std::string oldPath_;
};

TEST_F(ProcessTest, ProgramIsTakenFromTheExecutableFolderAndRunsInTheWorkingFolder) {
  const std::string path = ProgramBesideExecutable(kProbe);
  EXPECT_EQ(fs::path(path).parent_path(), fs::canonical("/proc/self/exe").parent_path());
  EXPECT_NE(fs::path(path).parent_path(), work_);

  StartResult started = StartProbe("mark");
  ASSERT_TRUE(started) << started.error;
  ASSERT_TRUE(Eventually([] { return !AnyProgramRunning(); }));
  EXPECT_EQ(ReadFile(work_ / "started.txt"), "real");
}

TEST_F(ProcessTest, StartsThatAreNotByAbsolutePathOfAnExistingProgramFail) {
  const std::string refused[] = {kProbe, std::string("./") + kProbe, "", ExecutableFolder() + "/no-such-program"};
  setenv("ZORVIC_PROBE", "mark", 1);
  for (const std::string& path : refused) {
    SCOPED_TRACE(path);
    StartResult started = StartProgram(path);
    EXPECT_FALSE(started);
    EXPECT_FALSE(started.error.empty());
  }
  EXPECT_FALSE(AnyProgramRunning());
  EXPECT_FALSE(fs::exists(work_ / "started.txt"));
}

TEST_F(ProcessTest, HowAProgramEndedIsReported) {
  const struct {
    const char* mode;
    int exitCode;
  } cases[] = {{"mark", 0}, {"no such mode", 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    StartResult started = StartProbe(c.mode);
    ASSERT_TRUE(started) << started.error;
    std::optional<EndedProgram> ended = WaitForEnd(started.pid);
    ASSERT_TRUE(ended);
    EXPECT_EQ(ended->exitCode, c.exitCode);
    EXPECT_EQ(ended->signal, 0);
    EXPECT_EQ(ended->name, std::string(kProbe).substr(0, 15));  // as far as the system keeps it
  }
}

TEST_F(ProcessTest, ProgramStartedByAChildIsWaitedFor) {
  ASSERT_TRUE(BecomeChildSubreaper());
  StartResult started = StartProbe("parent");
  ASSERT_TRUE(started) << started.error;
  std::optional<EndedProgram> child = WaitForEnd(started.pid);
  ASSERT_TRUE(child);
  EXPECT_EQ(child->exitCode, 0);

  EXPECT_TRUE(AnyProgramRunning());
  const std::vector<pid_t> left = RunningDescendants();
  ASSERT_EQ(left.size(), 1u);
  EXPECT_NE(left[0], started.pid);

  std::ofstream(work_ / "go");
  ASSERT_TRUE(Eventually([] { return !AnyProgramRunning(); }));
  EXPECT_EQ(ReadFile(work_ / "grandchild.txt"), "done");
}

TEST_F(ProcessTest, RemainingDescendantsAreEnded) {
  ASSERT_TRUE(BecomeChildSubreaper());
  StartResult started = StartProbe("lingering");
  ASSERT_TRUE(started) << started.error;
  ASSERT_TRUE(Eventually([] { return RunningDescendants().size() == 2; }));

  EXPECT_EQ(EndRunningDescendants(), 2);
  EXPECT_FALSE(AnyProgramRunning());
  EXPECT_TRUE(RunningDescendants().empty());  // none is left to write after "go"
  EXPECT_FALSE(fs::exists(work_ / "grandchild.txt"));
}

pid_t ParentOf(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  std::getline(stat, line);
  const std::size_t close = line.rfind(')');
  if (close == std::string::npos) return -1;
  std::istringstream fields(line.substr(close + 1));
  char state = 0;
  pid_t parent = -1;
  fields >> state >> parent;
  return parent;
}

// Whether the descriptor turns readable within the time; what it holds is
// then read away.
bool Woken(int fd, int milliseconds) {
  pollfd readable{fd, POLLIN, 0};
  int ready;
  while ((ready = poll(&readable, 1, milliseconds)) < 0 && errno == EINTR) {
  }
  if (ready != 1) return false;
  char bytes[64];
  while (read(fd, bytes, sizeof bytes) > 0) {
  }
  return true;
}

TEST_F(ProcessTest, TheEndOfAChildAndOfAnAdoptedGrandchildWakeTheirWaiter) {
  ASSERT_TRUE(BecomeChildSubreaper());
  const int wake = ChildEndDescriptor();
  ASSERT_GE(wake, 0);
  EXPECT_EQ(ChildEndDescriptor(), wake);
  Woken(wake, 0);

  ASSERT_TRUE(StartProbe("parent"));
  ASSERT_TRUE(Woken(wake, 20000));  // the child, which left its grandchild
  ReapEnded();
  // The grandchild was adopted before its parent's end was told: the waiter
  // woken then finds it running, and nothing more waits to be read.
  const std::vector<pid_t> adopted = RunningDescendants();
  ASSERT_EQ(adopted.size(), 1u);
  EXPECT_EQ(ParentOf(adopted[0]), getpid());
  EXPECT_TRUE(AnyProgramRunning());
  EXPECT_FALSE(Woken(wake, 0));

  std::ofstream(work_ / "go");
  ASSERT_TRUE(Woken(wake, 20000));
  EXPECT_FALSE(AnyProgramRunning());
  EXPECT_EQ(ReadFile(work_ / "grandchild.txt"), "done");
}

// In a child process of its own, since what a termination signal sets stays
// for the process's life.
TEST_F(ProcessTest, ATerminationSignalIsToldAndStopsStartsAndASecondOneEnds) {
  const pid_t pid = testing::StartForked([] {
    const int fd = TerminationDescriptor();
    if (fd < 0 || TerminationSignal() != 0) return 10;
    raise(SIGTERM);
    char number = 0;
    if (read(fd, &number, 1) != 1 || number != SIGTERM) return 11;
    if (TerminationSignal() != SIGTERM) return 12;
    setenv("ZORVIC_PROBE", "mark", 1);
    const StartResult refused = StartProgram(ProgramBesideExecutable(kProbe));
    if (refused || refused.error.empty()) return 13;
    raise(SIGINT);  // the first of its kind: told, the first signal kept
    if (read(fd, &number, 1) != 1 || number != SIGINT || TerminationSignal() != SIGTERM) return 14;
    raise(SIGTERM);  // the second: the default action
    return 15;
  });
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFSIGNALED(status)) << "exit code " << WEXITSTATUS(status);
  EXPECT_EQ(WTERMSIG(status), SIGTERM);
  EXPECT_FALSE(fs::exists(work_ / "started.txt"));
}

// As under nohup: a signal ignored before stays ignored.
TEST_F(ProcessTest, ASignalIgnoredFromTheStartStaysIgnored) {
  const pid_t pid = testing::StartForked([] {
    signal(SIGHUP, SIG_IGN);
    const int fd = TerminationDescriptor();
    raise(SIGHUP);
    char number = 0;
    return read(fd, &number, 1) == -1 && TerminationSignal() == 0 ? 0 : 1;
  });
  EXPECT_EQ(testing::ExitCodeOf(pid), 0);
}

}  // namespace
}  // namespace zorvic

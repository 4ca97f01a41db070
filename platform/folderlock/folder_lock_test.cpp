#include "platform/folderlock/folder_lock.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <set>
#include <string>

#include "platform/textfile/test_folder.h"

extern char** environ;

namespace zorvic {

void PrintTo(FolderLock::Outcome outcome, std::ostream* out) {
  constexpr const char* kNames[] = {"Held", "HeldByAnother", "NotPossible", "NotAFile"};
  *out << kNames[static_cast<int>(outcome)];
}

namespace {

namespace fs = std::filesystem;
using Outcome = FolderLock::Outcome;

constexpr const char* kName = "program.lock";

class FolderLockTest : public ::testing::Test {
 protected:
  std::set<std::string> Files() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_)) names.insert(entry.path().filename().string());
    return names;
  }

  TestFolder temp_;
  fs::path folder_ = temp_.path();
};

TEST_F(FolderLockTest, OneClaimAtATimeAndTheNextAfterItEnds) {
  {
    FolderLock first(folder_, kName);
    EXPECT_EQ(first.Result(), Outcome::Held);
    FolderLock second(folder_, kName);
    EXPECT_EQ(second.Result(), Outcome::HeldByAnother);
    EXPECT_FALSE(second.Error().empty());
    FolderLock moved = std::move(first);  // the claim goes with it
    FolderLock third(folder_, kName);
    EXPECT_EQ(third.Result(), Outcome::HeldByAnother);
  }
  FolderLock next(folder_, kName);
  EXPECT_EQ(next.Result(), Outcome::Held);
  EXPECT_EQ(Files(), std::set<std::string>{kName});
  EXPECT_EQ(fs::file_size(folder_ / kName), 0u);
}

// The claim of a program killed while it held the folder is gone with it.
TEST_F(FolderLockTest, AProgramThatDiedLeavesNoClaim) {
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    FolderLock held(folder_, kName);
    const char answer = held.Result() == Outcome::Held ? 'y' : 'n';
    if (write(ready[1], &answer, 1) != 1) _exit(2);
    for (;;) pause();
  }
  close(ready[1]);
  char answer = 0;
  ASSERT_EQ(read(ready[0], &answer, 1), 1);
  close(ready[0]);
  ASSERT_EQ(answer, 'y');
  EXPECT_EQ(FolderLock(folder_, kName).Result(), Outcome::HeldByAnother);
  kill(child, SIGKILL);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(FolderLock(folder_, kName).Result(), Outcome::Held);
}

// A program started by the holder (an interpreter program, say) does not
// keep the folder claimed once the holder has let it go.
TEST_F(FolderLockTest, ProgramsStartedByTheHolderDoNotInheritTheClaim) {
  pid_t sleeper = -1;
  {
    FolderLock held(folder_, kName);
    ASSERT_EQ(held.Result(), Outcome::Held);
    char program[] = "/bin/sleep";
    char seconds[] = "30";
    char* argv[] = {program, seconds, nullptr};
    ASSERT_EQ(posix_spawn(&sleeper, program, nullptr, nullptr, argv, environ), 0);
  }
  EXPECT_EQ(FolderLock(folder_, kName).Result(), Outcome::Held);
  kill(sleeper, SIGKILL);
  waitpid(sleeper, nullptr, 0);
}

// A file system that refuses every lock (ENOLCK, as NFS without its lock
// service does), and one that refuses it on a descriptor not open for
// writing, as flock over NFS does.
int RefusedLock(int, int) {
  errno = ENOLCK;
  return -1;
}
int LockOverNfs(int fd, int operation) {
  if ((fcntl(fd, F_GETFL) & O_ACCMODE) == O_RDONLY) return RefusedLock(fd, operation);
  return flock(fd, operation);
}

TEST_F(FolderLockTest, AFileSystemThatRefusesTheLockIsSaidWhy) {
  {
    FolderLock lock(folder_, kName, RefusedLock);
    EXPECT_EQ(lock.Result(), Outcome::NotPossible);
    EXPECT_NE(lock.Error().find((folder_ / kName).string()), std::string::npos) << lock.Error();
    EXPECT_NE(lock.Error().find(std::strerror(ENOLCK)), std::string::npos) << lock.Error();
  }
  FolderLock nfs(folder_, kName, LockOverNfs);
  EXPECT_EQ(nfs.Result(), Outcome::Held) << nfs.Error();
  EXPECT_EQ(FolderLock(folder_, kName, LockOverNfs).Result(), Outcome::HeldByAnother);
}

// Whatever else has the lock file's name is refused at once, never waited
// on, followed or written through.
TEST_F(FolderLockTest, OnlyARegularFileServesAsTheLockFile) {
  const struct {
    const char* name;
    std::function<void(const fs::path&)> make;
    // clang-format off
  } cases[] = {
      {"FIFO", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); }},
      {"link to a file", [this](const fs::path& p) {
         std::ofstream(folder_ / "target");
         fs::create_symlink(folder_ / "target", p);
       }},
      {"link to nothing", [this](const fs::path& p) { fs::create_symlink(folder_ / "target", p); }},
      {"folder", [](const fs::path& p) { fs::create_directory(p); }},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestFolder temp;
    folder_ = temp.path();
    c.make(folder_ / kName);
    const std::set<std::string> before = Files();
    FolderLock lock(folder_, kName);
    EXPECT_EQ(lock.Result(), Outcome::NotAFile);
    EXPECT_NE(lock.Error().find(kName), std::string::npos) << lock.Error();
    EXPECT_EQ(Files(), before);  // a link's target is not made
  }
}

}  // namespace
}  // namespace zorvic

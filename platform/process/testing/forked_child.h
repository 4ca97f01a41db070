#pragma once
// For tests that need several processes at once: a child forked to run one
// piece of work, and its exit code.

#include <sys/wait.h>
#include <unistd.h>

namespace zorvic::testing {

// Forks a child that runs `work` and exits with what it returns.
template <typename Work>
pid_t StartForked(Work work) {
  const pid_t pid = ::fork();
  if (pid == 0) ::_exit(work());
  return pid;
}

// The child's exit code once it has ended; -1 when it did not exit by itself.
inline int ExitCodeOf(pid_t pid) {
  int status = 0;
  if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

}  // namespace zorvic::testing

#pragma once

// Qt's pooled threads (the raster painting's among them) are detached: the
// application's end tells them to finish and deletes them, and each lets go
// of its thread data only as it exits. The leak check at the process's end
// may come first on a loaded machine and take that data for a leak. In a
// build with AddressSanitizer, called once the application has ended, this
// waits until those threads are gone (ten seconds at most); in other builds
// it does nothing. C calls only: a test's main that includes it pulls in no
// template of the standard library.

#if defined(__SANITIZE_ADDRESS__)
#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>
#endif

namespace zorvic::forms {

#if defined(__SANITIZE_ADDRESS__)
inline bool QtPooledThreadRuns() {
  DIR* tasks = opendir("/proc/self/task");
  if (!tasks) return false;
  bool found = false;
  while (const dirent* task = readdir(tasks)) {
    if (task->d_name[0] == '.') continue;
    char path[64];
    snprintf(path, sizeof path, "/proc/self/task/%s/comm", task->d_name);
    const int file = open(path, O_RDONLY | O_CLOEXEC);
    if (file < 0) continue;
    char name[32] = {};
    const ssize_t length = read(file, name, sizeof name - 1);
    close(file);
    if (length > 0 && strncmp(name, "Thread (pooled)\n", 16) == 0) found = true;
  }
  closedir(tasks);
  return found;
}
#endif

inline void AwaitQtPooledThreadsEnd() {
#if defined(__SANITIZE_ADDRESS__)
  for (int turn = 0; turn < 10000 && QtPooledThreadRuns(); ++turn) usleep(1000);
#endif
}

}  // namespace zorvic::forms

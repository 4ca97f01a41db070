#pragma once
// For tests of the programs: one program run in the working folder as
// zorvic runs it, what it said on the error output, and every program it
// started, waited for to their end.

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/process/process.h"
#include "platform/textfile/test_folder.h"

namespace zorvic::testing {

struct ProgramRun {
  bool ended = false;
  int status = -1;
  int signal = 0;
  std::string said;                  // its error output
  std::vector<EndedProgram> others;  // the programs it started
};

// The test process must be the reaper of orphans (BecomeChildSubreaper), so
// that what the program started is waited for too.
inline ProgramRun RunProgram(const std::string& path) {
  TestFolder errors;
  const std::string said_file = (errors / "said").string();
  const pid_t pid = ::fork();
  if (pid == 0) {
    const int fd = ::open(said_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0) ::dup2(fd, 2);
    ::execl(path.c_str(), path.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ProgramRun run;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (std::chrono::steady_clock::now() < deadline) {
    for (const EndedProgram& e : ReapEnded()) {
      if (e.pid == pid) {
        run.ended = true;
        run.status = e.exitCode;
        run.signal = e.signal;
      } else {
        run.others.push_back(e);
      }
    }
    if (run.ended && RunningDescendants().empty()) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  for (const EndedProgram& e : ReapEnded()) run.others.push_back(e);
  std::ifstream in(said_file);
  std::ostringstream text;
  text << in.rdbuf();
  run.said = text.str();
  return run;
}

}  // namespace zorvic::testing

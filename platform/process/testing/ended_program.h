#pragma once
// For tests that wait for processes: a condition polled until it holds, and
// the end of one child, reaped with every other child that ended meanwhile.

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <thread>

#include "platform/process/process.h"

namespace zorvic::testing {

// False when the condition did not come within the limit.
template <typename Condition>
bool Eventually(Condition condition, std::chrono::milliseconds limit = std::chrono::seconds(20)) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

inline std::optional<EndedProgram> WaitForEnd(pid_t pid, std::chrono::milliseconds limit = std::chrono::seconds(20)) {
  std::optional<EndedProgram> found;
  Eventually(
      [&] {
        for (const EndedProgram& e : ReapEnded())
          if (e.pid == pid) found = e;
        return found.has_value();
      },
      limit);
  return found;
}

}  // namespace zorvic::testing

#include "interpreters/kentrel/opvik_start.h"

#include <cstdio>

#include "platform/process/process.h"

namespace zorvic {

bool StartOpvik() {
  const StartResult started = StartProgram(ProgramBesideExecutable("opvik"));
  if (started) return true;
  std::fprintf(stderr, "kentrel: opvik could not be started: %s\n", started.error.c_str());
  return false;
}

}  // namespace zorvic

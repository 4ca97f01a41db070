#pragma once
// A chart state for the tests of the cosmogram structure: the constant
// tables filled, a Russian full report, every body at a longitude the test
// gives, the driver writing to recorded chapters, and (when asked) the
// working folder a fresh one holding the shipped tables.

#include <unistd.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "interpretation/common/testing/driver_fixture.h"
#include "interpretation/structure/cosmogram_driver.h"
#include "platform/textfile/test_folder.h"

namespace zorvic::testing {

inline const char* const kShippedTables[] = {"datks.txt",   "datvvl.txt", "ekz.txt",
                                             "datstih.txt", "datzns.txt", "datkos.txt"};

// Runs the test in a fresh working folder, back in the old one afterwards.
class InWorkingFolder {
 public:
  InWorkingFolder() : old_(std::filesystem::current_path()) { std::filesystem::current_path(folder_.path()); }
  ~InWorkingFolder() { std::filesystem::current_path(old_); }
  const std::filesystem::path& path() const { return folder_.path(); }
  void CopyShippedTables() {
    for (const char* name : kShippedTables)
      std::filesystem::copy_file(std::filesystem::path(STRUCTURE_DATA) / name, folder_ / name);
  }

 private:
  TestFolder folder_;
  std::filesystem::path old_;
};

struct StructureFixture : DriverFixture {
  StructureFixture() {
    const double weights[] = {2, 2, 1.5, 1.5, 1.5, 1.3, 1.3, 1, 1, 1, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5};
    for (int body = 1; body <= 16; ++body) state.TallyWeight[body] = Cell(weights[body - 1]);
  }

  CosmogramStructure driver{state, view, chapters, statistics};
};

}  // namespace zorvic::testing

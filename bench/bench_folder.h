#pragma once
// A folder of its own for a benchmark that writes report files: the
// working folder while the benchmark runs, with the named shipped tables
// copied in; afterwards the working folder is restored and this one removed.

#include <filesystem>
#include <initializer_list>

#include "platform/textfile/test_folder.h"

namespace zorvic {

class BenchWorkingFolder {
 public:
  explicit BenchWorkingFolder(std::initializer_list<const char*> shipped = {}, const std::filesystem::path& data = {})
      : old_(std::filesystem::current_path()) {
    for (const char* name : shipped) std::filesystem::copy_file(data / name, folder_ / name);
    std::filesystem::current_path(folder_.path());
  }
  ~BenchWorkingFolder() { std::filesystem::current_path(old_); }
  BenchWorkingFolder(const BenchWorkingFolder&) = delete;
  BenchWorkingFolder& operator=(const BenchWorkingFolder&) = delete;

  const std::filesystem::path& path() const { return folder_.path(); }

 private:
  TestFolder folder_;
  std::filesystem::path old_;
};

}  // namespace zorvic

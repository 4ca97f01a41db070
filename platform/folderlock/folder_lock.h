#pragma once
// A claim of a folder by one running program: an advisory lock on a lock
// file in the folder, held while the claim lives. The system drops the lock
// when the program ends, however it ends, so a program that died leaves no
// claim behind. Programs started later do not inherit it.

#include <filesystem>
#include <string>

namespace zorvic {

class FolderLock {
 public:
  enum class Outcome {
    Held,           // this program holds the folder
    HeldByAnother,  // another running program does
    NotPossible,    // the folder takes no lock (see Error)
  };

  // Claims `folder` through the lock file `name` in it, made when missing;
  // the file is never written.
  FolderLock(const std::filesystem::path& folder, const std::string& name);
  ~FolderLock();
  FolderLock(FolderLock&& other) noexcept;
  FolderLock& operator=(FolderLock&& other) noexcept;
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  Outcome Result() const { return outcome_; }
  const std::string& Error() const { return error_; }

 private:
  void Release();

  int fd_ = -1;
  Outcome outcome_ = Outcome::NotPossible;
  std::string error_;
};

}  // namespace zorvic

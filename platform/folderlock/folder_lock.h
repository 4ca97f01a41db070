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
    NotPossible,    // the folder or its file system takes no lock (see Error)
    NotAFile,       // a link, FIFO, folder or device has the lock file's name
  };

  // How the lock is taken: flock(2), but for tests that stand in for a file
  // system that refuses it.
  using LockCall = int (*)(int fd, int operation);

  // Claims `folder` through the lock file `name` in it, made when missing;
  // the file is never written. It is opened for writing, which a lock over
  // NFS needs, and only for reading where it cannot be written.
  FolderLock(const std::filesystem::path& folder, const std::string& name, LockCall lock = nullptr);
  ~FolderLock();
  FolderLock(FolderLock&& other) noexcept;
  FolderLock& operator=(FolderLock&& other) noexcept;
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  Outcome Result() const { return outcome_; }
  // Why the folder is not held: the lock file and the cause.
  const std::string& Error() const { return error_; }

 private:
  void Release();

  int fd_ = -1;
  Outcome outcome_ = Outcome::NotPossible;
  std::string error_;
};

}  // namespace zorvic

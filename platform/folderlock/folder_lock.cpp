#include "platform/folderlock/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/textfile/regular_file.h"

namespace zorvic {

FolderLock::FolderLock(const std::filesystem::path& folder, const std::string& name, LockCall lock) {
  const std::filesystem::path path = folder / name;
  // The lock file is opened as every shared file is: never through a link
  // (whose target O_CREAT would make) and never waiting on a FIFO.
  OpenedFile opened;
  do {
    opened = OpenRegularFile(path, O_RDWR | O_CREAT | O_NOFOLLOW, "lock");
  } while (opened.open_error == EINTR);
  if (opened.open_error == EROFS || opened.open_error == EACCES) {
    // A folder that cannot be written: a lock the local system grants.
    do {
      opened = OpenRegularFile(path, O_RDONLY | O_NOFOLLOW, "lock");
    } while (opened.open_error == EINTR);
  }
  if (opened.fd < 0) {
    outcome_ = opened.not_regular ? Outcome::NotAFile : Outcome::NotPossible;
    error_ = std::move(opened.error);
    return;
  }
  fd_ = opened.fd;
  int result;
  do {
    result = lock ? lock(fd_, LOCK_EX | LOCK_NB) : flock(fd_, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  if (result == 0) {
    outcome_ = Outcome::Held;
    return;
  }
  outcome_ = errno == EWOULDBLOCK ? Outcome::HeldByAnother : Outcome::NotPossible;
  error_ = "Cannot lock \"" + path.string() + "\": " + std::strerror(errno);
  Release();
}

FolderLock::~FolderLock() { Release(); }

FolderLock::FolderLock(FolderLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      outcome_(std::exchange(other.outcome_, Outcome::NotPossible)),
      error_(std::move(other.error_)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
  if (this != &other) {
    Release();
    fd_ = std::exchange(other.fd_, -1);
    outcome_ = std::exchange(other.outcome_, Outcome::NotPossible);
    error_ = std::move(other.error_);
  }
  return *this;
}

// Closing the file drops the lock; the file stays for the next program.
void FolderLock::Release() {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
}

}  // namespace zorvic

#include "platform/textfile/textfile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <system_error>
#include <utility>

#include "platform/textfile/cp1251.h"
#include "platform/textfile/regular_file.h"

namespace zorvic {
namespace fs = std::filesystem;
namespace {

std::string FoldCase(std::string s) {
  for (char& c : s) {
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  }
  return s;
}

bool Exists(const fs::path& p) {
  struct stat st;
  return ::lstat(p.c_str(), &st) == 0;
}

// Names in the folder of `name` that equal its file name but for case.
std::vector<std::string> Spellings(const fs::path& name) {
  const std::string wanted = FoldCase(name.filename().string());
  std::vector<std::string> found;
  std::error_code ec;
  const fs::path folder = name.parent_path().empty() ? fs::path(".") : name.parent_path();
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::string entry = it->path().filename().string();
    if (FoldCase(entry) == wanted) found.push_back(std::move(entry));
  }
  std::sort(found.begin(), found.end());
  return found;
}

std::string Failure(const char* what, const fs::path& path, int error) {
  // O_NOFOLLOW refuses a link with ELOOP, whose own text would mislead.
  const std::string cause = error == ELOOP ? "it is a symbolic link" : std::generic_category().message(error);
  return std::string("Cannot ") + what + " \"" + path.string() + "\": " + cause;
}

std::string NotAFile(const char* what, const fs::path& path) {
  return std::string("Cannot ") + what + " \"" + path.string() + "\": it is not a regular file";
}

int OpenRegular(const fs::path& path, int flags, const char* what, std::string& error) {
  OpenedFile opened = OpenRegularFile(path, flags, what);
  error = std::move(opened.error);
  return opened.fd;
}

void Lock(int fd, int how) {
  while (::flock(fd, how) != 0 && errno == EINTR) {
  }
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(size_t(n));
  }
  return true;
}

bool ReadAll(int fd, std::string& out) {
  char buf[1 << 16];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) return true;
    out.append(buf, size_t(n));
  }
}

// The lines in cp1251, every line end (and the last line) as CR LF.
std::string EncodeLines(const std::vector<std::string>& lines, int& replaced) {
  size_t length = 0;
  for (const auto& line : lines) length += line.size() + 2;
  std::string out;
  out.reserve(length);
  for (const auto& line : lines) {
    int unmapped = 0;
    const std::string bytes = ToCp1251(line, &unmapped);
    replaced += unmapped;
    if (bytes.find('\n') == std::string::npos) {
      out += bytes;
    } else {
      for (size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r')) out += '\r';
        out += bytes[i];
      }
    }
    out += "\r\n";
  }
  return out;
}

// Reads the whole file under a shared lock, so that no appended line is taken
// in part.
FileStatus ReadLocked(const fs::path& path, int open_flags, std::string& bytes) {
  FileStatus status;
  const int fd = OpenRegular(path, open_flags, "read", status.error);
  if (fd < 0) return status;
  Lock(fd, LOCK_SH);
  if (!ReadAll(fd, bytes)) status.error = Failure("read", path, errno);
  Lock(fd, LOCK_UN);
  ::close(fd);
  return status;
}

// Writes a new file beside the target and renames it over the target, so the
// target is never seen half written and keeps no tail of its old content.
FileStatus ReplaceWith(const fs::path& name, std::string_view bytes) {
  static std::atomic<unsigned> serial{0};
  const fs::path target = ResolveBareName(name);
  fs::path temp;
  int fd = -1;
  do {
    temp = target.parent_path() / ("." + target.filename().string() + "." + std::to_string(::getpid()) + "." +
                                   std::to_string(serial++) + ".tmp");
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  } while (fd < 0 && errno == EEXIST);
  if (fd < 0) return {Failure("write", target, errno)};
  const bool written = WriteAll(fd, bytes);
  const int write_error = errno;
  if (::close(fd) != 0 || !written || ::rename(temp.c_str(), target.c_str()) != 0) {
    const int error = written ? errno : write_error;
    ::unlink(temp.c_str());
    return {Failure("write", target, error)};
  }
  return {};
}

}  // namespace

// Opens without blocking, so that a FIFO or device in a file's place is
// refused at once rather than waited on.
OpenedFile OpenRegularFile(const fs::path& path, int flags, const char* what) {
  OpenedFile opened;
  const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) {
    opened.open_error = errno;
    // ELOOP: a link refused by O_NOFOLLOW; ENXIO: a FIFO without a reader,
    // opened for writing; EISDIR: a folder, opened for writing.
    opened.not_regular = errno == ELOOP || errno == ENXIO || errno == EISDIR;
    opened.error = errno == ENXIO ? NotAFile(what, path) : Failure(what, path, errno);
    return opened;
  }
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    opened.not_regular = true;
    opened.error = NotAFile(what, path);
    ::close(fd);
    return opened;
  }
  opened.fd = fd;
  return opened;
}

fs::path ResolveBareName(const fs::path& name) {
  const fs::path lower = name.parent_path() / FoldCase(name.filename().string());
  if (Exists(lower)) return lower;
  if (Exists(name)) return name;
  const auto spellings = Spellings(name);
  return spellings.empty() ? lower : name.parent_path() / spellings.front();
}

FileStatus AppendLine(const fs::path& name, std::string_view line) { return AppendLines(name, {std::string(line)}); }

FileStatus AppendLines(const fs::path& name, const std::vector<std::string>& lines) {
  FileStatus status;
  const std::string bytes = EncodeLines(lines, status.replaced);
  const fs::path path = ResolveBareName(name);
  // A report file is appended to in its own right, never through a link.
  const int fd = OpenRegular(path, O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW, "append to", status.error);
  if (fd < 0) return status;
  Lock(fd, LOCK_EX);
  struct stat before;
  const bool sized = ::fstat(fd, &before) == 0;
  if (!WriteAll(fd, bytes)) {
    status.error = Failure("append to", path, errno);
    // A run that did not fit is taken back whole rather than left torn.
    if (!sized || ::ftruncate(fd, before.st_size) != 0) status.error += "; the file may end in part of a line";
  }
  Lock(fd, LOCK_UN);
  if (::close(fd) != 0 && status.ok()) status.error = Failure("append to", path, errno);
  return status;
}

FileStatus RewriteLines(const fs::path& name, const std::vector<std::string>& lines) {
  int replaced = 0;
  const std::string bytes = EncodeLines(lines, replaced);
  FileStatus status = ReplaceWith(name, bytes);
  status.replaced = replaced;
  return status;
}

FileStatus RewriteBytes(const fs::path& name, std::string_view bytes) { return ReplaceWith(name, bytes); }

FileStatus JoinChapters(const fs::path& target, int last_chapter, std::string* joined) {
  std::string bytes;
  FileStatus first_failure;
  for (int n = 0; n <= last_chapter; ++n) {
    const fs::path chapter = ResolveBareName(target.parent_path() / (std::to_string(n) + ".doc"));
    FileStatus read = ReadLocked(chapter, O_RDONLY | O_CREAT | O_NOFOLLOW, bytes);
    if (!read.ok() && first_failure.ok()) first_failure = read;
  }
  FileStatus status = ReplaceWith(target, bytes);
  if (joined) *joined = std::move(bytes);
  return status.ok() ? first_failure : status;
}

FileStatus ReadBytes(const fs::path& name, std::string& bytes, Links links) {
  bytes.clear();
  return ReadLocked(ResolveBareName(name), O_RDONLY | (links == Links::kRefused ? O_NOFOLLOW : 0), bytes);
}

std::optional<std::uintmax_t> FileLength(const fs::path& name) {
  struct stat st;
  if (::stat(ResolveBareName(name).c_str(), &st) != 0) return std::nullopt;
  return std::uintmax_t(st.st_size);
}

FileStatus DeleteFile(const fs::path& name) {
  for (const auto& spelling : Spellings(name)) {
    const fs::path path = name.parent_path() / spelling;
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) return {Failure("delete", path, errno)};
  }
  return {};
}

}  // namespace zorvic

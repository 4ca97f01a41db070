#pragma once
// Opening a file that has to be a regular file in its own right: a FIFO or
// device in its place is refused at once, never waited on, and with
// O_NOFOLLOW in the flags a symbolic link is refused too.

#include <filesystem>
#include <string>

namespace zorvic {

struct OpenedFile {
  int fd = -1;               // close-on-exec; -1 when refused
  bool not_regular = false;  // refused for what stands in the file's place: a link, FIFO, device or folder
  int open_error = 0;        // errno of a failed open; 0 when what was opened was refused
  std::string error;         // why it was refused, naming the file, fit to show to the user
};

// Opens `path` with `flags`, O_NONBLOCK and O_CLOEXEC added (a file made
// gets 0666 less the umask). `what` names the use in the error: "read",
// "append to".
OpenedFile OpenRegularFile(const std::filesystem::path& path, int flags, const char* what);

}  // namespace zorvic

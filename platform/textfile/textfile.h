#pragma once
// The text files all programs share in the working folder: cp1251 on disk,
// UTF-8 at this interface, CR LF after every line. Several processes append to
// and join the same files at once, so every operation here is safe against
// the others: an appended line arrives whole, a rewritten or joined file is
// replaced in one step and never seen half written.
//
// Names: a bare name stands for the file of that name in its folder compared
// without regard to ASCII case; a name with no such file means its lower-case
// spelling.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvic {

// What became of a file operation. `error` is empty when it was done, else a
// message naming the file and the cause, fit to show to the user.
struct FileStatus {
  std::string error;
  int replaced = 0;  // characters written as "?" for want of a cp1251 code
  bool ok() const { return error.empty(); }
};

// The existing file that `name` stands for, else its lower-case spelling.
std::filesystem::path ResolveBareName(const std::filesystem::path& name);

// Appends one line and CR LF, creating the file when it is missing. A line
// that cannot be written at all is reported, never half written. Only a
// regular file is appended to; a symbolic link in its place is refused.
FileStatus AppendLine(const std::filesystem::path& name, std::string_view line);
// Appends the lines, each with CR LF, as one run that no other appender can
// come between: one open, one exclusive lock, one write. A run that cannot
// be written whole is taken back whole.
FileStatus AppendLines(const std::filesystem::path& name, const std::vector<std::string>& lines);

// Replaces the whole file with these lines, each ended by CR LF.
FileStatus RewriteLines(const std::filesystem::path& name, const std::vector<std::string>& lines);
// Replaces the whole file with these bytes, unchanged.
FileStatus RewriteBytes(const std::filesystem::path& name, std::string_view bytes);

// Joins chapter files "0.doc" .. "<last>.doc" of the target's folder, byte for
// byte and in order, into `target`, replacing it whole. A missing chapter is
// created empty; one that is a symbolic link or no regular file is reported
// and contributes nothing. `joined` (when given) receives the joined bytes.
FileStatus JoinChapters(const std::filesystem::path& target, int last_chapter, std::string* joined = nullptr);

// The whole file as raw (cp1251) bytes. A missing file, or anything but a
// regular file in its place (a FIFO is refused, never waited on), gives an
// error; so does a symbolic link when links are refused. Every caller says
// which it wants: a file another program or user could swap for a link
// refuses them.
enum class Links { kFollowed, kRefused };
FileStatus ReadBytes(const std::filesystem::path& name, std::string& bytes, Links links);

// Length in bytes; nothing when the file does not exist.
std::optional<std::uintmax_t> FileLength(const std::filesystem::path& name);

// Deletes the file under every spelling of its name; a missing file is no error.
FileStatus DeleteFile(const std::filesystem::path& name);

}  // namespace zorvic

#pragma once
// A working folder serves one zorvic at a time: two runs in one folder would
// write two persons into the same chapter files.

#include <filesystem>
#include <optional>
#include <string>

#include "platform/folderlock/folder_lock.h"

namespace zorvic {

// The lock file, kept in the working folder between runs.
inline constexpr const char* kWorkingFolderLock = "zorvic.lock";

// The claim on `folder` to keep for the run. When another zorvic holds the
// folder, or something other than a regular file has the lock file's name,
// says so in a message box, Russian and English (the language is not asked
// yet), and gives nothing: the run must end without touching the folder's
// files. A folder that takes no lock is used unclaimed. `lock` as for
// FolderLock.
std::optional<FolderLock> ClaimWorkingFolder(const std::filesystem::path& folder = ".",
                                             FolderLock::LockCall lock = nullptr);

// The line the main window shows when the folder is used unclaimed, in the
// run's language; "" when the claim is held.
std::string UnclaimedFolderNotice(const FolderLock& claim, bool russian);

}  // namespace zorvic

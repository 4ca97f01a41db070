#pragma once
// A working folder serves one zorvic at a time: two runs in one folder would
// write two persons into the same chapter files.

#include <filesystem>
#include <optional>

#include "platform/folderlock/folder_lock.h"

namespace zorvic {

// The lock file, kept in the working folder between runs.
inline constexpr const char* kWorkingFolderLock = "zorvic.lock";

// The claim on `folder` to keep for the run. When another zorvic holds the
// folder, says so in a message box, Russian and English (the language is
// not asked yet), and gives nothing: the run must end without touching the
// folder's files. A folder that takes no lock is used unclaimed.
std::optional<FolderLock> ClaimWorkingFolder(const std::filesystem::path& folder = ".");

}  // namespace zorvic

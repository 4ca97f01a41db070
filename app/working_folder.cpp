#include "app/working_folder.h"

#include "platform/forms/dialogs.h"

namespace zorvic {

std::optional<FolderLock> ClaimWorkingFolder(const std::filesystem::path& folder) {
  FolderLock lock(folder, kWorkingFolderLock);
  if (lock.Result() != FolderLock::Outcome::HeldByAnother) return lock;
  forms::MsgBox(
      "В этой папке уже работает другая программа zorvic: закройте её или запустите zorvic в другой папке.\n"
      "Another zorvic is already working in this folder: close it or start zorvic in another folder.");
  return std::nullopt;
}

}  // namespace zorvic

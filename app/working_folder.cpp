#include "app/working_folder.h"

#include "platform/forms/dialogs.h"

namespace zorvic {

std::optional<FolderLock> ClaimWorkingFolder(const std::filesystem::path& folder, FolderLock::LockCall lock) {
  FolderLock claim(folder, kWorkingFolderLock, lock);
  switch (claim.Result()) {
    case FolderLock::Outcome::Held:
    case FolderLock::Outcome::NotPossible: return claim;
    case FolderLock::Outcome::HeldByAnother:
      forms::MsgBox(
          "В этой папке уже работает другая программа zorvic: закройте её или запустите zorvic в другой папке.\n"
          "Another zorvic is already working in this folder: close it or start zorvic in another folder.");
      return std::nullopt;
    case FolderLock::Outcome::NotAFile: break;
  }
  forms::MsgBox(
      "В этой папке нельзя работать: zorvic.lock в ней — не обычный файл, а ссылка, канал или папка. Удалите "
      "zorvic.lock или запустите zorvic в другой папке.\n"
      "This folder cannot be used: zorvic.lock in it is not a regular file but a link, a pipe or a folder. Delete "
      "zorvic.lock or start zorvic in another folder.");
  return std::nullopt;
}

std::string UnclaimedFolderNotice(const FolderLock& claim, bool russian) {
  if (claim.Result() == FolderLock::Outcome::Held) return "";
  return russian ? "Папка не закреплена за программой (" + claim.Error() +
                       "): не запускайте в ней вторую программу zorvic."
                 : "The folder is not claimed for this program (" + claim.Error() +
                       "): do not start a second zorvic in it.";
}

}  // namespace zorvic

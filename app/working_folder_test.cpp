#include "app/working_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <string>

#include "platform/forms/scripted_dialogs.h"
#include "platform/textfile/test_folder.h"

namespace zorvic {
namespace {

namespace fs = std::filesystem;

constexpr const char* kRefusal =
    "В этой папке уже работает другая программа zorvic: закройте её или запустите zorvic в другой папке.\n"
    "Another zorvic is already working in this folder: close it or start zorvic in another folder.";

class WorkingFolderTest : public ::testing::Test {
 protected:
  // Every file of the folder with its bytes and time of last change.
  std::map<std::string, std::pair<std::string, fs::file_time_type>> Files() const {
    std::map<std::string, std::pair<std::string, fs::file_time_type>> files;
    for (const auto& entry : fs::directory_iterator(folder_)) {
      std::error_code ec;
      if (!entry.is_regular_file(ec)) {  // never opened: a FIFO would wait for a writer
        files[entry.path().filename().string()] = {};
        continue;
      }
      std::ifstream in(entry.path(), std::ios::binary);
      files[entry.path().filename().string()] = {std::string(std::istreambuf_iterator<char>(in), {}),
                                                 fs::last_write_time(entry.path())};
    }
    return files;
  }

  forms::ScriptedDialogs dialogs_;
  TestFolder temp_;
  const fs::path& folder_ = temp_.path();
};

TEST_F(WorkingFolderTest, ASecondRunInTheFolderIsRefusedInBothLanguagesAndTouchesNothing) {
  std::optional<FolderLock> first = ClaimWorkingFolder(folder_);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->Result(), FolderLock::Outcome::Held);
  EXPECT_TRUE(dialogs_.shown().empty());
  std::ofstream(folder_ / "0.doc", std::ios::binary) << "first person\r\n";
  const auto files = Files();

  EXPECT_FALSE(ClaimWorkingFolder(folder_));
  ASSERT_EQ(dialogs_.shown().size(), 1u);
  EXPECT_FALSE(dialogs_.shown()[0].input);
  EXPECT_EQ(dialogs_.shown()[0].prompt, kRefusal);
  EXPECT_EQ(Files(), files);

  first.reset();  // the first run has ended
  EXPECT_TRUE(ClaimWorkingFolder(folder_));
  EXPECT_EQ(dialogs_.shown().size(), 1u);
}

// As a file system without locks (NFS without its lock service) answers.
int RefusedLock(int, int) {
  errno = ENOLCK;
  return -1;
}

TEST_F(WorkingFolderTest, AFolderThatTakesNoLockIsUsedUnclaimedWithANoticeInEitherLanguage) {
  const std::optional<FolderLock> claim = ClaimWorkingFolder(folder_, RefusedLock);
  ASSERT_TRUE(claim);
  EXPECT_EQ(claim->Result(), FolderLock::Outcome::NotPossible);
  EXPECT_TRUE(dialogs_.shown().empty());
  const std::string cause = "(Cannot lock \"" + (folder_ / kWorkingFolderLock).string() + "\": " +
                            std::strerror(ENOLCK) + ")";
  EXPECT_EQ(UnclaimedFolderNotice(*claim, true),
            "Папка не закреплена за программой " + cause + ": не запускайте в ней вторую программу zorvic.");
  EXPECT_EQ(UnclaimedFolderNotice(*claim, false),
            "The folder is not claimed for this program " + cause + ": do not start a second zorvic in it.");
  EXPECT_EQ(UnclaimedFolderNotice(*ClaimWorkingFolder(folder_), true), "");
}

TEST_F(WorkingFolderTest, ALockFileThatIsNoRegularFileLeavesTheFolderUnusedInBothLanguages) {
  const fs::path lock = folder_ / kWorkingFolderLock;
  const struct {
    const char* name;
    std::function<void()> make;
  } cases[] = {
      {"FIFO", [&] { ASSERT_EQ(mkfifo(lock.c_str(), 0644), 0); }},
      {"link", [&] { fs::create_symlink(folder_ / "elsewhere.lock", lock); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(lock);
    c.make();
    const auto files = Files();
    const size_t shown = dialogs_.shown().size();
    EXPECT_FALSE(ClaimWorkingFolder(folder_));
    ASSERT_EQ(dialogs_.shown().size(), shown + 1);
    EXPECT_EQ(dialogs_.shown().back().prompt,
              "В этой папке нельзя работать: zorvic.lock в ней — не обычный файл, а ссылка, канал или папка. "
              "Удалите zorvic.lock или запустите zorvic в другой папке.\n"
              "This folder cannot be used: zorvic.lock in it is not a regular file but a link, a pipe or a folder. "
              "Delete zorvic.lock or start zorvic in another folder.");
    EXPECT_EQ(Files(), files);
  }
}

}  // namespace
}  // namespace zorvic

#include "app/working_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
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

TEST_F(WorkingFolderTest, AFolderThatTakesNoLockIsUsedUnclaimed) {
  const std::optional<FolderLock> claim = ClaimWorkingFolder(folder_ / "missing");
  ASSERT_TRUE(claim);
  EXPECT_EQ(claim->Result(), FolderLock::Outcome::NotPossible);
  EXPECT_TRUE(dialogs_.shown().empty());
}

}  // namespace
}  // namespace zorvic

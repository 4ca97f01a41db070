// The shipped "chiron.txt" against its generator.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/textfile/test_folder.h"
#include "platform/textfile/textfile.h"

namespace zorvic {
namespace {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& path) {
  std::string bytes;
  EXPECT_TRUE(ReadBytes(path, bytes, Links::kFollowed).ok()) << path;
  return bytes;
}

TEST(ShippedChironFile, RegeneratesByteForByte) {
  TestFolder folder;
  const fs::path made = folder / "chiron.txt";
  // 7,499 daily records from 1 January 1750 at 0 h Greenwich time: the
  // 14,998 items the reader takes.
  const std::string command = std::string("'") + CHIRON_FILE_PROGRAM + "' 1750-01-01 7499 0 '" + made.string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  EXPECT_EQ(Bytes(made), Bytes(SHIPPED_CHIRON_FILE));
}

}  // namespace
}  // namespace zorvic

#include "platform/textfile/textfile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "platform/textfile/test_folder.h"

namespace zorvic {
namespace {

class TextFile : public ::testing::Test {
 protected:
  std::string Bytes(const std::string& name) {
    std::string bytes;
    EXPECT_TRUE(ReadBytes(folder_ / name, bytes, Links::kFollowed).ok()) << name;
    return bytes;
  }
  void Put(const std::string& name, const std::string& bytes) {
    std::ofstream(folder_ / name, std::ios::binary) << bytes;
  }
  bool OnDisk(const std::string& name) { return std::filesystem::exists(folder_ / name); }

  TestFolder folder_;
};

TEST_F(TextFile, AppendedLinesAreCp1251WithCrLf) {
  EXPECT_TRUE(AppendLine(folder_ / "1.doc", "Марс в 1 доме").ok());
  EXPECT_TRUE(AppendLine(folder_ / "1.doc", "").ok());
  EXPECT_TRUE(AppendLine(folder_ / "1.doc", "  Ёж 5°").ok());
  EXPECT_TRUE(AppendLine(folder_ / "1.doc", "a\nb\r\nc").ok());
  EXPECT_EQ(Bytes("1.doc"),
            "\xCC\xE0\xF0\xF1 \xE2 1 \xE4\xEE\xEC\xE5\r\n"
            "\r\n"
            "  \xA8\xE6 5\xB0\r\n"
            "a\r\nb\r\nc\r\n");
}

TEST_F(TextFile, ARunOfLinesFollowsTheFileWithEachLineEnded) {
  Put("7.doc", "old\r\n");
  const FileStatus status = AppendLines(folder_ / "7.doc", {"Список:", "", "  пункт ✓"});
  EXPECT_TRUE(status.ok());
  EXPECT_EQ(status.replaced, 1);
  EXPECT_EQ(Bytes("7.doc"), "old\r\n\xD1\xEF\xE8\xF1\xEE\xEA:\r\n\r\n  \xEF\xF3\xED\xEA\xF2 ?\r\n");

  std::filesystem::create_directory(folder_ / "8.doc");
  EXPECT_NE(AppendLines(folder_ / "8.doc", {"a", "b"}).error.find("8.doc"), std::string::npos);
}

TEST_F(TextFile, ALineWithoutACp1251FormIsWrittenWithQuestionMarks) {
  FileStatus status = AppendLine(folder_ / "0.doc", "Zürich ✓");
  EXPECT_TRUE(status.ok());
  EXPECT_EQ(status.replaced, 2);
  EXPECT_EQ(Bytes("0.doc"), "Z?rich ?\r\n");
}

TEST_F(TextFile, BareNamesIgnoreCase) {
  Put("STATIST.DOC", "old\r\n");
  EXPECT_EQ(ResolveBareName(folder_ / "sTATIST.DOC"), folder_ / "STATIST.DOC");
  EXPECT_EQ(ResolveBareName(folder_ / "0TEXT.DOC"), folder_ / "0text.doc");
  EXPECT_TRUE(AppendLine(folder_ / "statist.doc", "new").ok());
  EXPECT_EQ(Bytes("Statist.Doc"), "old\r\nnew\r\n");
  EXPECT_FALSE(OnDisk("statist.doc"));
  EXPECT_EQ(FileLength(folder_ / "statist.DOC"), 10u);

  // With two spellings on disk, the lower-case one is the file.
  Put("statist.doc", "lower\r\n");
  EXPECT_EQ(Bytes("STATIST.doc"), "lower\r\n");

  EXPECT_TRUE(DeleteFile(folder_ / "Statist.doc").ok());
  EXPECT_FALSE(OnDisk("STATIST.DOC"));
  EXPECT_FALSE(OnDisk("statist.doc"));
  EXPECT_FALSE(FileLength(folder_ / "statist.doc").has_value());
  EXPECT_TRUE(DeleteFile(folder_ / "statist.doc").ok());
}

TEST_F(TextFile, RewriteReplacesTheWholeFile) {
  Put("pl.txt", "1\r\n2\r\n3\r\n4\r\n5\r\n");
  EXPECT_TRUE(RewriteLines(folder_ / "PL.TXT", {"12.5", "", "\"DOB\""}).ok());
  EXPECT_EQ(Bytes("pl.txt"), "12.5\r\n\r\n\"DOB\"\r\n");
  EXPECT_TRUE(RewriteBytes(folder_ / "pl.txt", "x").ok());
  EXPECT_EQ(Bytes("pl.txt"), "x");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_.path()), {}), 1);
}

TEST_F(TextFile, JoinTakesChaptersInOrderCreatesMissingOnesAndLeavesNoStaleTail) {
  Put("0.doc", "\xC0\r\n");
  Put("5.DOC", "five\r\n");
  Put("18.doc", "traits\r\n");
  Put("0text.doc", std::string(1000, 'x'));
  std::string joined;
  EXPECT_TRUE(JoinChapters(folder_ / "0text.doc", 14, &joined).ok());
  EXPECT_EQ(joined, "\xC0\r\nfive\r\n");
  EXPECT_EQ(Bytes("0text.doc"), joined);
  for (int n = 1; n <= 14; ++n) {
    if (n == 5) continue;
    EXPECT_EQ(FileLength(folder_ / (std::to_string(n) + ".doc")), 0u) << n;
  }
  EXPECT_FALSE(OnDisk("15.doc"));

  EXPECT_TRUE(JoinChapters(folder_ / "0text.doc", 18).ok());
  EXPECT_EQ(Bytes("0text.doc"), "\xC0\r\nfive\r\ntraits\r\n");
}

TEST_F(TextFile, FailuresAreReportedWithTheFileName) {
  const auto missing = folder_ / "no-such-folder";
  std::string bytes = "left";
  // clang-format off
  const std::pair<FileStatus, const char*> failures[] = {
      {ReadBytes(folder_ / "chiron.txt", bytes, Links::kFollowed), "chiron.txt\": No such file"},
      {AppendLine(missing / "1.doc", "line"), "1.doc\": No such file"},
      {RewriteLines(missing / "pl.txt", {"1"}), "pl.txt\": No such file"},
      {JoinChapters(missing / "0text.doc", 14), "0text.doc\": No such file"},
  };
  // clang-format on
  for (const auto& [status, message] : failures) {
    EXPECT_FALSE(status.ok());
    EXPECT_NE(status.error.find(message), std::string::npos) << status.error;
  }
  EXPECT_EQ(bytes, "");
}

// A link or a FIFO where a report or exchange file belongs is refused at
// once: no line goes through a link, no read or append waits on a FIFO.
TEST_F(TextFile, LinksAndFifosInPlaceOfAFileAreRefusedWithoutWaiting) {
  Put("other.txt", "kept\r\n");
  ASSERT_EQ(::symlink("other.txt", (folder_ / "1.doc").c_str()), 0);
  ASSERT_EQ(::symlink("nowhere.txt", (folder_ / "2.doc").c_str()), 0);
  ASSERT_EQ(::mkfifo((folder_ / "3.doc").c_str(), 0644), 0);
  ASSERT_EQ(::mkfifo((folder_ / "pl.txt").c_str(), 0644), 0);
  ASSERT_EQ(::symlink("other.txt", (folder_ / "afet.txt").c_str()), 0);
  std::string bytes;
  // clang-format off
  const std::pair<FileStatus, const char*> refused[] = {
      {AppendLine(folder_ / "1.doc", "line"), "1.doc\": it is a symbolic link"},
      {AppendLine(folder_ / "2.doc", "line"), "2.doc\": it is a symbolic link"},
      {AppendLine(folder_ / "3.doc", "line"), "3.doc\": it is not a regular file"},
      {ReadBytes(folder_ / "pl.txt", bytes, Links::kFollowed), "pl.txt\": it is not a regular file"},
      {ReadBytes(folder_ / "afet.txt", bytes, Links::kRefused), "afet.txt\": it is a symbolic link"},
  };
  // clang-format on
  for (const auto& [status, message] : refused) {
    EXPECT_FALSE(status.ok()) << message;
    EXPECT_NE(status.error.find(message), std::string::npos) << status.error;
  }
  EXPECT_EQ(Bytes("other.txt"), "kept\r\n");
  EXPECT_FALSE(OnDisk("nowhere.txt"));
  EXPECT_TRUE(ReadBytes(folder_ / "afet.txt", bytes, Links::kFollowed).ok());  // a data file may be a link
  EXPECT_EQ(bytes, "kept\r\n");

  // The join takes nothing through a linked chapter and replaces a linked
  // report rather than writing through it.
  Put("0.doc", "zero\r\n");
  ASSERT_EQ(::symlink("other.txt", (folder_ / "0text.doc").c_str()), 0);
  std::string joined;
  const FileStatus join = JoinChapters(folder_ / "0text.doc", 14, &joined);
  EXPECT_NE(join.error.find("1.doc\": it is a symbolic link"), std::string::npos) << join.error;
  EXPECT_EQ(joined, "zero\r\n");
  EXPECT_EQ(Bytes("0text.doc"), "zero\r\n");
  EXPECT_EQ(Bytes("other.txt"), "kept\r\n");
  struct stat st;
  ASSERT_EQ(::lstat((folder_ / "0text.doc").c_str(), &st), 0);
  EXPECT_TRUE(S_ISREG(st.st_mode));
}

}  // namespace
}  // namespace zorvic

// Ten processes append to one chapter file while two others join the report
// over and over: no line may be torn, lost, doubled or reordered within its
// process, and no join may show part of a line or a stale tail.

#include <gtest/gtest.h>

#include <charconv>
#include <vector>

#include "platform/process/testing/forked_child.h"
#include "platform/textfile/cp1251.h"
#include "platform/textfile/test_folder.h"
#include "platform/textfile/textfile.h"

namespace zorvic {
namespace {

constexpr int kWriters = 10;
constexpr int kLinesEach = 10000;
constexpr int kJoiners = 2;
const std::string kOpening = "\xCE\xF2\xEA\xF0\xFB\xF2\xE8\xE5\r\n";
const std::string kClosing = "closing\r\n";

// Lines of varying length, with letters outside ASCII.
std::string LineOf(int writer, int n) {
  return "p=" + std::to_string(writer) + " n=" + std::to_string(n) + " Строка ёЁ°" +
         std::string((n * 7 + writer) % 41, '.');
}

int Writer(const TestFolder& folder, int writer) {
  for (int n = 0; n < kLinesEach; ++n) {
    if (!AppendLine(folder / "1.doc", LineOf(writer, n)).ok()) return 1;
  }
  return 0;
}

// Every join holds chapter 0, a whole-line prefix of chapter 1 as it is at
// least by now, and chapter 2, and nothing else.
int Joiner(const TestFolder& folder) {
  while (!FileLength(folder / "stop")) {
    std::string joined, chapter;
    if (!JoinChapters(folder / "0text.doc", 2).ok()) return 2;
    if (!ReadBytes(folder / "0text.doc", joined, Links::kFollowed).ok() ||
        !ReadBytes(folder / "1.doc", chapter, Links::kFollowed).ok())
      return 2;
    if (joined.size() < kOpening.size() + kClosing.size() || !joined.starts_with(kOpening) ||
        !joined.ends_with(kClosing))
      return 3;
    std::string_view middle(joined);
    middle = middle.substr(kOpening.size(), middle.size() - kOpening.size() - kClosing.size());
    if (!std::string_view(chapter).starts_with(middle)) return 4;
    if (!middle.empty() && !middle.ends_with("\r\n")) return 5;
  }
  return 0;
}

using testing::ExitCodeOf;
using testing::StartForked;

TEST(ConcurrentAppend, LinesArriveWholeOnceAndInOrderWhileJoinsRun) {
  TestFolder folder;
  ASSERT_TRUE(RewriteBytes(folder / "0.doc", kOpening).ok());
  ASSERT_TRUE(RewriteBytes(folder / "2.doc", kClosing).ok());

  std::vector<pid_t> joiners, writers;
  for (int j = 0; j < kJoiners; ++j) joiners.push_back(StartForked([&] { return Joiner(folder); }));
  for (int w = 0; w < kWriters; ++w) writers.push_back(StartForked([&, w] { return Writer(folder, w); }));
  for (pid_t pid : writers) EXPECT_EQ(ExitCodeOf(pid), 0) << "a writer failed to append";
  ASSERT_TRUE(AppendLine(folder / "stop", "").ok());
  for (pid_t pid : joiners) EXPECT_EQ(ExitCodeOf(pid), 0) << "a join broke a line or kept a stale tail";

  std::string chapter;
  ASSERT_TRUE(ReadBytes(folder / "1.doc", chapter, Links::kFollowed).ok());
  std::vector<int> next(kWriters, 0);
  std::string_view rest(chapter);
  while (!rest.empty()) {
    const size_t end = rest.find("\r\n");
    ASSERT_NE(end, std::string_view::npos) << "the file ends in part of a line";
    const std::string_view line = rest.substr(0, end);
    rest.remove_prefix(end + 2);
    int writer = -1, n = -1;
    const size_t n_at = line.find(" n=");
    ASSERT_TRUE(line.starts_with("p=") && n_at != std::string_view::npos) << line;
    std::from_chars(line.data() + 2, line.data() + n_at, writer);
    std::from_chars(line.data() + n_at + 3, line.data() + line.size(), n);
    ASSERT_TRUE(writer >= 0 && writer < kWriters) << line;
    ASSERT_EQ(n, next[writer]) << "lines of one writer lost, doubled or out of order";
    ASSERT_EQ(line, ToCp1251(LineOf(writer, n)));
    ++next[writer];
  }
  for (int w = 0; w < kWriters; ++w) EXPECT_EQ(next[w], kLinesEach) << "writer " << w;

  std::string joined;
  ASSERT_TRUE(JoinChapters(folder / "0text.doc", 2, &joined).ok());
  EXPECT_EQ(joined, kOpening + chapter + kClosing);
}

}  // namespace
}  // namespace zorvic

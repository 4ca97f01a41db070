// Ten programs' reports write runs of consecutive lines to one chapter,
// each run broken off by a line to another file, while another process
// joins the report over and over: no run may be torn by another's line.

#include <gtest/gtest.h>

#include <charconv>
#include <string>
#include <vector>

#include "interpreters/common/interpreter_report.h"
#include "platform/process/testing/forked_child.h"
#include "platform/textfile/cp1251.h"
#include "platform/textfile/test_folder.h"
#include "platform/textfile/textfile.h"

namespace zorvic {
namespace {

constexpr int kWriters = 10;
constexpr int kRunsEach = 400;

int RunLength(int writer, int run) { return 1 + (run * 7 + writer) % 6; }

std::string LineOf(int writer, int run, int k) {
  return "p=" + std::to_string(writer) + " r=" + std::to_string(run) + " k=" + std::to_string(k) + " Строка";
}

int Writer(const TestFolder& folder, int writer) {
  InterpreterReport report(folder.path());
  for (int run = 0; run < kRunsEach; ++run) {
    for (int k = 0; k < RunLength(writer, run); ++k) {
      report.TextBuffer = LineOf(writer, run, k);
      report.AppendReportLine(1);
    }
    report.TextBuffer = "between";
    report.AppendReportLine("statist.doc");
  }
  report.Finish();
  return report.Faulted() ? 1 : 0;
}

int Joiner(const TestFolder& folder) {
  while (!FileLength(folder / "stop")) {
    InterpreterReport report(folder.path());
    report.ReportJoin();
    if (report.Faulted()) return 1;
  }
  return 0;
}

using testing::ExitCodeOf;
using testing::StartForked;

struct Parsed {
  int writer = -1, run = -1, k = -1;
};

Parsed Parse(std::string_view line) {
  Parsed p;
  const size_t r = line.find(" r="), k = line.find(" k="), end = line.find(' ', k + 1);
  if (!line.starts_with("p=") || r == line.npos || k == line.npos || end == line.npos) return p;
  std::from_chars(line.data() + 2, line.data() + r, p.writer);
  std::from_chars(line.data() + r + 3, line.data() + k, p.run);
  std::from_chars(line.data() + k + 3, line.data() + end, p.k);
  return p;
}

TEST(ReportRuns, EveryRunArrivesWholeOnceAndInOrderWhileJoinsRun) {
  TestFolder folder;
  const pid_t joiner = StartForked([&] { return Joiner(folder); });
  std::vector<pid_t> writers;
  for (int w = 0; w < kWriters; ++w) writers.push_back(StartForked([&, w] { return Writer(folder, w); }));
  for (pid_t pid : writers) EXPECT_EQ(ExitCodeOf(pid), 0) << "a writer failed to append";
  ASSERT_TRUE(AppendLine(folder / "stop", "").ok());
  EXPECT_EQ(ExitCodeOf(joiner), 0);

  std::string chapter;
  ASSERT_TRUE(ReadBytes(folder / "1.doc", chapter, Links::kFollowed).ok());
  std::vector<int> next_run(kWriters, 0);
  std::string_view rest(chapter);
  while (!rest.empty()) {
    const size_t end = rest.find("\r\n");
    ASSERT_NE(end, std::string_view::npos) << "the file ends in part of a line";
    const Parsed first = Parse(rest.substr(0, end));
    ASSERT_TRUE(first.writer >= 0 && first.writer < kWriters) << rest.substr(0, end);
    ASSERT_EQ(first.run, next_run[first.writer]) << "a run lost, doubled or out of order";
    ASSERT_EQ(first.k, 0) << "a run does not start with its first line";
    // The whole run, line by line, with nothing between.
    for (int k = 0; k < RunLength(first.writer, first.run); ++k) {
      const size_t line_end = rest.find("\r\n");
      ASSERT_NE(line_end, std::string_view::npos);
      ASSERT_EQ(rest.substr(0, line_end), ToCp1251(LineOf(first.writer, first.run, k))) << "a run torn";
      rest.remove_prefix(line_end + 2);
    }
    ++next_run[first.writer];
  }
  for (int w = 0; w < kWriters; ++w) EXPECT_EQ(next_run[w], kRunsEach) << "writer " << w;
}

}  // namespace
}  // namespace zorvic

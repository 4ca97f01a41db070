#include "interpreters/common/interpreter_report.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/textfile/cp1251.h"
#include "platform/textfile/test_folder.h"

namespace zorvic {
namespace {

namespace fs = std::filesystem;

class InterpreterReportTest : public ::testing::Test {
 protected:
  std::string Bytes(const std::string& name) {
    std::ifstream in(folder.path() / name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
  void Put(const std::string& name, const std::string& bytes) {
    std::ofstream(folder.path() / name, std::ios::binary) << bytes;
  }
  bool OnDisk(const std::string& name) { return fs::exists(folder.path() / name); }

  TestFolder folder;
  InterpreterReport report{folder.path()};
};

TEST_F(InterpreterReportTest, AppendedSentenceCreatesItsFileAndFollowsEarlierLines) {
  report.TextBuffer = "   ЛУНА в РЫБАХ ";
  report.AppendReportLine("statist.doc");
  report.TextBuffer = "Вы чувствительны.";
  report.AppendReportLine(5);
  report.AppendReportLine(5);
  report.Finish();
  EXPECT_EQ(Bytes("statist.doc"), ToCp1251("   ЛУНА в РЫБАХ \r\n"));
  EXPECT_EQ(Bytes("5.doc"), ToCp1251("Вы чувствительны.\r\nВы чувствительны.\r\n"));
  EXPECT_EQ(report.TextBuffer, "Вы чувствительны.");
}

TEST_F(InterpreterReportTest, JoinTakesChaptersZeroToFourteenOverALongerReport) {
  Put("0.doc", "zero\r\n");
  Put("5.doc", "five\r\n");
  Put("17.doc", "sidereal\r\n");
  Put("18.doc", "traits\r\n");
  Put("0text.doc", std::string(5000, 'x'));
  report.ReportJoin();
  EXPECT_EQ(Bytes("0text.doc"), "zero\r\nfive\r\n");
  for (int n = 0; n <= 14; ++n) EXPECT_TRUE(OnDisk(std::to_string(n) + ".doc")) << n;
  for (const char* beyond : {"15.doc", "16.doc"}) EXPECT_FALSE(OnDisk(beyond));
}

TEST_F(InterpreterReportTest, ALineThatCannotBeWrittenIsSaidAndTheProgramGoesOn) {
  fs::create_directory(folder.path() / "3.doc");
  report.TextBuffer = "line";
  ::testing::internal::CaptureStderr();
  report.AppendReportLine(3);
  report.AppendReportLine(4);
  report.Finish();
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("3.doc"), std::string::npos) << said;
  EXPECT_EQ(Bytes("4.doc"), "line\r\n");
}

}  // namespace
}  // namespace zorvic

#include "interpretation/sunsign/sun_sign_chapter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/chart/testing/chart_fixture.h"
#include "core/report/report_files.h"
#include "interpretation/common/recorded_chapters.h"
#include "interpretation/common/testing/satisfy_terms.h"
#include "interpretation/sunsign/sun_sign_tables.h"
#include "platform/textfile/test_folder.h"

namespace zorvic {
namespace {

namespace fs = std::filesystem;
using testing::ChartFixture;
using testing::SatisfyRule;

const char* const kSigns[] = {"",      "aries",   "taurus",      "gemini",    "cancer",   "leo",   "virgo",
                              "libra", "scorpio", "sagittarius", "capricorn", "aquarius", "pisces"};

std::string FileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

struct ChapterFiles : ChartFixture {
  ChapterFiles() { FillConstantTables(state); }
  void Run() { SunSignChapter(state, report).InterpretSunSign(); }
  std::string Bytes(const std::string& name) { return FileBytes(folder / name); }
  TestFolder folder;
  ReportFiles report{state, view, folder.path()};
};

TEST(SunSignChapterTest, WithNoRuleHoldingTheFullReportIsHeadingListAndOpening) {
  for (int sign = 1; sign <= 12; ++sign) {
    SCOPED_TRACE(kSigns[sign]);
    const std::string golden = std::string(SUNSIGN_TESTDATA) + "/" + kSigns[sign];
    for (const bool express : {false, true}) {
      ChapterFiles f;
      f.state.BodyLongitude[1] = Cell((sign - 1) * 30 + 15.0);
      if (express) f.state.ExpressMode = Cell(int16_t{1});
      f.Run();
      EXPECT_EQ(f.Bytes("statist.doc"), FileBytes(golden + "_statist.doc"));
      // A full Pisces report then counts its aspect sums (none here) in it.
      EXPECT_EQ(f.state.WorkIndex, sign == 12 && !express ? 0 : sign);
      std::set<std::string> written;
      for (const auto& entry : fs::directory_iterator(f.folder.path())) written.insert(entry.path().filename());
      if (express) {
        EXPECT_EQ(written, (std::set<std::string>{"statist.doc"}));
      } else {
        EXPECT_EQ(f.Bytes("14.doc"), FileBytes(golden + "_14.doc"));
        EXPECT_EQ(f.Bytes("1.doc"), FileBytes(golden + "_1.doc"));
        EXPECT_EQ(written, (std::set<std::string>{"statist.doc", "14.doc", "1.doc"}));
      }
    }
  }
}

TEST(SunSignChapterTest, AChapterFileThatCannotBeWrittenIsNamedOnceAndTheOthersAreWritten) {
  for (const int sign : {1, 10}) {  // a block of the driver, a routine of its own
    SCOPED_TRACE(kSigns[sign]);
    const std::string golden = std::string(SUNSIGN_TESTDATA) + "/" + kSigns[sign];
    ChapterFiles f;
    f.state.BodyLongitude[1] = Cell((sign - 1) * 30 + 15.0);
    fs::create_directory(f.folder / "14.doc");  // stands where the list would go
    f.Run();
    ASSERT_EQ(f.view.messages.size(), 1u);
    EXPECT_NE(f.view.messages[0].find("14.doc"), std::string::npos) << f.view.messages[0];
    EXPECT_EQ(f.Bytes("statist.doc"), FileBytes(golden + "_statist.doc"));
    EXPECT_EQ(f.Bytes("1.doc"), FileBytes(golden + "_1.doc"));
  }
}

struct GateCase {
  int sign;
  std::set<int> express;       // rules that may be written in an express report
  std::set<int> male, female;  // rules for a man, for a woman
};

// clang-format off
const GateCase kGateCases[] = {
    {1, {4, 5, 6, 7, 8, 9, 10, 11, 12, 15, 16, 17, 18, 19, 20}, {}, {}},
    {2, {13}, {}, {}},
    {3, {16, 17, 18}, {}, {}},
    {4, {4, 5, 6, 7, 11, 12, 13, 15, 16, 17}, {}, {11}},
    {5, {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27}, {19}, {18}},
    {6, {1, 2, 3, 5}, {4, 5}, {}},
    {7, {3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 17}, {}, {}},
    {8, {}, {}, {}},
    {9, {14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32}, {}, {}},
    {10, {9, 10, 11, 12, 13, 14}, {}, {}},
    {11, {9, 10, 11, 12, 13, 14, 15, 16, 17}, {}, {}},
    {12, {9, 10, 11, 12, 13}, {11}, {}},
};
// clang-format on

TEST(SunSignChapterTest, EachRuleIsWrittenExactlyWhenItsGatesAdmitTheReportAndSex) {
  for (const GateCase& c : kGateCases) {
    const auto rows = SunSignRows(c.sign);
    for (const RuleRow& row : rows) {
      if (row.number.block != 'R' || row.step || (row.terms.empty() && !row.gate.after.IsRule())) continue;
      const int rule = row.number.number;
      SCOPED_TRACE(std::string(kSigns[c.sign]) + " rule " + std::to_string(rule));
      for (const int express : {0, 1}) {
        for (const int sex : {0, 1, 2}) {
          ChartFixture f;
          FillConstantTables(f.state);
          f.state.BodyLongitude[1] = Cell((c.sign - 1) * 30 + 15.0);
          const std::vector<Term> terms = SatisfyRule(rows, row, f.state);
          ASSERT_TRUE(TermsHold(terms, f.state)) << TermsText(terms);
          f.state.ExpressMode = Cell(int16_t(express));
          f.state.Sex = Cell(int16_t(sex));
          RecordedChapters chapters;
          SunSignChapter(f.state, chapters).InterpretSunSign();
          bool written = false;
          for (const auto& line : chapters.lines)
            written = written || (line.chapter == row.chapter && line.text == row.text);
          const bool sex_ok = c.male.count(rule) ? sex == 1 : c.female.count(rule) ? sex == 2 : true;
          const bool report_ok = express == 0 || c.express.count(rule) > 0;
          EXPECT_EQ(written, sex_ok && report_ok) << "express " << express << " sex " << sex;
        }
      }
    }
  }
}

}  // namespace
}  // namespace zorvic

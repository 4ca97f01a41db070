#include "core/exchange/exchange_file_writer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/chart/testing/chart_fixture.h"
#include "core/exchange/exchange_file_names.h"
#include "core/exchange/testing/exchange_fixture.h"
#include "platform/textfile/test_folder.h"

namespace zorvic {
namespace {

namespace fs = std::filesystem;
using testing::ChartFixture;

// clang-format off
const std::string_view kWrittenInOrder[] = {
    kHouseCuspFile,         kBodyLongitudeFile,          kKarmicStatusFile,
    kHouseStartFile,        kAfeticStatusFile,           kCosmicStatusFile,
    kCommonTenseAspectFile, kCommonHarmoniousAspectFile, kPhenomenalTenseAspectFile,
    kTenseAspectTotalFile,  kHarmoniousAspectTotalFile,  kKindnessMarkFile,
    kPointMarkFile,         kMaAspectCountFile,          kMiAspectCountFile,
    kPairTableFile,         kSessionValueFile,
};
// clang-format on

std::string FileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::vector<std::string> Lines(const std::string& bytes) {
  std::vector<std::string> lines;
  size_t at = 0;
  while (at < bytes.size()) {
    const size_t end = bytes.find("\r\n", at);
    if (end == std::string::npos) {
      lines.push_back(bytes.substr(at) + "<no CR LF>");
      break;
    }
    lines.push_back(bytes.substr(at, end - at));
    at = end + 2;
  }
  return lines;
}

class ExchangeFileWriterTest : public ::testing::Test, public ChartFixture {
 protected:
  std::vector<std::string> FileLines(std::string_view name) { return Lines(FileBytes(folder.path() / name)); }

  TestFolder folder;
  ExchangeFileWriter writer{state, view, folder.path()};
};

TEST_F(ExchangeFileWriterTest, FixtureChartGivesTheSeventeenFilesByteForByte) {
  testing::FillExchangeFixture(state);
  EXPECT_TRUE(writer.WriteExchangeFiles());
  for (std::string_view name : kWrittenInOrder) {
    SCOPED_TRACE(name);
    const fs::path golden = fs::path(EXCHANGE_TESTDATA) / name;
    ASSERT_TRUE(fs::exists(golden));
    EXPECT_EQ(FileBytes(folder.path() / name), FileBytes(golden));
  }
  EXPECT_TRUE(view.messages.empty());
}

TEST_F(ExchangeFileWriterTest, SessionValuesAreKeptInModeFlagsButTheOnceOnlyMarks) {
  testing::FillExchangeFixture(state);
  state.ModeFlags[18] = Cell(int16_t{8});
  state.ModeFlags[40] = Cell(int16_t{9});
  writer.WriteExchangeFiles();
  const auto records = FileLines(kSessionValueFile);
  ASSERT_EQ(records.size(), 23u);
  for (int record = 19; record <= 39; ++record) {
    if (record == 29 || record == 30) continue;
    SCOPED_TRACE(record);
    EXPECT_EQ(ExchangeRecord(state.ModeFlags[record]), records[record - 18]);
  }
  // The birth hour replaces the rectification's best time; its minutes go.
  EXPECT_EQ(state.ModeFlags[32].Number(), 7.5);
  EXPECT_TRUE(state.ModeFlags[33].IsNothing());
  EXPECT_EQ(state.ModeFlags[34].Number(), 5);
  EXPECT_EQ(state.ModeFlags[35].Number(), 12);
  EXPECT_EQ(state.ModeFlags[36].Number(), 1965);
  EXPECT_EQ(state.ModeFlags[18].Number(), 8);
  EXPECT_EQ(state.ModeFlags[29].Number(), 1);
  EXPECT_EQ(state.ModeFlags[30].Number(), 1);
  EXPECT_EQ(state.ModeFlags[40].Number(), 9);
}

// The first full pass of a run, before any driver has run, over the files of
// a longer earlier set.
TEST_F(ExchangeFileWriterTest, StateNoDriverFilledGivesQuotedEmptyMarksAndEmptyRecords) {
  for (std::string_view name : kWrittenInOrder) {
    std::ofstream(folder.path() / name, std::ios::binary) << std::string(300, '7') + "\r\n";
  }
  state.BodyLongitude[1] = Cell(280.5);
  EXPECT_TRUE(writer.WriteExchangeFiles());

  const auto cusps = FileLines(kHouseCuspFile);
  ASSERT_EQ(cusps.size(), 13u);
  for (const auto& line : cusps) EXPECT_EQ(line, "0");
  const auto starts = FileLines(kHouseStartFile);
  ASSERT_EQ(starts.size(), 13u);
  for (const auto& line : starts) EXPECT_EQ(line, "0");
  const auto longitudes = FileLines(kBodyLongitudeFile);
  ASSERT_EQ(longitudes.size(), 17u);
  EXPECT_EQ(longitudes[0], "280.5");
  EXPECT_EQ(longitudes[16], "");
  for (std::string_view name : {kKarmicStatusFile, kAfeticStatusFile, kCosmicStatusFile, kPointMarkFile,
                                kMaAspectCountFile, kHarmoniousAspectTotalFile}) {
    EXPECT_EQ(FileLines(name), std::vector<std::string>(16, "")) << name;
  }
  EXPECT_EQ(FileLines(kKindnessMarkFile), std::vector<std::string>(16, "\"\""));
  EXPECT_EQ(FileLines(kPairTableFile), std::vector<std::string>(120, ""));
  std::vector<std::string> session(23, "");
  session[32 - 18] = "0";
  session[34 - 18] = "0";
  session[35 - 18] = "0";
  session[36 - 18] = "0";
  session[37 - 18] = "0";
  EXPECT_EQ(FileLines(kSessionValueFile), session);
}

// A birth on the 1st with a negative Greenwich hour leaves day 0 in the saved
// date; the records give it as the last day of the month before, while the
// values the run computes on keep day 0.
TEST_F(ExchangeFileWriterTest, DayZeroIsWrittenAsTheLastDayOfTheMonthBefore) {
  struct Case {
    int year, month, day;
    const char *day_record, *month_record, *year_record;
    // clang-format off
  } cases[] = {
      {2000, 3, 0, "29", "2", "2000"}, {1999, 3, 0, "28", "2", "1999"}, {1966, 1, 0, "31", "12", "1965"},
      {1965, 12, 0, "30", "11", "1965"}, {1965, 12, 5, "5", "12", "1965"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.day) + "." + std::to_string(c.month) + "." + std::to_string(c.year));
    state.BirthYear = static_cast<int16_t>(c.year);
    state.BirthMonth = static_cast<int16_t>(c.month);
    state.BirthDay = static_cast<int16_t>(c.day);
    ASSERT_TRUE(writer.WriteExchangeFiles());
    const auto records = FileLines(kSessionValueFile);
    ASSERT_EQ(records.size(), 23u);
    EXPECT_EQ(records[34 - 18], c.day_record);
    EXPECT_EQ(records[35 - 18], c.month_record);
    EXPECT_EQ(records[36 - 18], c.year_record);
    EXPECT_EQ(state.ModeFlags[34].Number(), c.day);
    EXPECT_EQ(state.ModeFlags[35].Number(), c.month);
    EXPECT_EQ(state.ModeFlags[36].Number(), c.year);
  }
}

TEST_F(ExchangeFileWriterTest, AFileThatCannotBeWrittenIsSaidAndTheOthersAreWritten) {
  fs::create_directory(folder / "pl.txt");
  EXPECT_FALSE(writer.WriteExchangeFiles());
  ASSERT_EQ(view.messages.size(), 1u);
  EXPECT_NE(view.messages[0].find("pl.txt"), std::string::npos) << view.messages[0];
  EXPECT_EQ(FileLines(kSessionValueFile).size(), 23u);
  EXPECT_EQ(FileLines(kHouseCuspFile).size(), 13u);
}

}  // namespace
}  // namespace zorvic

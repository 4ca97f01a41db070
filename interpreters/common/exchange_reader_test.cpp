#include "interpreters/common/exchange_reader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/chart/testing/chart_fixture.h"
#include "core/exchange/exchange_file_names.h"
#include "core/exchange/exchange_file_writer.h"
#include "core/exchange/testing/exchange_fixture.h"
#include "interpreters/common/testing/exchange_damage.h"
#include "platform/textfile/cp1251.h"
#include "platform/textfile/test_folder.h"

namespace zorvic {
namespace {

namespace fs = std::filesystem;

// The value a record line carries back: a number as written (a single
// precision one to its own precision), a text exactly, nothing as nothing.
void ExpectCarried(const Cell& written, const ExchangeValue& read) {
  switch (written.kind()) {
    case Cell::Kind::Nothing: EXPECT_TRUE(read.IsNothing()) << read.Text(); break;
    case Cell::Kind::Text:
      EXPECT_TRUE(read.IsText());
      EXPECT_EQ(read.Text(), written.Text());
      break;
    case Cell::Kind::Single:
      EXPECT_TRUE(read.IsNumber());
      EXPECT_EQ(float(read.Number()), std::get<float>(written.raw()));
      break;
    default: EXPECT_TRUE(read.IsNumber()); EXPECT_EQ(read.Number(), written.Number());
  }
}

template <typename Written, typename Read>
void ExpectArrayCarried(const char* name, const Written& written, const Read& read, int last) {
  for (int i = 1; i <= last; ++i) {
    SCOPED_TRACE(std::string(name) + " " + std::to_string(i));
    ExpectCarried(Cell(written[i]), read[i]);
  }
  EXPECT_TRUE(read[0].IsNothing()) << name;
  EXPECT_TRUE(read[last + 1].IsNothing()) << name;
}

TEST(ExchangeReadBack, EveryFileGivesTheInterpreterTheStateThatWasWritten) {
  testing::ChartFixture main;
  testing::FillExchangeFixture(main.state);
  TestFolder folder;
  ASSERT_TRUE(ExchangeFileWriter(main.state, main.view, folder.path()).WriteExchangeFiles());
  const ChartState& s = main.state;

  InterpreterState read;
  const ExchangeLoad load = LoadInterpreterState(read, folder.path());
  EXPECT_TRUE(load.ok()) << load.problems.front();

  ExpectArrayCarried("pl", s.BodyLongitude, read.HelperLongitude, 17);
  ExpectArrayCarried("afet", s.AfeticStatus, read.HelperAfetic, 16);
  ExpectArrayCarried("kosm", s.CosmicStatus, read.HelperCosmic, 16);
  ExpectArrayCarried("stat", s.KarmicStatus, read.HelperKarmic, 16);
  ExpectArrayCarried("hpb", s.UnfavCommonAspects, read.HelperUnfavCommon, 16);
  ExpectArrayCarried("hhb", s.FavCommonAspects, read.HelperFavCommon, 16);
  ExpectArrayCarried("hpf", s.UnfavPhenomenalAspects, read.HelperUnfavPhenomenal, 16);
  ExpectArrayCarried("hp", s.UnfavAspectTotal, read.HelperUnfavTotal, 16);
  ExpectArrayCarried("hh", s.FavAspectTotal, read.HelperFavTotal, 16);
  ExpectArrayCarried("w", s.KindnessMark, read.HelperBodyMarks, 16);
  ExpectArrayCarried("w1", s.PagMarker, read.HelperPointMarks, 13);
  ExpectArrayCarried("ma", s.AspectCountMa, read.HelperAspectCountMa, 16);
  ExpectArrayCarried("mi", s.AspectCountMi, read.HelperAspectCountMi, 16);
  ExpectArrayCarried("doma", s.HouseCusp, read.HelperCusp, 13);
  EXPECT_TRUE(read.HelperCusp[13] == 0.0);
  ExpectArrayCarried("bh", s.HouseStart, read.HelperHouseStart, 13);

  // A body without a kindness mark arrives as the empty text, not as "DOB".
  EXPECT_TRUE(read.HelperBodyMarks[1].IsText());
  EXPECT_FALSE(read.HelperBodyMarks[1] == "DOB");
  EXPECT_TRUE(read.HelperBodyMarks[2] == "POR");

  // clang-format off
  const std::pair<int, Cell> session[] = {
      {18, Cell()},
      {19, s.AnaretaBody},
      {20, s.CrossTallyMutable},
      {21, s.DominantBody},
      {22, Cell()},
      {23, s.ElementTallyEarth},
      {24, s.ElementTallyFire},
      {25, s.ElementTallyAir},
      {26, s.ElementTallyWater},
      {27, s.CrossTallyCardinal},
      {28, s.CrossTallyFixed},
      {29, s.CrossTallyMutable},
      {30, s.ModeFlags[30]},
      {31, s.AlcocodenBody},
      {32, Cell(7.5)},
      {33, Cell()},
      {34, Cell(5.0)},
      {35, Cell(12.0)},
      {36, Cell(1965.0)},
      {37, Cell(s.Ayanamsa)},
      {38, s.ChartHarmoniousTotal},
      {39, s.ChartTenseTotal},
      {40, Cell()},
  };
  // clang-format on
  for (const auto& [record, value] : session) {
    SCOPED_TRACE(record);
    ExpectCarried(value, read.HelperSessionValues[record]);
  }
  EXPECT_TRUE(read.HelperSessionValues[17].IsNothing());
  EXPECT_TRUE(read.HelperSessionValues[41].IsNothing());

  // clang-format off
  const std::pair<const ExchangeValue&, int> scalars[] = {
      {read.HelperAnaretaBody, 19},    {read.HelperMutableTally, 20},  {read.HelperDominantBody, 21},
      {read.HelperExpressMode, 22},    {read.HelperEarthTally, 23},    {read.HelperFireTally, 24},
      {read.HelperAirTally, 25},       {read.HelperWaterTally, 26},    {read.HelperCardinalTally, 27},
      {read.HelperFixedTally, 28},     {read.HelperAlcocodenBody, 31}, {read.HelperUtHour, 32},
      {read.HelperSessionValue33, 33}, {read.HelperBirthDay, 34},      {read.HelperSessionValue35, 35},
      {read.HelperBirthYear, 36},      {read.HelperAyanamsa, 37},
  };
  // clang-format on
  for (const auto& [scalar, record] : scalars) {
    SCOPED_TRACE(record);
    ExpectCarried(read.HelperSessionValues[record], scalar);
  }
  EXPECT_EQ(read.HelperUtHour.Number(), 7.5);
  EXPECT_EQ(read.HelperBirthYear.Number(), 1965);
  for (int sign = 0; sign <= 20; ++sign) EXPECT_TRUE(read.HelperCuspSignRuler[sign].IsNothing());

  // No program reads the pair table; its records read back by the same rules.
  std::ifstream pairs(folder.path() / kPairTableFile, std::ios::binary);
  std::string line;
  for (int i = 1; i < 16; ++i) {
    for (int j = i + 1; j <= 16; ++j) {
      SCOPED_TRACE(std::to_string(i) + "-" + std::to_string(j));
      ASSERT_TRUE(std::getline(pairs, line));
      ASSERT_TRUE(!line.empty() && line.back() == '\r');
      line.pop_back();
      const std::optional<ExchangeValue> value = ReadExchangeRecord(line);
      ASSERT_TRUE(value);
      ExpectCarried(s.PairTable[i][j], *value);
    }
  }
  EXPECT_FALSE(std::getline(pairs, line));
}

TEST(ExchangeRecord, LineFormsGiveNumbersExactTextsOrNothing) {
  const struct {
    std::string line;
    Cell::Kind kind;
    std::string text;  // the text, or the number in plain form
    // clang-format off
  } cases[] = {
      {"", Cell::Kind::Nothing, ""},
      {"\"\"", Cell::Kind::Text, ""},
      {"\"DOB\"", Cell::Kind::Text, "DOB"},
      {"\" POR\"", Cell::Kind::Text, " POR"},
      {ToCp1251("\"Марс\""), Cell::Kind::Text, "Марс"},
      {"-3", Cell::Kind::Double, "-3"},
      {"123.4567", Cell::Kind::Double, "123.4567"},
      {".5", Cell::Kind::Double, "0.5"},
      {"-.5", Cell::Kind::Double, "-0.5"},
      {"0", Cell::Kind::Double, "0"},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const std::optional<ExchangeValue> value = ReadExchangeRecord(c.line);
    ASSERT_TRUE(value);
    EXPECT_EQ(value->kind(), c.kind);
    EXPECT_EQ(value->Text(), c.text);
  }
  const std::string bom = "\xEF\xBB\xBF";
  const std::string bad_lines[] = {"DOB",   "\"DOB", "12,5", "  ",       "--3",
                                   "2 91",  " 12",   "12 ",  "+5",       "1e5",
                                   "1e400", "inf",   "nan",  bom + "12", std::string(400, '9')};
  for (const std::string& bad : bad_lines) {
    EXPECT_FALSE(ReadExchangeRecord(bad)) << bad;
  }
}

class DamagedExchangeSet : public ::testing::Test {
 protected:
  DamagedExchangeSet() {
    testing::FillExchangeFixture(main.state);
    ExchangeFileWriter(main.state, main.view, folder.path()).WriteExchangeFiles();
  }
  void Put(std::string_view name, const std::string& bytes) {
    std::ofstream(folder.path() / name, std::ios::binary) << bytes;
  }

  testing::ChartFixture main;
  TestFolder folder;
  InterpreterState read;
};

TEST_F(DamagedExchangeSet, BareLineFeedsAndExtraLinesAreRead) {
  Put(kAfeticStatusFile, "1\n\n3.5\n4\n5\n6\n7\n8\n9\n10\n11\n12\n13\n14\n15\n16\n17\nextra");
  const ExchangeLoad load = LoadInterpreterState(read, folder.path());
  EXPECT_TRUE(load.ok()) << load.problems.front();
  EXPECT_EQ(read.HelperAfetic[1].Number(), 1);
  EXPECT_TRUE(read.HelperAfetic[2].IsNothing());
  EXPECT_EQ(read.HelperAfetic[3].Number(), 3.5);
  EXPECT_EQ(read.HelperAfetic[16].Number(), 16);
  EXPECT_TRUE(read.HelperAfetic[17].IsNothing());
}

TEST_F(DamagedExchangeSet, MissingShortAndUnreadableFilesAreEachNamedAndTheRestIsRead) {
  fs::remove(folder.path() / kKindnessMarkFile);
  Put(kHouseCuspFile, "10\r\n20\r\n");
  Put(kCosmicStatusFile, "1\r\n2\r\nseven\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n11\r\n12\r\n13\r\n14\r\n15\r\n16\r\n");
  const ExchangeLoad load = LoadInterpreterState(read, folder.path());
  ASSERT_EQ(load.problems.size(), 3u);
  EXPECT_NE(load.problems[0].find("kosm.txt\" line 3"), std::string::npos) << load.problems[0];
  EXPECT_NE(load.problems[1].find("doma.txt"), std::string::npos) << load.problems[1];
  EXPECT_NE(load.problems[2].find("w.txt"), std::string::npos) << load.problems[2];
  EXPECT_TRUE(read.HelperCosmic[3].IsNothing());
  EXPECT_EQ(read.HelperCosmic[4].Number(), 4);
  EXPECT_EQ(read.HelperCusp[2].Number(), 20);
  EXPECT_TRUE(read.HelperCusp[3].IsNothing());
  EXPECT_TRUE(read.HelperBodyMarks[2].IsNothing());
  EXPECT_EQ(read.HelperLongitude[2].Number(), 359.99);
}

// A record that is not what its file holds reads empty and is named with
// its file and line; the other records are read.
TEST_F(DamagedExchangeSet, ARecordOfTheWrongKindReadsEmptyAndIsNamed) {
  const struct {
    std::string_view file;
    int line;
    std::string text;
    bool fault;
    // clang-format off
  } cases[] = {
      {kAfeticStatusFile, 2, "\"46\"", true},
      {kAfeticStatusFile, 2, "\"\"", true},
      {kSessionValueFile, 2, "\"7\"", true},
      {kKindnessMarkFile, 2, "12", true},
      {kKindnessMarkFile, 2, "\"XYZ\"", true},
      {kKindnessMarkFile, 2, "\" POR\"", true},
      {kKindnessMarkFile, 2, "\"PAG\"", true},
      {kKindnessMarkFile, 2, "\"\"", false},
      {kKindnessMarkFile, 2, "", false},
      {kKindnessMarkFile, 2, "\"DOB\"", false},
      {kPointMarkFile, 3, "\"DOB\"", true},
      {kPointMarkFile, 3, "\"\"", true},
      {kPointMarkFile, 3, "0", true},
      {kPointMarkFile, 3, "", false},
      {kPointMarkFile, 14, "12", false},  // lines 14..16 are not read
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " line " + std::to_string(c.line) + ": " + c.text);
    ExchangeFileWriter(main.state, main.view, folder.path()).WriteExchangeFiles();
    testing::ReplaceLine(folder.path() / c.file, c.line, c.text);
    InterpreterState state;
    const ExchangeLoad load = LoadInterpreterState(state, folder.path());
    EXPECT_FALSE(load.no_chart);
    if (!c.fault) {
      EXPECT_TRUE(load.ok()) << load.problems.front();
      continue;
    }
    ASSERT_EQ(load.problems.size(), 1u);
    const std::string named = "\"" + std::string(c.file) + "\" line " + std::to_string(c.line) + " holds no ";
    EXPECT_NE(load.problems[0].find(named), std::string::npos) << load.problems[0];
    EXPECT_TRUE(state.HelperAfetic[2].IsNothing() || c.file != kAfeticStatusFile);
    EXPECT_TRUE(state.HelperSessionValues[19].IsNothing() || c.file != kSessionValueFile);
    EXPECT_TRUE(state.HelperBodyMarks[2].IsNothing() || c.file != kKindnessMarkFile);
    EXPECT_TRUE(state.HelperPointMarks[3].IsNothing() || c.file != kPointMarkFile);
    EXPECT_EQ(state.HelperBodyMarks[5].Text(), c.file == kKindnessMarkFile && c.line == 5 ? "" : "DOB");
    EXPECT_EQ(state.HelperLongitude[2].Number(), 359.99);
  }
}

TEST_F(DamagedExchangeSet, ALongBadLineIsQuotedInPart) {
  testing::ReplaceLine(folder.path() / kBodyLongitudeFile, 2, std::string(1 << 20, '9'));
  const ExchangeLoad load = LoadInterpreterState(read, folder.path());
  ASSERT_EQ(load.problems.size(), 1u);
  EXPECT_LT(load.problems[0].size(), 200u) << load.problems[0];
  EXPECT_NE(load.problems[0].find("(1048576 bytes)"), std::string::npos) << load.problems[0];
  EXPECT_TRUE(read.HelperLongitude[2].IsNothing());
}

// Not one longitude: no chart, unless all seventeen records stand there
// empty; an empty file of another kind is only short.
TEST_F(DamagedExchangeSet, ALongitudeFileWithoutALongitudeIsNoChartButAnEmptyOtherFileIsShort) {
  Put(kCosmicStatusFile, "");
  EXPECT_FALSE(LoadInterpreterState(read, folder.path()).no_chart);
  Put(kBodyLongitudeFile, "\r\n");
  EXPECT_TRUE(LoadInterpreterState(read, folder.path()).no_chart);
  std::string empty_records;
  for (int n = 0; n < 17; ++n) empty_records += "\r\n";
  Put(kBodyLongitudeFile, empty_records);
  EXPECT_FALSE(LoadInterpreterState(read, folder.path()).no_chart);
  Put(kBodyLongitudeFile, "");
  const ExchangeLoad load = LoadInterpreterState(read, folder.path());
  EXPECT_TRUE(load.no_chart);
  EXPECT_EQ(load.problems.front(), "\"pl.txt\" holds no record");
}

}  // namespace
}  // namespace zorvic

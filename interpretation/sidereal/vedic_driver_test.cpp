#include "interpretation/sidereal/vedic_driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/chart/testing/chart_fixture.h"
#include "core/report/report_files.h"
#include "core/sidereal_frame/sidereal_frame.h"
#include "core/state/body_numbers.h"
#include "core/state/run_flags.h"
#include "interpretation/common/recorded_chapters.h"
#include "interpretation/sidereal/navamsa_marriage_scores.h"
#include "platform/numtext/numtext.h"
#include "platform/textfile/cp1251.h"
#include "platform/textfile/test_folder.h"

namespace zorvic {
namespace {

using Line = RecordedChapters::Line;

// Aries rising at 10 degrees with no ayanamsa, so tropical and sidereal
// longitudes agree: the Sun 5 (house 1), the Rara 100 (Cancer, house 4),
// Mercury 45 (Taurus), Venus 25 (Aries), Mars 130 (Leo, house 5), Jupiter
// 250 (Sagittarius, house 9), Saturn 300 (Aquarius, house 11), Rahu 190,
// Ketu 10. Several stand on navamsa bounds (10, 100, 130, 250, 300).
class VedicDriverTest : public ::testing::Test {
 protected:
  VedicDriverTest() {
    FillConstantTables(s);
    const std::vector<std::string> names = {"", "Sun", "Moon", "Mercury", "Venus", "Mars", "Jupiter", "Saturn"};
    for (int p = kSun; p <= kSaturn; ++p) s.BodyName[p] = names[p];
    Chart(10);
    s.EventKind = Cell(int16_t{99});
    s.Sex = Cell(int16_t{1});
    testing::SetNavamsaMarriageScores(s);
  }

  void Chart(double ascendant) {
    const std::vector<std::pair<int, double>> bodies = {{kSun, 5},      {kRara, 100}, {kMercury, 45},
                                                        {kVenus, 25},   {kMars, 130}, {kJupiter, 250},
                                                        {kSaturn, 300}, {kRahu, 190}, {kKetu, 10}};
    for (auto [body, longitude] : bodies) {
      s.BodyLongitude[body] = Cell(longitude);
      s.SiderealLongitude[body] = longitude;
    }
    s.HouseCusp[1] = ascendant;
    s.SiderealLongitude[0] = ascendant;
    SiderealFrame(s).ComputeHouseSigns();
  }

  std::vector<Line> Run() {
    RecordedChapters out;
    InterpretVedicChart(s, out);
    return out.lines;
  }

  static std::vector<Line> VirupaLines() {
    return {{Chapter::Statist, "Sunvirupa=  60 "},
            {Chapter::Statist, "Moonvirupa=  30 "},
            {Chapter::Statist, "Mercuryvirupa=  15 "},
            {Chapter::Statist, "Venusvirupa=  120 "},
            {Chapter::Statist, "Marsvirupa=  73.3333333333333 "},
            {Chapter::Statist, "Jupitervirupa=  135 "},
            {Chapter::Statist, "Saturnvirupa=  43.3333333333333 "}};
  }

  testing::PinnedReportSeparator separator;
  std::unique_ptr<ChartState> owner = std::make_unique<ChartState>();
  ChartState& s = *owner;
};

TEST_F(VedicDriverTest, ARussianRunWritesItsRulesThenTheSevenStrengthLines) {
  std::vector<Line> expected = {{Chapter::Doc7, "Два брака (минимальное количество)."},
                                {Chapter::Doc5, "Pождениe ребенка в 40 лет."}};
  for (const Line& line : VirupaLines()) expected.push_back(line);
  // Venus, lord of house 7, in Aries, house 1, with benefic points 8 and
  // malefic -1 (houses 2 and 7).
  expected.push_back({Chapter::Doc7, "Жена не будет повиноваться Вам."});
  expected.push_back({Chapter::Doc7, "Если у Вашей жены будет младшая сестра, у Вас с ней будут хорошие отношения."});
  EXPECT_EQ(Run(), expected);

  const std::vector<int> strong = {0, 1, 0, 0, 1, 1, 0, 0};
  for (int p = kSun; p <= kSaturn; ++p) EXPECT_EQ(s.StrongFlag[p], strong[p]) << p;
  EXPECT_EQ(s.PagMarker[kMars], "PAG");
  EXPECT_EQ(s.PagMarker[kMercury], "PAG");
  EXPECT_EQ(s.NavamsaPos[0], 90);
  EXPECT_DOUBLE_EQ(s.PositionStrength[kMars], 139);
  EXPECT_EQ(s.EventKind.Number(), 99);
  EXPECT_EQ(s.BodyLoop, 0);
}

TEST_F(VedicDriverTest, AnEnglishRunGetsTheTwinTheMarriageCountAndNoAscendantRules) {
  s.Language = Cell(int16_t{1});
  std::vector<Line> expected = {{Chapter::Doc7, "Два брака (минимальное количество)."},
                                {Chapter::Doc0, "You will beget a child at the age of 40."},
                                {Chapter::Doc7, "Two marriages."}};
  for (const Line& line : VirupaLines()) expected.push_back(line);
  EXPECT_EQ(Run(), expected);
}

TEST_F(VedicDriverTest, ARussianGeminiRisingGetsItsAscendantRules) {
  Chart(70);  // Gemini rising
  s.KindnessMark[kRara] = "DOB";
  s.AfeticStatus[kJupiter] = Cell(int16_t{61});
  const std::vector<Line> lines = Run();
  const Line gemini{Chapter::Doc3,
                    "Cпособны делать больше чем одно занятие одновременно. Хотя непостоянны умом, обладаeтe "
                    "интеллектуальными качествами."};
  EXPECT_EQ(std::count(lines.begin(), lines.end(), gemini), 1);
  s.Language = Cell(int16_t{1});
  const std::vector<Line> english = Run();
  EXPECT_EQ(std::count(english.begin(), english.end(), gemini), 0);
}

TEST_F(VedicDriverTest, WithoutAnEventKindOnlyTheSignValuesAndHouseStartsAreRefreshed) {
  Run();
  const double virupa = s.Virupa[kMars];
  s.EventKind.Clear();
  s.SiderealLongitude[kSun] = 200;  // Libra now
  s.HouseSign[1] = kTaurus;
  s.NavamsaPos[kSun] = 7;
  EXPECT_TRUE(Run().empty());
  EXPECT_EQ(s.SunSiderealSign.Number(), kLibra);
  EXPECT_EQ(s.HouseStart[1], 30);
  EXPECT_EQ(s.HouseStart[13], 30);
  EXPECT_EQ(s.Virupa[kMars], virupa);
  EXPECT_EQ(s.StrongFlag[kMars], 1);
  EXPECT_EQ(s.NavamsaPos[kSun], 7);
  EXPECT_EQ(s.HouseLord[1], kMars);
}

TEST_F(VedicDriverTest, TwoRunsOfOneChartGiveTheSameStrengthsAndLines) {
  Chart(40);  // Taurus rising: neither the Rara nor Mercury becomes "PAG"
  SetFlag(s, kReportShown, 84);
  const std::vector<Line> first = Run();
  ASSERT_NE(s.PagMarker[kRara], "PAG");
  ASSERT_NE(s.PagMarker[kMercury], "PAG");
  const auto virupa = s.Virupa;
  const auto strong = s.StrongFlag;
  const auto malefic = s.MaleficPoints;
  const int32_t count1 = s.SiderealCount1;  // this chart's own raises
  s.SiderealCount1 = count1 + 5;
  EXPECT_EQ(Run(), first);
  for (int p = kSun; p <= kSaturn; ++p) {
    EXPECT_EQ(s.Virupa[p], virupa[p]) << p;
    EXPECT_EQ(s.StrongFlag[p], strong[p]) << p;
    EXPECT_EQ(s.MaleficPoints[p], malefic[p]) << p;
  }
  EXPECT_EQ(s.SiderealCount1, count1) << "the tallies start from 0 at every gated run";
  EXPECT_EQ(FlagValue(s, kReportShown), 84);
}

TEST_F(VedicDriverTest, UnsetScoresAndMarksWriteNothingButTheStrengthLines) {
  for (int body = 0; body <= 20; ++body) {
    s.KindnessMark[body].clear();
    s.AfeticStatus[body].Clear();
    s.UnfavAspectTotal[body].Clear();
  }
  s.Sex.Clear();
  EXPECT_EQ(Run(), (std::vector<Line>{{Chapter::Doc5, "Pождениe ребенка в 40 лет."},
                                      VirupaLines()[0],
                                      VirupaLines()[1],
                                      VirupaLines()[2],
                                      VirupaLines()[3],
                                      VirupaLines()[4],
                                      VirupaLines()[5],
                                      VirupaLines()[6]}));
}

TEST_F(VedicDriverTest, AnUnwritableChapterIsShownOnceAndTheOtherLinesAreWritten) {
  TestFolder folder;
  testing::FakeMainView view;
  ReportFiles report(s, view, folder.path());
  std::filesystem::create_directory(folder / "7.doc");  // stands where the chapter file would
  InterpretVedicChart(s, report);
  ASSERT_EQ(view.messages.size(), 1u);
  EXPECT_NE(view.messages[0].find("7.doc"), std::string::npos) << view.messages[0];

  const auto bytes = [&](const std::string& name) {
    std::ifstream in(folder / name, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
  };
  EXPECT_EQ(bytes("5.doc"), ToCp1251("Pождениe ребенка в 40 лет.") + "\r\n");
  std::string statistics;
  for (const Line& line : VirupaLines()) statistics += line.text + "\r\n";
  EXPECT_EQ(bytes("statist.doc"), statistics);
}

}  // namespace
}  // namespace zorvic

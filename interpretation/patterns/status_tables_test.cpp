#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/report/report_files.h"
#include "core/state/body_numbers.h"
#include "interpretation/patterns/status_driver.h"
#include "interpretation/patterns/status_fixture.h"
#include "interpretation/patterns/status_texts.h"
#include "platform/textfile/test_folder.h"

namespace zorvic {
namespace {

using testing::StatusFixture;

std::string Blanks(int n) { return std::string(static_cast<size_t>(n), ' '); }

void FillTables(StatusFixture& f) {
  ChartState& s = f.state;
  for (int b = 1; b <= 16; ++b) {
    s.BodyLongitude[b] = Cell(10.0 * b);
    s.FavCommonAspects[b] = Cell(1.0);
    s.UnfavCommonAspects[b] = Cell(2.0);
    s.FavPhenomenalAspects[b] = Cell(3.0);
    s.UnfavPhenomenalAspects[b] = Cell(4.0);
    s.KarmicStatus[b] = Cell(1.0);
    s.CosmicStatus[b] = Cell(2.0);
    s.AfeticStatus[b] = Cell(100.0);
    s.KindnessScore[b] = Cell(int16_t{5});
  }
  s.BodyLongitude[kSun] = Cell(10.5);
  s.FavCommonAspects[kSun] = Cell(0.5);
  s.UnfavCommonAspects[kSun] = Cell(-2.0);
  s.FavPhenomenalAspects[kSun].Clear();
  s.KarmicStatus[kSun].Clear();
  s.CosmicStatus[kSun] = Cell(-2.0);
  s.AfeticStatus[kSun] = Cell(47.5);
  s.KindnessScore[kSun] = Cell(6.0);
  s.KarmicStatus[kMars] = Cell(3.0);
  s.CosmicStatus[kMars] = Cell(-2.0);
  s.AfeticStatus[kMars] = Cell(47.5);
  s.KindnessScore[kMars] = Cell(6.0);
  s.BodyName[17] = "Драконий хвост";  // 14 characters: the zone after next
}

std::vector<std::string> Statist(const StatusFixture& f) { return f.Lines(Chapter::Statist); }

TEST(StatusTablesTest, FiftyThreeLinesInRussian) {
  StatusFixture f;
  FillTables(f);
  f.driver.WriteStatisticsTables();
  const std::vector<std::string> lines = Statist(f);
  ASSERT_EQ(lines.size(), 53u);
  EXPECT_EQ(lines[0], "Солнце" + Blanks(8) + "  " + " 10.5 ");
  EXPECT_EQ(lines[1], "Рара" + Blanks(10) + "  " + " 20 ");
  EXPECT_EQ(lines[16], "Драконий хвост" + Blanks(14) + "  ");  // longitude 17 unset
  EXPECT_EQ(lines[17], "       Бытовые аспекты                          Феноменальные");
  EXPECT_EQ(lines[18], "         +                 -                      +                 -");
  EXPECT_EQ(lines[19], "Солнце .5  -2    4 ");  // the unset tally prints nothing
  EXPECT_EQ(lines[20], "Рара 1   2   3   4 ");
  EXPECT_EQ(lines[35], " Cтатусы планет: ");
  EXPECT_EQ(lines[36], "          КАРМИЧЕСКИЙ   КОСМИЧЕСКИЙ   АФЕТИЧЕСКИЙ   ДОБРОТА/ЗЛОБА");
  // An unset karmic score prints nothing, and its zone move is kept.
  EXPECT_EQ(lines[37], "Солнце" + Blanks(8) + Blanks(14) + "-2 " + Blanks(11) + " 47.5 " + Blanks(8) + " 6 ");
  EXPECT_EQ(lines[41], "Марс" + Blanks(10) + " 3 " + Blanks(11) + "-2 " + Blanks(11) + " 47.5 " + Blanks(8) + " 6 ");
  EXPECT_EQ(lines[52],
            "Прозерпина" + Blanks(4) + " 1 " + Blanks(11) + " 2 " + Blanks(11) + " 100 " + Blanks(9) + " 5 ");
}

TEST(StatusTablesTest, EnglishHeadingsAndTheSameRows) {
  StatusFixture russian, english;
  FillTables(russian);
  FillTables(english);
  english.English();
  russian.driver.WriteStatisticsTables();
  english.driver.WriteStatisticsTables();
  const std::vector<std::string> ru = Statist(russian), en = Statist(english);
  ASSERT_EQ(en.size(), 53u);
  EXPECT_EQ(en[17], "       Common aspects                          Phenomenal  aspects");
  EXPECT_EQ(en[35], " Planet's status: ");
  EXPECT_EQ(en[36], "              КАRMIC       КОSMIC        АFETIC    KINDNESS/ANGER");
  for (size_t i : {0, 1, 16, 18, 19, 20, 37, 41, 52}) EXPECT_EQ(en[i], ru[i]) << i;
}

// A chapter file that cannot be written: one message for the pass, the
// other chapters and the statistics file written in full.
TEST(StatusTablesTest, AChapterThatCannotBeWrittenLosesNothingElse) {
  StatusFixture f;
  TestFolder folder;
  std::filesystem::create_directory(folder / "12.doc");
  ReportFiles report(f.state, f.view, folder.path());
  StatisticsLines statistics(report);
  StatusPatterns driver(f.state, report, statistics);
  // Sun 100, Rara 139, Mercury 174: a perimeter of 148 writes to chapters 12 and 11.
  f.Place(300, {{kSun, 100}, {kRara, 139}, {kMercury, 174}});
  f.SetA({{kNeptune, 56}, {kPluto, 71}});
  f.state.FavPhenomenalAspects[kPluto] = Cell(9.5);
  driver.InterpretStatusAndPatterns();
  ASSERT_EQ(f.view.messages.size(), 1u);
  EXPECT_NE(f.view.messages[0].find("12.doc"), std::string::npos) << f.view.messages[0];
  std::ifstream statist(folder / "statist.doc", std::ios::binary);
  int lines = 0;
  for (std::string line; std::getline(statist, line);) ++lines;
  EXPECT_EQ(lines, 53);
  std::ifstream eleven(folder / "11.doc", std::ios::binary);
  std::string first;
  std::getline(eleven, first);
  EXPECT_FALSE(first.empty());
}

}  // namespace
}  // namespace zorvic

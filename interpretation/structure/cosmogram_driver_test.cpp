#include "interpretation/structure/cosmogram_driver.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

#include "core/report/report_files.h"
#include "core/state/pass_start.h"
#include "interpretation/common/status_moments.h"
#include "interpretation/structure/structure_fixture.h"
#include "interpretation/structure/structure_texts.h"
#include "platform/clock/present_year.h"

namespace zorvic {
namespace {

using testing::InWorkingFolder;
using testing::StructureFixture;
namespace texts = structure_texts;

struct Tallies {
  double fire, earth, air, water, cardinal, fixed, mutable_;
};

// Tallies after the floors, from the weights 2, 2, 1.5 x 3, 1.3 x 2, 1 x 3,
// 0.5 x 6 (17.1 in all).
TEST(CosmogramTalliesTest, RangesComplementsAndFloors) {
  struct Case {
    const char* name;
    std::vector<double> longitudes;  // by body 1..16; one value for all
    Tallies expected;
  };
  // clang-format off
  const Case cases[] = {
      // 30 opens earth and fixed; nothing is fire, air or water.
      {"all at 30", {30}, {0.1, 17.1, 0.1, 0.1, 0.01, 17.1, 0.01}},
      // 90 is in no element range: water through the complement; cardinal.
      {"all at 90", {90}, {0.1, 0.1, 0.1, 17.1, 17.1, 0.01, 0.01}},
      // A stored 360 counts as 0: fire and cardinal.
      {"all at 360", {360}, {17.1, 0.1, 0.1, 0.1, 17.1, 0.01, 0.01}},
      // Fire 8.5, earth 5.6, air 3: the water complement is exactly 0 and
      // takes the floor (not 1.8e-15).
      {"no water body",
       {10, 10, 10, 10, 10, 40, 40, 40, 40, 40, 70, 70, 70, 70, 70, 70},
       {8.5, 5.6, 3, 0.1, 8.5, 5.6, 3}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StructureFixture f;
    f.English();
    for (int body = 1; body <= 16; ++body)
      f.state.BodyLongitude[body] = Cell(c.longitudes.size() == 1 ? c.longitudes[0] : c.longitudes[body - 1]);
    f.driver.TallyBodies();
    f.driver.FormComplements();
    f.driver.AnalyzeGroups();
    const ChartState& s = f.state;
    EXPECT_EQ(s.ElementTallyFire.Number(), c.expected.fire);
    EXPECT_EQ(s.ElementTallyEarth.Number(), c.expected.earth);
    EXPECT_EQ(s.ElementTallyAir.Number(), c.expected.air);
    EXPECT_EQ(s.ElementTallyWater.Number(), c.expected.water);
    EXPECT_EQ(s.CrossTallyCardinal.Number(), c.expected.cardinal);
    EXPECT_EQ(s.CrossTallyFixed.Number(), c.expected.fixed);
    EXPECT_EQ(s.CrossTallyMutable.Number(), c.expected.mutable_);
  }
}

TEST(CosmogramTalliesTest, ARatioOfExactlyOneAndAHalfIsNoDominance) {
  // Fire 6 against earth and air 4: no element dominates and the code of
  // the dominant element stays; at 6.01 fire dominates.
  for (double fire : {6.0, 6.01}) {
    SCOPED_TRACE(fire);
    StructureFixture f;
    f.English();
    f.state.KarmicStatus[21] = Cell(int16_t{9});
    f.PlaceAll(130);  // fire
    f.Place({{2, 40}, {3, 70}});
    for (int body = 1; body <= 16; ++body) f.state.TallyWeight[body] = Cell(0.0);
    f.state.TallyWeight[1] = Cell(fire);
    f.state.TallyWeight[2] = Cell(4.0);
    f.state.TallyWeight[3] = Cell(4.0);
    f.driver.TallyBodies();
    f.driver.FormComplements();
    f.driver.AnalyzeGroups();
    EXPECT_EQ(f.state.ElementTallyWater.Number(), fire == 6 ? 3.1 : 3.09);
    EXPECT_EQ(f.K(21), fire == 6 ? 9 : 1);
  }
}

// All bodies at 30: yin wins the elements, the fixed cross, the north; yang
// the first zone, the yang quadrants and the east. Three each: no core
// dominates, the neutral principle (0, floored to 0.1) is the weakest.
TEST(CosmogramTalliesTest, CountersCodesAndCore) {
  StructureFixture f;
  f.English();
  f.PlaceAll(30);
  f.driver.TallyBodies();
  f.driver.FormComplements();
  f.driver.AnalyzeGroups();
  const ChartState& s = f.state;
  EXPECT_EQ(s.ZoneTally1.Number(), 3);
  EXPECT_EQ(s.ZoneTally2.Number(), 3);
  EXPECT_EQ(s.ZoneTally3.Number(), 0.1);
  EXPECT_EQ(f.K(21), 4);                // earth
  EXPECT_EQ(f.K(22), 2);                // fixed
  EXPECT_EQ(f.K(23), 1);                // zone 1
  EXPECT_EQ(s.YangSum.Number(), 17.1);  // east
  EXPECT_EQ(s.YinSum.Number(), 0.1);    // west, floored
}

TEST(CosmogramCorrectionsTest, ExactDegreesAreOpenIntervals) {
  struct Case {
    int body;
    double longitude;
    double change;
  };
  // clang-format off
  const Case cases[] = {
      {1, 19, 0}, {1, 19.5, 1}, {1, 20, 0}, {1, 199.5, -1}, {6, 105.5, 1}, {6, 244.5, 1}, {6, 285.5, -1},
      {4, 357.2, 1}, {12, 63.5, -1}, {12, 243.5, 1},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.body) + " at " + std::to_string(c.longitude));
    StructureFixture f;
    f.PlaceAll(180.5);  // in no window of any body
    f.Place({{c.body, c.longitude}});
    f.driver.CorrectExactDegrees();
    EXPECT_EQ(f.C(c.body), c.change);
  }
}

TEST(CosmogramCorrectionsTest, BesiegedBodiesStrictlyInsideTheShorterArcUnderFiveDegreesFromEach) {
  struct Case {
    const char* name;
    double venus, jupiter, saturn, mars, rara;
    double rara_change;
  };
  // clang-format off
  const Case cases[] = {
      {"between the benefics", 100, 106, 300, 320, 103, 5},
      {"six degrees from Jupiter", 100, 109, 300, 320, 103, 0},
      {"across 0 degrees", 358, 2, 300, 320, 0, 5},
      {"on Venus", 100, 104, 300, 320, 100, 0},
      {"outside the arc", 100, 104, 300, 320, 98, 0},
      {"between the malefics", 100, 106, 200, 204, 202, -5},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StructureFixture f;
    for (int i = 1; i <= 16; ++i) f.Place({{i, 10.0 + 7 * i}});
    f.Place({{4, c.venus}, {6, c.jupiter}, {7, c.saturn}, {5, c.mars}, {2, c.rara}});
    f.driver.CorrectBesiegedBodies();
    EXPECT_EQ(f.A(2), c.rara_change);
    EXPECT_EQ(f.A(4) + f.A(6) + f.A(5) + f.A(7), 0);
  }
  // Mars between Venus and Jupiter is left alone.
  StructureFixture f;
  for (int i = 1; i <= 16; ++i) f.Place({{i, 10.0 + 7 * i}});
  f.Place({{4, 100}, {6, 106}, {5, 103}});
  f.driver.CorrectBesiegedBodies();
  EXPECT_EQ(f.A(5), 0);
}

TEST(CosmogramCorrectionsTest, ThePresentYearGoesIntoEventAge) {
  InWorkingFolder folder;
  folder.CopyShippedTables();
  StructureFixture f;
  f.English();
  f.PlaceAll(10);
  SetPresentYear(2031);
  f.driver.AnalyzeCosmogramStructure();
  SetPresentYear(std::nullopt);
  EXPECT_EQ(f.state.EventAge, 2031);
}

// Bodies one to a sign but for those the case puts together.
void SpreadOverSigns(StructureFixture& f) {
  const double spread[] = {5, 65, 95, 125, 155, 185, 215, 245, 275, 305, 335, 15, 195, 25, 45, 55};
  for (int i = 1; i <= 16; ++i) f.Place({{i, spread[i - 1]}});
}

std::vector<std::pair<StatusMoment, double>>* said_moments = nullptr;
void RecordMoment(StatusMoment moment, const ChartState& state) {
  said_moments->push_back({moment, state.AfeticStatus[5].Number() + state.CosmicStatus[1].Number()});
}

// The driver says once, at its end, that the statuses its rules read are
// set, on the state as it leaves it.
TEST(CosmogramCorrectionsTest, TheDriverSaysItsStatusMomentOnceAtItsEnd) {
  InWorkingFolder folder;
  folder.CopyShippedTables();
  StructureFixture f;
  f.English();
  SpreadOverSigns(f);
  std::vector<std::pair<StatusMoment, double>> said;
  said_moments = &said;
  const StatusMomentListener before = SetStatusMomentListener(RecordMoment);
  f.driver.AnalyzeCosmogramStructure();
  SetStatusMomentListener(before);
  said_moments = nullptr;
  ASSERT_EQ(said.size(), 1u);
  EXPECT_EQ(said[0].first, StatusMoment::kAfterCosmogram);
  EXPECT_EQ(said[0].second, f.A(5) + f.C(1));
  EXPECT_EQ(f.C(1), 6);  // the Sun exalted in Aries, set by the cosmic table before the end
}

TEST(CosmogramSignCountTest, APointThatBringsASignToThreeCallsTheConcentrationRule) {
  StructureFixture f;
  SpreadOverSigns(f);
  // Sun, Mercury, Chiron: 2.5 in Taurus; Rahu makes it 3.
  f.Place({{1, 35}, {3, 40}, {11, 45}, {12, 50}, {13, 230}, {14, 305}, {15, 335}, {16, 5}});
  f.driver.CountBodiesPerSign();
  EXPECT_EQ(f.state.SignOccupancy[2].Number(), 3);
  EXPECT_EQ(f.state.CosmogramFlag1.Number(), 1);
  EXPECT_EQ(f.C(4), 4);  // Taurus: Venus and Chiron up,
  EXPECT_EQ(f.C(11), 4);
  EXPECT_EQ(f.C(5), -4);  // Mars and Pluto down
  EXPECT_EQ(f.C(10), -4);
  EXPECT_EQ(f.Sentences(), std::vector<std::string>{std::string(texts::kRealisationText)});
  EXPECT_EQ(f.state.LoopJ, 1);  // the sign of Proserpina
}

TEST(CosmogramSignCountTest, AFourthBodyCallsTheLargeRuleWhoseMarkIsSetPastItsGate) {
  for (bool english : {false, true}) {
    SCOPED_TRACE(english);
    StructureFixture f;
    if (english) f.English();
    SpreadOverSigns(f);
    f.Place({{1, 95}, {3, 96}, {4, 97}, {5, 98}});  // Cancer: 1, 2, 3, 4
    f.driver.CountBodiesPerSign();
    EXPECT_EQ(f.state.CosmogramFlag1.Number(), 1);
    EXPECT_EQ(f.C(2), 4);  // Cancer: Rara up, Saturn and Uranus down
    EXPECT_EQ(f.C(7), -4);
    EXPECT_EQ(f.C(8), -3);
    EXPECT_EQ(f.state.CosmogramFlag2.Number(), english ? 0 : 7);
  }
}

TEST(CosmogramLeadersTest, TheNearestPlanetsBehindAndAheadOfTheSunOnTheCircle) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, double>> planets;  // the others sit at 200..230
    double sun;
    int doriphory, charioteer;
  };
  // clang-format off
  const Case cases[] = {
      {"Mercury behind, Venus ahead", {{3, 95}, {4, 120}}, 100, 3, 4},
      {"none before the Sun in raw degrees", {{2, 10}, {3, 20}, {4, 300}}, 5, 4, 2},
      {"across 0 degrees", {{3, 5}, {4, 340}}, 350, 4, 3},
      {"Pluto ahead like any planet", {{10, 101}, {3, 99}}, 100, 3, 10},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StructureFixture f;
    f.English();
    for (int i = 2; i <= 10; ++i) f.Place({{i, 196.0 + 4 * i}});
    if (c.sun == 5) {
      for (int i = 5; i <= 10; ++i) f.Place({{i, 100.0 + i}});
    }
    f.Place({{1, c.sun}});
    for (const auto& [body, l] : c.planets) f.Place({{body, l}});
    f.driver.FindSolarLeaders();
    EXPECT_EQ(f.state.WorkIndex, c.doriphory);
    EXPECT_EQ(f.state.WorkIndex2, c.charioteer);
    EXPECT_EQ(f.C(c.doriphory), 6);
    EXPECT_EQ(f.C(c.charioteer), -6);
  }
}

TEST(CosmogramLeadersTest, RussianWritesTheLeadersLine) {
  StructureFixture f;
  for (int i = 2; i <= 10; ++i) f.Place({{i, 196.0 + 4 * i}});
  f.Place({{1, 100}, {3, 95}, {4, 120}});
  f.driver.FindSolarLeaders();
  EXPECT_EQ(f.Lines(Chapter::Statist), std::vector<std::string>{"Дорифорий Меркурий Возничий Венера"});
}

TEST(CosmogramNodeScoresTest, CloseBodiesAndBodiesInTheNodesSign) {
  struct Case {
    const char* name;
    double rahu, body;
    double rahu_change;
  };
  // clang-format off
  const Case cases[] = {
      {"2.9 degrees, same sign", 100, 102.9, 3},
      {"3 degrees exactly", 100, 103, 0},
      {"3.1 degrees, same sign", 100, 103.1, 2},
      {"359 and 1: two degrees apart, different signs", 359, 1, 3},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StructureFixture f;
    f.PlaceAll(200);  // Libra: apart from the nodes and their signs
    f.Place({{12, c.rahu}, {13, c.rahu + 180 >= 360 ? c.rahu - 180 : c.rahu + 180}, {5, c.body}});
    f.driver.ScoreNodesAndLunarPoints();
    EXPECT_EQ(f.K(12), c.rahu_change);
  }
  // The Sun by Ketu: Ketu 3 + 1, the Sun's afetic status 3 down.
  StructureFixture f;
  f.PlaceAll(200);
  f.Place({{12, 100}, {13, 280}, {1, 281}});
  f.driver.ScoreNodesAndLunarPoints();
  EXPECT_EQ(f.K(13), 4);
  EXPECT_EQ(f.A(1), -3);
}

TEST(CosmogramTablesTest, AShortOrNonNumericTableGivesZeroForWhatIsMissingAndOneLineNamingIt) {
  InWorkingFolder folder;
  folder.CopyShippedTables();
  std::ofstream(folder.path() / "datks.txt", std::ios::trunc) << "2\r\nx\r\n1.5\r\n";
  std::filesystem::remove(folder.path() / "datzns.txt");
  StructureFixture f;
  f.PlaceAll(10);
  f.driver.ReadTables();
  f.driver.ReadSignElements();
  EXPECT_EQ(f.state.TallyWeight[1].Number(), 2);
  EXPECT_EQ(f.state.TallyWeight[2].Number(), 0);
  EXPECT_EQ(f.state.TallyWeight[3].Number(), 1.5);
  EXPECT_EQ(f.state.TallyWeight[16].Number(), 0);
  EXPECT_EQ(f.state.BodyElement[16].Number(), 4);  // the other tables as shipped
  EXPECT_EQ(f.state.SignElement[1].Number(), 0);
  ASSERT_EQ(f.view.out_lines.size(), 2u);
  EXPECT_NE(f.view.out_lines[0].find("\"datks.txt\""), std::string::npos);
  EXPECT_NE(f.view.out_lines[1].find("\"datzns.txt\""), std::string::npos);
  // A sign element that matches no code scores nothing and breaks nothing.
  f.driver.AnalyzeCosmogramStructure();
  EXPECT_EQ(f.state.SignOccupancy[1].Number(), 16 - 6 * 0.5);
}

TEST(CosmogramTablesTest, TheCosmicTableSetsTheScoresUntilAFullPassAndIsTheBaseOfLaterPasses) {
  InWorkingFolder folder;
  folder.CopyShippedTables();
  StructureFixture f;
  f.English();
  SpreadOverSigns(f);
  f.state.CosmicStatus[1] = Cell(50.0);
  f.driver.SetCosmicValuesBySign();
  // The Sun in Aries: exalted, +6 on the cosmic scale.
  EXPECT_EQ(f.C(1), 6);
  EXPECT_EQ(f.state.CosmicStatusBase[1].Number(), 6);
  f.state.CosmicStatus[1] = Cell(9.0);
  ResetDriverScores(f.state);
  EXPECT_EQ(f.C(1), 6);
}

// All bodies at 0 degrees, Russian, the shipped tables, no afetic or aspect
// values: fire, cardinal, zone 1, quadrant 1, north and east.
class CosmogramGoldenTest : public ::testing::Test {
 protected:
  void SetUp() override { folder_.CopyShippedTables(); }
  InWorkingFolder folder_;
};

TEST_F(CosmogramGoldenTest, StatisticsFileAndMainWindowForAllBodiesInAries) {
  for (bool english : {false, true}) {
    SCOPED_TRACE(english);
    testing::PinnedReportSeparator separator;
    ChartState state;
    FillConstantTables(state);
    state.Language = Cell(static_cast<int16_t>(english ? 1 : 0));
    const char* names[] = {"Солнце", "Рара",   "Меркурий", "Венера", "Марс",
                           "Юпитер", "Сатурн", "Уран",     "Нептун", "Плутон"};
    for (int i = 1; i <= 10; ++i) state.BodyName[i] = names[i - 1];
    for (int i = 1; i <= 16; ++i) state.BodyLongitude[i] = Cell(0.0);
    testing::FakeMainView view;
    ReportFiles report(state, view, folder_.path());
    StatisticsLines statistics(report);
    CosmogramStructure driver(state, view, report, statistics);
    report.ResetReportFiles();
    driver.AnalyzeCosmogramStructure();
    statistics.Finish();

    std::ifstream file(folder_.path() / "statist.doc", std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    std::ifstream golden(std::string(STRUCTURE_TESTDATA) + "/statist_all_in_aries.doc", std::ios::binary);
    std::stringstream expected;
    expected << golden.rdbuf();
    EXPECT_EQ(bytes.str(), english ? "" : expected.str());

    // clang-format off
    std::vector<std::string> main = {
        " К В А Д Р А Н Т Ы:1 - детство 17.1 2 - юность  0 3 -зрелость 0 4 -старость 0 ",
        " ВЫДЕЛЕННОЕ НАЧАЛО в КВАДРАНТАХ - ЯН",
        " ЮГ 0  СЕВЕР 17.1 ",
    };
    // clang-format on
    if (english) main.erase(main.begin() + 1);
    EXPECT_EQ(view.main_lines, main);
  }
}

TEST_F(CosmogramGoldenTest, TwoDriverPassesInOneRunGiveEqualResults) {
  StructureFixture f;
  SpreadOverSigns(f);
  f.Place({{1, 95}, {3, 96}, {4, 97}, {5, 98}, {14, 99}});
  auto pass = [&] {
    f.chapters.lines.clear();
    for (int i = 1; i <= 16; ++i) f.state.AfeticStatus[i] = Cell(60.0);
    ResetDriverScores(f.state);
    f.driver.AnalyzeCosmogramStructure();
    return std::make_tuple(f.chapters.lines, f.state.KarmicStatus, f.state.CosmicStatus, f.state.AfeticStatus);
  };
  const auto first = pass();
  const auto second = pass();
  EXPECT_EQ(std::get<0>(first), std::get<0>(second));
  for (int i = 1; i <= 23; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(std::get<1>(first)[i].Number(), std::get<1>(second)[i].Number());
    EXPECT_EQ(std::get<2>(first)[i].Number(), std::get<2>(second)[i].Number());
    EXPECT_EQ(std::get<3>(first)[i].Number(), std::get<3>(second)[i].Number());
  }
  EXPECT_FALSE(std::get<0>(first).empty());
}

}  // namespace
}  // namespace zorvic

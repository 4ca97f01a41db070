#include "interpretation/patterns/body_states.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "core/state/body_numbers.h"
#include "core/state/constant_tables.h"
#include "interpretation/common/recorded_chapters.h"

namespace zorvic::patterns {
namespace {

using Line = RecordedChapters::Line;
using Setup = std::function<void(ChartState&)>;

// The text of a rule as the table holds it.
std::string Text(int rule) {
  for (const RuleRow& row : BodyStateRules())
    if (row.number.number == rule && !row.text.empty()) return std::string(row.text);
  ADD_FAILURE() << "no rule " << rule;
  return {};
}

Chapter ChapterOf(int rule) {
  for (const RuleRow& row : BodyStateRules())
    if (row.number.number == rule && !row.text.empty()) return row.chapter;
  return Chapter::Doc0;
}

// The rule whose text a line holds.
int RuleOf(const std::string& text) {
  for (const RuleRow& row : BodyStateRules())
    if (!row.text.empty() && row.text == text) return row.number.number;
  return 0;
}

// Values as a Russian full report of the calculation pass would give them:
// the constant tables filled, every score, mark and tally unset, every body
// direct.
ChartState Chart() {
  ChartState s;
  FillConstantTables(s);
  s.Language = Cell(int16_t{0});
  for (int body = 1; body <= 10; ++body) s.RetrogradeFlag[body] = 0;
  return s;
}

std::vector<Line> RunPass(ChartState& s) {
  RecordedChapters out;
  InterpretBodyStates(s, out);
  return out.lines;
}

std::vector<int> Rules(const std::vector<Line>& lines) {
  std::vector<int> rules;
  for (const Line& line : lines) rules.push_back(RuleOf(line.text));
  return rules;
}

// The rules among those asked about that the chart writes, in order.
std::vector<int> WrittenOf(ChartState& s, const std::set<int>& asked) {
  std::vector<int> written;
  for (int rule : Rules(RunPass(s)))
    if (asked.count(rule)) written.push_back(rule);
  return written;
}

void Dob(ChartState& s, std::initializer_list<int> bodies) {
  for (int b : bodies) s.KindnessMark[b] = "DOB";
}
void Por(ChartState& s, std::initializer_list<int> bodies) {
  for (int b : bodies) s.KindnessMark[b] = "POR";
}

// ---- Texts ----

// Each line of the list: rule, "whole" or "opening", the text as the system
// must write it (the whole sentence, or the start of the sentence).
TEST(BodyStateTextsTest, EveryListedTextStandsInItsRuleByteForByte) {
  std::ifstream list(std::string(PATTERNS_TESTDATA) + "/body_state_texts.txt", std::ios::binary);
  ASSERT_TRUE(list.good());
  std::set<int> listed_rules;
  for (std::string line; std::getline(list, line);) {
    const size_t a = line.find('\t'), b = line.find('\t', a + 1);
    ASSERT_NE(b, std::string::npos) << line;
    const int rule = std::stoi(line.substr(0, a));
    const std::string kind = line.substr(a + 1, b - a - 1);
    const std::string listed = line.substr(b + 1);
    listed_rules.insert(rule);
    const std::string text = Text(rule);
    if (kind == "whole") {
      EXPECT_EQ(text, listed) << "rule " << rule;
    } else {
      EXPECT_TRUE(text.starts_with(listed)) << "rule " << rule << " does not open with \"" << listed << "\"";
      EXPECT_GT(text.size(), listed.size()) << "rule " << rule << " is only its opening";
    }
  }
  EXPECT_EQ(listed_rules.size(), 147u);
}

TEST(BodyStateTextsTest, NoTwoSentencesAreAlikeAndRule100LeadsIntoRule101) {
  std::set<std::string_view> seen;
  for (const RuleRow& row : BodyStateRules())
    if (!row.text.empty()) {
      EXPECT_TRUE(seen.insert(row.text).second) << row.text;
    }
  EXPECT_EQ(seen.size(), 147u);
  // One sentence over two lines of chapter 2: the first leaves off before
  // the word the second gives.
  const std::string first = Text(100);
  EXPECT_NE(first.back(), '.');
  EXPECT_TRUE(first.ends_with("крайне")) << first;
  EXPECT_EQ(Text(101), "расточительным.");
}

// ---- Retrograde blocks ----

struct BlockCase {
  const char* name;
  std::vector<int> retrograde;
  bool express;
  bool english;
  double saturn;                     // AfeticStatus(Saturn) at the start; the others start at 100
  std::vector<double> afetic_after;  // Mercury, Venus, Mars, Jupiter, Saturn
  std::vector<int> written;
  friend void PrintTo(const BlockCase& c, std::ostream* out) { *out << c.name; }
};

class RetrogradeBlocksTest : public ::testing::TestWithParam<BlockCase> {};

// Only the afetic statuses of Mercury..Saturn are set, so no rule outside
// the blocks holds; a block's rules without a test show that it ran.
TEST_P(RetrogradeBlocksTest, EachBlockLowersOnceOnEntryBeforeItsRules) {
  const BlockCase& c = GetParam();
  ChartState s = Chart();
  for (int b = kMercury; b <= kJupiter; ++b) s.AfeticStatus[b] = Cell(100.0);
  s.AfeticStatus[kSaturn] = Cell(c.saturn);
  for (int b : c.retrograde) s.RetrogradeFlag[b] = -1;
  if (c.express) s.ExpressMode = Cell(int16_t{1});
  if (c.english) s.Language = Cell(int16_t{1});
  EXPECT_EQ(Rules(RunPass(s)), c.written);
  std::vector<double> after;
  for (int b = kMercury; b <= kSaturn; ++b) after.push_back(s.AfeticStatus[b].Number());
  EXPECT_EQ(after, c.afetic_after);
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, RetrogradeBlocksTest,
    ::testing::Values(
        BlockCase{"MercuryFullReportNoRuleWrites", {kMercury}, false, false, 100, {99, 100, 100, 100, 100}, {}},
        BlockCase{"MercuryExpressUnchanged", {kMercury}, true, false, 100, {100, 100, 100, 100, 100}, {}},
        BlockCase{"MarsExpressTwoUntestedRules", {kMars}, true, false, 100, {100, 100, 99, 100, 100}, {36, 38}},
        BlockCase{"MarsFullReport", {kMars}, false, false, 100, {100, 100, 99, 100, 100}, {36, 38, 41}},
        // Rules 57 and 58 read Saturn at 80.5, before its own block lowers it.
        BlockCase{"JupiterAndSaturn", {kJupiter, kSaturn}, false, false, 80.5, {100, 100, 100, 99, 79.5}, {57, 58, 61}},
        BlockCase{"SaturnAlone", {kSaturn}, false, false, 80.5, {100, 100, 100, 100, 79.5}, {61}},
        BlockCase{"VenusNoChange", {kVenus}, false, false, 100, {100, 100, 100, 100, 100}, {}},
        BlockCase{"EnglishDoesNothing",
                  {kMercury, kVenus, kMars, kJupiter, kSaturn},
                  false,
                  true,
                  100,
                  {100, 100, 100, 100, 100},
                  {}}),
    [](const ::testing::TestParamInfo<BlockCase>& info) { return std::string(info.param.name); });

TEST(RetrogradeBlocksTest, LaterRulesReadTheLoweredMars) {
  ChartState s = Chart();
  s.AfeticStatus[kMars] = Cell(75.5);
  s.RetrogradeFlag[kMars] = -1;
  EXPECT_EQ(WrittenOf(s, {41}), std::vector<int>{});
  EXPECT_EQ(s.AfeticStatus[kMars].Number(), 74.5);
}

TEST(RetrogradeBlocksTest, MercurysSignIsKeptForRule27) {
  ChartState s = Chart();
  s.RetrogradeFlag[kMercury] = -1;
  Por(s, {kSaturn, kJupiter});
  s.UnfavAspectTotal[kMercury] = Cell(14.0);
  s.UnfavAspectTotal[kPluto] = Cell(10.0);
  for (double longitude : {100.0, 220.0, 359.0, 40.0}) {
    s.BodyLongitude[kMercury] = Cell(longitude);
    const bool water = longitude != 40.0;  // Cancer, Scorpio, Pisces; Taurus
    EXPECT_EQ(WrittenOf(s, {27}), water ? std::vector<int>{27} : std::vector<int>{}) << longitude;
    EXPECT_EQ(s.WorkIndex2, longitude == 100.0 ? 4 : longitude == 220.0 ? 8 : longitude == 359.0 ? 12 : 2);
  }
}

// ---- Elongation across 0 Aries ----

TEST(ElongationTest, FoldsTheSignedDifferenceIntoHalfOpenHalfCircle) {
  struct Case {
    double body, sun, expected;
  };
  for (const Case& c : {Case{10, 340, 30}, Case{340, 10, -30}, Case{190, 0, -170}, Case{180, 0, 180}, Case{0, 180, 180},
                        Case{35, 10, 25}, Case{10, 10, 0}, Case{360, 0, 0}}) {
    EXPECT_DOUBLE_EQ(Elongation(c.body, c.sun), c.expected) << c.body << " from " << c.sun;
  }
}

struct ElongationCase {
  const char* name;
  double sun, mercury, venus;
  bool mercury_retrograde;
  std::vector<int> written;  // of rules 2, 3, 6, 17
  friend void PrintTo(const ElongationCase& c, std::ostream* out) { *out << c.name; }
};

class ElongationRulesTest : public ::testing::TestWithParam<ElongationCase> {};

TEST_P(ElongationRulesTest, MercuryAheadAndVenusBeforeOrAfterTheSun) {
  const ElongationCase& c = GetParam();
  ChartState s = Chart();
  s.BodyLongitude[kSun] = Cell(c.sun);
  s.BodyLongitude[kMercury] = Cell(c.mercury);
  s.BodyLongitude[kVenus] = Cell(c.venus);
  if (c.mercury_retrograde) s.RetrogradeFlag[kMercury] = -1;
  s.KarmicStatus[kMercury] = Cell(4.0);   // rules 2 and 17
  s.CosmicStatus[kMercury] = Cell(10.0);  // rule 17
  Por(s, {kVenus});                       // rule 6
  s.UnfavAspectTotal[kRara] = Cell(10.0);
  EXPECT_EQ(WrittenOf(s, {2, 3, 6, 17}), c.written);
}

INSTANTIATE_TEST_SUITE_P(AcrossAries, ElongationRulesTest,
                         ::testing::Values(
                             // Mercury 30 ahead across 0; the raw difference would read -330.
                             ElongationCase{"MercuryAheadAcrossAries", 340, 10, 340, false, {2}},
                             // Mercury 30 behind across 0; the raw difference would read 330.
                             ElongationCase{"MercuryBehindAcrossAries", 10, 340, 10, false, {}},
                             ElongationCase{"RetrogradeMercuryBehindAcrossAries", 10, 340, 10, true, {17}},
                             ElongationCase{"RetrogradeMercuryAheadAcrossAries", 340, 10, 340, true, {}},
                             ElongationCase{"MercuryExactly25Ahead", 10, 35, 10, false, {}},
                             ElongationCase{"MercuryJustPast25Ahead", 10, 35.5, 10, false, {2}},
                             // Venus 20 behind across 0: before the Sun, not after it.
                             ElongationCase{"VenusBeforeAcrossAries", 10, 10, 350, false, {3}},
                             ElongationCase{"VenusAfterAcrossAries", 355, 355, 5, false, {6}},
                             ElongationCase{"VenusAfter", 10, 10, 50, false, {6}},
                             ElongationCase{"VenusOnTheSun", 10, 10, 10, false, {}}),
                         [](const ::testing::TestParamInfo<ElongationCase>& info) {
                           return std::string(info.param.name);
                         });

// ---- Shared tests and rules within rules ----

struct GroupCase {
  const char* name;
  Setup holds;
  Setup fails;  // breaks one term of the shared test
  std::vector<int> group;
  friend void PrintTo(const GroupCase& c, std::ostream* out) { *out << c.name; }
};

class SharedTestsTest : public ::testing::TestWithParam<GroupCase> {};

// The rules of a shared test are written as consecutive lines, all or none.
TEST_P(SharedTestsTest, AllLinesTogetherOrNone) {
  const GroupCase& c = GetParam();
  ChartState s = Chart();
  c.holds(s);
  const std::vector<Line> lines = RunPass(s);
  std::vector<Line> expected;
  for (int rule : c.group) expected.push_back({ChapterOf(rule), Text(rule)});
  auto first = std::find(lines.begin(), lines.end(), expected.front());
  ASSERT_NE(first, lines.end());
  ASSERT_LE(expected.size(), static_cast<size_t>(lines.end() - first));
  EXPECT_EQ(std::vector<Line>(first, first + expected.size()), expected);

  ChartState broken = Chart();
  c.holds(broken);
  c.fails(broken);
  const std::set<int> group(c.group.begin(), c.group.end());
  EXPECT_EQ(WrittenOf(broken, group), std::vector<int>{});
}

INSTANTIATE_TEST_SUITE_P(Groups, SharedTestsTest,
                         ::testing::Values(GroupCase{"Rules8To10",
                                                     [](ChartState& s) {
                                                       Por(s, {kPluto, kRara});
                                                       s.KarmicStatus[kMercury] = Cell(5.0);
                                                       s.AfeticStatus[kMercury] = Cell(91.0);
                                                       s.AfeticStatus[kUranus] = Cell(56.0);
                                                     },
                                                     [](ChartState& s) { s.AfeticStatus[kUranus] = Cell(55.0); },
                                                     {8, 9, 10}},
                                           GroupCase{"Rules21And22",
                                                     [](ChartState& s) {
                                                       s.RetrogradeFlag[kMercury] = -1;
                                                       s.UnfavAspectTotal[kMercury] = Cell(10.0);
                                                       Por(s, {kSaturn});
                                                       s.CosmicStatus[kMercury] = Cell(-1.0);
                                                       s.KarmicStatus[kMercury] = Cell(-1.0);
                                                     },
                                                     [](ChartState& s) { s.ExpressMode = Cell(int16_t{1}); },
                                                     {21, 22}},
                                           GroupCase{"Rules54And55WithinRule53",
                                                     [](ChartState& s) {
                                                       s.RetrogradeFlag[kJupiter] = -1;
                                                       s.UnfavAspectTotal[kSaturn] = Cell(10.0);
                                                       s.CosmicStatus[kSaturn] = Cell(-1.0);
                                                       s.KarmicStatus[kPluto] = Cell(-4.0);
                                                       Por(s, {kVenus, kRara});
                                                       s.KarmicStatus[kSaturn] = Cell(-6.0);
                                                       s.UnfavAspectTotal[kJupiter] = Cell(9.0);
                                                       s.UnfavAspectTotal[kPluto] = Cell(14.0);
                                                     },
                                                     [](ChartState& s) {
                                                       s.CosmicStatus[kSaturn] = Cell(0.0);
                                                     },  // rule 53 fails
                                                     {54, 55}},
                                           GroupCase{"Rules57And58",
                                                     [](ChartState& s) {
                                                       s.RetrogradeFlag[kJupiter] = -1;
                                                       s.AfeticStatus[kSaturn] = Cell(81.0);
                                                     },
                                                     [](ChartState& s) { s.AfeticStatus[kSaturn] = Cell(80.0); },
                                                     {57, 58}},
                                           GroupCase{"Rules100And101",
                                                     [](ChartState& s) {
                                                       s.RetrogradeFlag[kVenus] = -1;
                                                       s.ElementTallyEarth = Cell(5.0);
                                                       s.ElementTallyFire = Cell(1.0);
                                                       s.ElementTallyWater = Cell(1.0);
                                                       s.AfeticStatus[kMars] = Cell(56.0);
                                                       Por(s, {kMars, kJupiter});
                                                       s.UnfavAspectTotal[kVenus] = Cell(9.0);
                                                       s.KarmicStatus[kJupiter] = Cell(-1.0);
                                                     },
                                                     [](ChartState& s) { s.RetrogradeFlag[kVenus] = 0; },
                                                     {100, 101}},
                                           GroupCase{"Rules144And145",
                                                     [](ChartState& s) {
                                                       s.KarmicStatus[kMars] = Cell(1.0);
                                                       s.UnfavAspectTotal[kMars] = Cell(10.0);
                                                       s.AfeticStatus[kMars] = Cell(76.0);
                                                       s.FavAspectTotal[kPluto] = Cell(10.0);
                                                       s.CosmicStatus[kMars] = Cell(46.0);
                                                       s.ZoneTally1 = Cell(5.0);
                                                     },
                                                     [](ChartState& s) { s.ZoneTally1 = Cell(4.0); },
                                                     {144, 145}}),
                         [](const ::testing::TestParamInfo<GroupCase>& info) { return std::string(info.param.name); });

TEST(WithinRulesTest, ARuleWithinAnotherIsWrittenOnlyAfterIt) {
  ChartState s = Chart();
  s.BodyLongitude[kSun] = Cell(100.0);
  s.BodyLongitude[kVenus] = Cell(90.0);  // before the Sun: rule 3
  s.AfeticStatus[kVenus] = Cell(86.0);
  s.FavAspectTotal[kVenus] = Cell(6.0);  // rule 5
  EXPECT_EQ(WrittenOf(s, {3, 4, 5}), (std::vector<int>{3, 5}));
  s.BodyLongitude[kVenus] = Cell(110.0);  // after the Sun: rule 3 fails, so 5 too
  EXPECT_EQ(WrittenOf(s, {3, 4, 5}), std::vector<int>{});
}

// Rules 132 and 133 hold; 134 is the woman's line, 135 the man's, which
// also needs the sidereal strength counts of an earlier pass.
TEST(WithinRulesTest, TheSexRulesWithinRule133) {
  struct Case {
    int sex;
    int mercury_strong, venus_strong;
    std::vector<int> written;
  };
  for (const Case& c : {Case{2, 0, 0, {132, 133, 134}}, Case{1, 1, 0, {132, 133, 135}}, Case{1, 0, 0, {132, 133}},
                        Case{1, 1, 1, {132, 133}}, Case{0, 1, 0, {132, 133}}}) {
    ChartState s = Chart();
    Dob(s, {kRara, kVenus, kMars});
    s.AfeticStatus[kNeptune] = Cell(50.0);
    s.AfeticStatus[kMars] = Cell(20.0);
    s.KarmicStatus[kRara] = Cell(1.0);
    s.KarmicStatus[kMars] = Cell(-1.0);
    s.CosmicStatus[kSaturn] = Cell(1.0);
    s.AfeticStatus[kSaturn] = Cell(96.0);
    s.AfeticStatus[kVenus] = Cell(40.0);
    s.KarmicStatus[kSaturn] = Cell(1.0);
    if (c.sex) s.Sex = Cell(static_cast<int16_t>(c.sex));
    s.StrongFlag[kMercury] = static_cast<int16_t>(c.mercury_strong);
    s.StrongFlag[kVenus] = static_cast<int16_t>(c.venus_strong);
    EXPECT_EQ(WrittenOf(s, {132, 133, 134, 135}), c.written) << "sex " << c.sex;
  }
}

// ---- Cusp rulers ----

TEST(CuspRulersTest, TheRulerOfTheSignOnTheCusp) {
  struct Case {
    int cusp;
    double longitude;
    int ruler;
  };
  ChartState s = Chart();
  for (const Case& c : {Case{8, 225, kPluto}, Case{7, 190, kVenus}, Case{4, 100, kRara}, Case{4, 360, kMars},
                        Case{4, 0, kMars}, Case{4, 359.9, kNeptune}}) {
    s.HouseCusp[c.cusp] = c.longitude;
    EXPECT_EQ(CuspRuler(s, c.cusp), c.ruler) << "cusp " << c.cusp << " at " << c.longitude;
  }
}

TEST(CuspRulersTest, Rule28ReadsTheRulerOfCusp8) {
  ChartState s = Chart();
  s.HouseCusp[8] = 225;  // Scorpio: Pluto
  Por(s, {kUranus, kPluto, kMars, kRara});
  Dob(s, {kVenus});
  s.AfeticStatus[kVenus] = Cell(50.0);
  s.UnfavAspectTotal[kPluto] = Cell(9.0);
  EXPECT_EQ(WrittenOf(s, {28}), std::vector<int>{28});
  s.UnfavAspectTotal[kPluto] = Cell(8.0);
  s.UnfavAspectTotal[kMars] = Cell(20.0);  // Scorpio's old ruler does not count
  EXPECT_EQ(WrittenOf(s, {28}), std::vector<int>{});
}

// No age term: the birth year does not change the rule.
TEST(CuspRulersTest, Rule28HoldsForAnyBirthYear) {
  for (int16_t year : {int16_t{1900}, int16_t{1990}, int16_t{2020}}) {
    ChartState s = Chart();
    s.BirthYear = year;
    s.HouseCusp[8] = 225;
    Por(s, {kUranus, kPluto, kMars, kRara});
    Dob(s, {kVenus});
    s.AfeticStatus[kVenus] = Cell(50.0);
    s.UnfavAspectTotal[kPluto] = Cell(9.0);
    EXPECT_EQ(WrittenOf(s, {28}), std::vector<int>{28}) << year;
  }
}

// Venus dominant with rule 94 written; rule 95 reads the ruler of cusp 7.
TEST(CuspRulersTest, Rule95ReadsTheRulerOfCusp7AfterRule94) {
  struct Case {
    double cusp7;
    std::vector<int> written;
  };
  for (const Case& c : {Case{190, {89, 94, 95}}, Case{10, {89, 94}}}) {
    ChartState s = Chart();
    s.HouseCusp[7] = c.cusp7;
    s.DominantBody = Cell(int16_t{kVenus});
    s.CosmicStatus[kVenus] = Cell(46.0);
    Dob(s, {kVenus, kJupiter, kRara});
    s.KarmicStatus[kRara] = Cell(6.0);
    s.KarmicStatus[kVenus] = Cell(5.0);
    s.FavAspectTotal[kVenus] = Cell(10.0);
    EXPECT_EQ(WrittenOf(s, {89, 94, 95}), c.written) << c.cusp7;
  }
}

TEST(CuspRulersTest, Rule146ReadsTheRulerOfCusp4KeptAfterThePass) {
  ChartState s = Chart();
  s.HouseCusp[4] = 100;  // Cancer: the Rara, tested twice
  s.HouseCusp[8] = 225;
  Por(s, {kRara});
  s.KarmicStatus[kRara] = Cell(-6.0);
  s.CosmicStatus[kRara] = Cell(-4.0);
  s.CosmicStatus[kUranus] = Cell(-1.0);
  for (auto [body, value] : std::initializer_list<std::pair<int, double>>{{kRara, 14},
                                                                          {kLilith, 14},
                                                                          {kUranus, 8},
                                                                          {kSaturn, 14},
                                                                          {kJupiter, 11},
                                                                          {kSun, 4},
                                                                          {kPluto, 10},
                                                                          {kRahu, 12}})
    s.UnfavAspectTotal[body] = Cell(value);
  EXPECT_EQ(WrittenOf(s, {146}), std::vector<int>{146});
  EXPECT_EQ(s.WorkLord, kRara);

  s.HouseCusp[4] = 360;  // Aries: Mars, unscored
  EXPECT_EQ(WrittenOf(s, {146}), std::vector<int>{});
  EXPECT_EQ(s.WorkLord, kMars);
}

// ---- Rule 126: Mercury and Lilith ----

TEST(Rule126Test, TheTwoGroupsAtTheirAngles) {
  struct Case {
    bool group_a;
    double angle;
    bool written;
  };
  for (const Case& c :
       {Case{true, 87, false}, Case{true, 87.5, true}, Case{true, 90, true}, Case{true, 93, false},
        Case{true, 178, false}, Case{false, 177, false}, Case{false, 177.5, true}, Case{false, 90, false}}) {
    ChartState s = Chart();
    if (c.group_a) {
      Por(s, {kVenus, kMercury, kLilith, kSaturn});
      s.UnfavAspectTotal[kLilith] = Cell(14.0);
      s.CrossTallyMutable = Cell(3.0);
      s.KarmicStatus[kMercury] = Cell(-6.0);
      s.UnfavAspectTotal[kMercury] = Cell(9.0);
      s.KarmicStatus[kLilith] = Cell(1.0);
      s.CosmicStatus[kMercury] = Cell(-1.0);
    } else {
      Por(s, {kSaturn, kMars});
      s.UnfavAspectTotal[kSaturn] = Cell(9.0);
    }
    s.PairTable[kMercury][kLilith] = Cell(c.angle);
    EXPECT_EQ(WrittenOf(s, {126}), c.written ? std::vector<int>{126} : std::vector<int>{})
        << (c.group_a ? "A at " : "B at ") << c.angle;
  }
}

// ---- Rules kept as they stand ----

TEST(KeptRulesTest, Rule69NeverHoldsInsideItsBlock) {
  for (const char* uranus : {"DOB", "POR"}) {
    ChartState s = Chart();
    s.KindnessMark[kUranus] = uranus;
    Dob(s, {kVenus, kMercury});
    s.AfeticStatus[kChiron] = Cell(21.0);
    EXPECT_EQ(WrittenOf(s, {69}), std::vector<int>{}) << uranus;
  }
}

// The pass classifies the motion of the Sun..Neptune only: Pluto reads direct.
TEST(KeptRulesTest, Rule86WaitsForAPlutoTheChartLeavesDirect) {
  ChartState s = Chart();
  s.UnfavAspectTotal[kPluto] = Cell(8.0);
  Por(s, {kMars});
  EXPECT_EQ(WrittenOf(s, {86}), std::vector<int>{});
}

// ---- Unset input ----

TEST(UnsetInputTest, AnEmptyChartWritesNothingAndLowersNothing) {
  ChartState s;  // not even the constant tables
  s.Language = Cell(int16_t{0});
  EXPECT_EQ(Rules(RunPass(s)), std::vector<int>{});
  EXPECT_EQ(s.WorkLord, 0);
  for (int b = 1; b <= 16; ++b) EXPECT_TRUE(s.AfeticStatus[b].IsNothing()) << b;
}

}  // namespace
}  // namespace zorvic::patterns

#include "rectification/scoring/scoring_test_fixture.h"

namespace zorvic {
namespace {

TEST_F(ScoringTest, NormalizePointTakesOffAsManyCirclesAsThePointNeeds) {
  struct Case {
    double point, normalised;
    // clang-format off
  } cases[] = {
      {-0.5, 359.5}, {-330, 30}, {-690, 30}, {-720, 0}, {0, 0}, {360, 360},
      {360.5, 0.5},  {690, 330}, {1050, 330}, {1080, 360},
  };
  // clang-format on
  for (const Case& c : cases) {
    s.SensitivePoint = c.point;
    scoring.NormalizePoint();
    EXPECT_DOUBLE_EQ(s.SensitivePoint, c.normalised) << c.point;
  }
}

TEST_F(ScoringTest, FoldOrbGivesTheShorterArcOfAnyDistance) {
  struct Case {
    double orb, folded;
    // clang-format off
  } cases[] = {
      {0.8, 0.8}, {359.2, 0.8}, {180, 180}, {180.5, 179.5}, {360, 0}, {-0.5, 0.5},
      // a record more than a circle from the point (an event stored before any
      // chart): folded, never a negative orb that every limit would pass
      {680, 40}, {719.5, 0.5},
  };
  // clang-format on
  for (const Case& c : cases) {
    s.Orb = c.orb;
    scoring.FoldOrb();
    EXPECT_NEAR(s.Orb, c.folded, 1e-9) << c.orb;
  }
}

TEST_F(ScoringTest, TrineOrSextileToCuspSevenIgnoresTheOrbLimit) {
  struct Case {
    int body;
    double orb;
    std::vector<int> logged;
    // clang-format off
  } cases[] = {
      {1, 120, {4}},    {1, 119.05, {4}}, {1, 120.65, {4}}, {1, 119, {}},    {1, 120.7, {}}, {1, 240, {4}},
      {1, 60, {3}},     {1, 59.05, {3}},  {1, 60.75, {3}},  {1, 58.95, {}},  {1, 60.85, {}}, {1, 300, {3}},
      {7, 60, {}},      {7, 120, {4}},    {1, 90, {}},
  };
  // clang-format on
  for (const Case& c : cases) {
    CandidateFixture f;
    f.s.BodyLoop = c.body;
    f.s.Orb = c.orb;
    f.s.OrbLimit = 0.5;
    f.scoring.ScoreTrineSextile();
    std::vector<std::string> expected;
    for (int score : c.logged) expected.push_back(AwardLine(false, score));
    EXPECT_EQ(f.LogLines(), expected) << c.body << " at " << c.orb;
    EXPECT_EQ(f.s.CandidateScore, c.logged.empty() ? 0 : c.logged.back());
  }
}

TEST_F(ScoringTest, ChildScorerLeavesTheOrbLimitAtOneAwardedOrNot) {
  for (double orb : {0.2, 1.7}) {
    s.ScoringPassSelector = 92;
    s.BodyLoop = 1;
    s.RuleTag = "Ждет";
    s.OrbLimit = 1.8;
    s.Orb = orb;
    scoring.ScoreChildRule();
    EXPECT_EQ(s.OrbLimit, 1) << orb;
  }
  EXPECT_EQ(LogLines().size(), 2u);
}

TEST_F(ScoringTest, FortuneSpiritAxisTakesTheRowOfTheSunsHalf) {
  s.BodyLongitude[19] = 600.0;
  s.BodyLongitude[20] = -250.0;
  struct Case {
    int sun_house;
    const char* tag;
    double point;
    // clang-format off
  } cases[] = {
      {kNightHouse, "P19-P20", 190.25 + 600 + 250 - 720},
      {kDayHouse, "P20-P19", 190.25 - 250 - 600 + 720},
  };
  // clang-format on
  for (const Case& c : cases) {
    s.HouseOfPoint = static_cast<int16_t>(c.sun_house);
    s.BodyLoop = 1;
    scoring.CheckFortuneSpiritAxis();
    EXPECT_EQ(s.RuleTag, c.tag);
    EXPECT_DOUBLE_EQ(s.SensitivePoint, c.point) << "normalised by the marriage check";
  }
}

TEST_F(ScoringTest, TheLogLineIsTheHourTheAscendantAndTheScore) {
  struct Case {
    int language;
    Cell hour;
    double ascendant, score;
    const char* line;
    // clang-format off
  } cases[] = {
      {0, 6.0, 120, 3, "Время 6 Acцендент 120  Баллы=  3 "},
      {1, 6.0, 120, 3, "TIME  6      ASCENDANT 120  BALLS=  3 "},
      {0, 23.991, 0.5, 17, "Время 23.991 Acцендент .5  Баллы=  17 "},
      {1, -0.25, 359.75, 4, "TIME -.25      ASCENDANT 359.75  BALLS=  4 "},
      {0, Cell(), 12, 1, "ВремяAcцендент 12  Баллы=  1 "},
  };
  // clang-format on
  std::string expected;
  for (const Case& c : cases) {
    s.Language = static_cast<int16_t>(c.language);
    s.HourOrHarmonic = c.hour;
    s.HouseCusp[1] = c.ascendant;
    s.CandidateScore = c.score;
    scoring.AppendVariantLine();
    expected += ToCp1251(c.line) + "\r\n";
  }
  std::string bytes;
  ASSERT_TRUE(ReadBytes(folder.path() / "variant.doc", bytes, Links::kFollowed).ok());
  EXPECT_EQ(bytes, expected);
}

TEST_F(ScoringTest, AnAwardThatCannotBeLoggedStillCountsAndTheFailureIsKept) {
  CandidateScoring unlogged(s, folder.path() / "no such folder");
  s.ScoringPassSelector = 92;
  s.BodyLoop = 1;
  s.RuleTag = "Ждет";
  s.Orb = 0.5;
  unlogged.ScoreChildRule();
  unlogged.ScoreChildRule();
  EXPECT_EQ(s.CandidateScore, 10);
  EXPECT_FALSE(unlogged.LogStatus().ok());
  EXPECT_NE(unlogged.LogStatus().error.find("variant.doc"), std::string::npos) << unlogged.LogStatus().error;
}

}  // namespace
}  // namespace zorvic

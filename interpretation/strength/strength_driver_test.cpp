#include "interpretation/strength/strength_driver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "interpretation/strength/strength_fixture.h"
#include "interpretation/strength/strength_rules.h"
#include "interpretation/strength/strength_texts.h"

namespace zorvic {
namespace {

using testing::StrengthFixture;

TEST(DegreeRulerStepTest, RulerEqualToTheRemainderRaisesTheCosmicStatus) {
  StrengthFixture f;
  f.PlaceAll(100);  // remainder 2: Venus, not equal
  f.Place({{kMars, 15.2}, {kSaturn, 12.7}});
  f.driver.ScoreDegreeRulers();
  EXPECT_EQ(f.C(kMars), 0.5);     // ruler Sun, remainder 1
  EXPECT_EQ(f.C(kSaturn), -0.5);  // ruler Proserpina, remainder 12
  EXPECT_EQ(f.C(kSun), -0.5);
  EXPECT_EQ(f.A(kSun), 3);
  EXPECT_EQ(f.A(kProserpina), 3);
  EXPECT_EQ(f.A(kVenus), 14 * 3);
}

TEST(ElementAndRulerStepsTest, MarsInAries) {
  // Every body in Aries gives what Mars in Aries gives, sixteen times.
  StrengthFixture f;
  f.PlaceAll(10);
  f.driver.ScoreElementGroups();
  EXPECT_EQ(f.Kind(kMars), 16 * 3);  // group, SignRuler, ClassicalSignRuler
  EXPECT_EQ(f.Kind(kSun), 16 * 1);
  EXPECT_EQ(f.Kind(kJupiter), 16 * 1);
  EXPECT_EQ(f.A(kMars), 16 * (3 + 6));
  EXPECT_EQ(f.A(kSun), 16 * 3);
  EXPECT_EQ(f.A(kJupiter), 16 * 3);
  EXPECT_EQ(f.A(kVenus), 0);
  f.driver.ScoreSignRulers();
  EXPECT_EQ(f.A(kMars), 16 * (3 + 6 + 6));
  EXPECT_EQ(f.A(kSun), 16 * (3 + 5));  // exaltation ruler of Aries
}

TEST(HouseRulerStepTest, TheHouseNumberPicksTheRuler) {
  // Cusps from 100 on: every body at 75 stands in house 12, whose cusp is
  // in Gemini; the points go to SignRuler(12), Neptune.
  StrengthFixture f;
  f.EqualCusps(100);
  f.PlaceAll(75);
  f.driver.ScoreHouseRulers();
  EXPECT_EQ(f.A(kNeptune), 16 * 7);
  EXPECT_EQ(f.A(kMercury), 0);
  EXPECT_EQ(f.state.WorkIndex2, 13);
}

TEST(ClosenessStepTest, SunMidheavenAndAscendant) {
  struct Case {
    const char* name;
    double sun, body;
    double asc, mc;
    double step6, step8;  // the body's points from step 6 and from step 8
  };
  // clang-format off
  const Case cases[] = {
      // Mend: across 0 Aries the bodies are 0.2 apart, close.
      {"Sun 359.9, body 0.1", 359.9, 0.1, 200, 300, 3, 0},
      {"exactly 17/60 from the Sun", 0, 17.0 / 60, 200, 300, 0, 0},
      {"within 17/60 of the Sun", 50, 50.28, 200, 300, 3, 0},
      {"1 from the Sun", 50, 51, 200, 300, -5, 0},
      {"exactly 3 from the Sun", 50, 53, 200, 300, 0, 0},
      {"exactly 1 from the Ascendant", 0, 201, 200, 300, 6, 0},
      {"0.5 from the Ascendant", 0, 200.5, 200, 300, 6, 2},
      {"2 from the Ascendant", 0, 202, 200, 300, 4, 0},
      {"1.9 from the Midheaven", 0, 301.9, 200, 300, 3, 0},
      // Mend: the Ascendant at 359.5, the body at 0.3.
      {"Ascendant across 0 Aries", 100, 0.3, 359.5, 270, 6, 2},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StrengthFixture f;
    f.PlaceAll(c.body);
    f.Place({{kSun, c.sun}});
    for (int k = 1; k <= 12; ++k) f.state.HouseCusp[k] = 150;  // far from every body
    f.state.HouseCusp[1] = c.asc;
    f.state.HouseCusp[10] = c.mc;
    f.driver.ScoreClosenessToAngles();
    EXPECT_DOUBLE_EQ(f.A(kMercury), c.step6);
    EXPECT_EQ(f.A(kSun), 0);  // the Sun itself is skipped
    f.state.AfeticStatus.Fill(Cell());
    f.driver.ScoreBodiesOnCusps();
    EXPECT_EQ(f.A(kMercury), c.step8);
  }
}

TEST(CuspSignRulerStepTest, PointsOncePerCuspMoreForTheAngles) {
  StrengthFixture f;
  f.EqualCusps(15);  // cusp k in sign k
  f.driver.ScoreCuspSignRulers();
  EXPECT_EQ(f.A(kMars), 3 + 3);     // cusp 1, Aries
  EXPECT_EQ(f.A(kSaturn), 3 + 2);   // cusp 10, Capricorn
  EXPECT_EQ(f.A(kMercury), 3 + 3);  // Gemini and Virgo
  EXPECT_EQ(f.A(kVenus), 3 + 3);    // Taurus and Libra
  EXPECT_EQ(f.A(kPluto), 3);        // Scorpio
  EXPECT_EQ(f.A(kChiron), 0);
}

TEST(KindnessStepTest, MarsAndSaturnGiveToTheRulersOfTheirDegrees) {
  // The other of the two at 300 (Aquarius) gives Neptune 2 (exaltation),
  // Venus 4 (decan 30), the Rara 10 (five degrees 60), Jupiter 12 (degree 300).
  struct Case {
    int body;
    double longitude;
    std::vector<std::pair<int, double>> kindness;
  };
  // clang-format off
  const Case cases[] = {
      // Exaltation Sun +2, decan Sun +4, five-degree Venus +10, sect degree Lilith +12.
      {kMars, 12.5, {{kSun, 6}, {kVenus, 10 + 4}, {kLilith, 12}, {kMars, 0}, {kNeptune, 2}, {kRara, 10}, {kJupiter, 12}}},
      // Exaltation Sun +2, five-degree Sun +10, decan Mars +4, degree Pluto +12 and its partner Mars -6.
      {kSaturn, 7.2, {{kSun, 12}, {kMars, 4 - 6}, {kPluto, 12}, {kVenus, 4}, {kNeptune, 2}, {kSaturn, 0}}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    StrengthFixture f;
    f.Place({{kMars, 300}, {kSaturn, 300}, {c.body, c.longitude}});
    f.driver.ScoreKindnessOfMarsSaturn();
    for (auto [body, points] : c.kindness) EXPECT_EQ(f.Kind(body), points) << body;
  }
}

TEST(AlcocodenTest, TheHighestKindnessIsPrintedWithTheLineLeftOpen) {
  StrengthFixture f;
  for (int b = 1; b <= 16; ++b) f.state.KindnessScore[b] = Cell(double(b == kJupiter ? 9 : b == kSaturn ? -3 : 1));
  f.driver.FindAlcocodenAndAnareta();
  EXPECT_EQ(f.state.AlcocodenBody.Number(), kJupiter);
  EXPECT_EQ(f.state.AnaretaBody.Number(), kSaturn);
  f.view.PrintMain("Тип");
  ASSERT_EQ(f.view.main_lines.size(), 1u);
  EXPECT_EQ(f.view.main_lines[0], "Aлькокоден ЮпитерТип");
}

TEST(AlcocodenTest, NothingPrintedFromRahuOnOrInEnglish) {
  for (bool english : {false, true}) {
    StrengthFixture f;
    if (english) f.English();
    for (int b = 1; b <= 16; ++b) f.state.KindnessScore[b] = Cell(double(b == (english ? kSun : kRahu) ? 9 : 1));
    f.driver.FindAlcocodenAndAnareta();
    EXPECT_TRUE(f.view.main_lines.empty());
  }
}

TEST(DominantBodyTest, HighestGainsTenAndLowestLosesTen) {
  StrengthFixture f;
  for (int b = 1; b <= 16; ++b)
    f.state.AfeticStatus[b] = Cell(double(50 + (b == kMars ? 30 : 0) - (b == kVenus ? 20 : 0)));
  f.driver.FindDominantBody();
  EXPECT_EQ(f.state.DominantBody.Number(), kMars);
  EXPECT_EQ(f.A(kMars), 90);
  EXPECT_EQ(f.A(kVenus), 20);
}

TEST(SectStepTest, RulerGroupAndSideOfTheHorizon) {
  struct Case {
    const char* name;
    int body;
    double longitude, asc, desc;
    double cosmic;
    int ruler;  // gains 3
  };
  // clang-format off
  const Case cases[] = {
      {"Jupiter 20.5, above", kJupiter, 20.5, 200, 20, 1.5, kJupiter},
      {"Venus 12.2: Lilith rules", kVenus, 12.2, 200, 20, -0.5, kLilith},
      {"Rahu: no group", kRahu, 20.5, 200, 20, 0.5, kJupiter},
      // Saturn at 2.5 (Venus rules) above the horizon: -0.5 - 1.
      {"Saturn above", kSaturn, 2.5, 100, 280, -1.5, kVenus},
      // Mend: above across 0 Aries with cusp 7 at 280 and cusp 1 at 100.
      {"Saturn below", kSaturn, 2.5, 280, 100, -0.5, kVenus},
      // Mercury at 3.4 (Mercury rules, +0.5) and +1 as neutral ruler.
      {"Mercury", kMercury, 3.4, 100, 280, 1.5, kMercury},
      // Uranus at 200.3 (200 mod 14 = 4: the Rara) below: -0.5 - 1.
      {"Uranus below", kUranus, 200.3, 100, 280, -1.5, kRara},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StrengthFixture f;
    f.PlaceAll(c.longitude);
    f.state.HouseCusp[1] = c.asc;
    f.state.HouseCusp[7] = c.desc;
    f.driver.ScoreSect();
    EXPECT_EQ(f.C(c.body), c.cosmic);
    EXPECT_EQ(f.A(c.ruler), 16 * 3);
  }
}

TEST(SectSideTest, AboveAndBelowOnTheCircle) {
  StrengthFixture f;
  f.state.HouseCusp[1] = 100;
  f.state.HouseCusp[7] = 280;
  using strength::OnSide;
  using strength::Side;
  EXPECT_TRUE(OnSide(f.state, Side::Above, 10));  // from 280 over 0 to 100
  EXPECT_FALSE(OnSide(f.state, Side::Below, 10));
  EXPECT_TRUE(OnSide(f.state, Side::Below, 200));
  EXPECT_FALSE(OnSide(f.state, Side::Above, 100));  // on a cusp: neither
  EXPECT_FALSE(OnSide(f.state, Side::Below, 100));
  EXPECT_FALSE(OnSide(f.state, Side::Below, 280));
}

TEST(ElementAgreementTest, SameFriendlyAndOpposedElements) {
  StrengthFixture f;
  f.PlaceAll(10);  // Aries: fire
  f.state.SignElement[1] = Cell(1.0);
  for (int b = 1; b <= 16; ++b) f.state.BodyElement[b] = Cell(0.0);
  f.state.BodyElement[kSun] = Cell(1.0);      // fire in fire
  f.state.BodyElement[kRara] = Cell(2.0);     // water in fire
  f.state.BodyElement[kMercury] = Cell(3.0);  // air in fire
  f.state.BodyElement[kVenus] = Cell(4.0);    // earth in fire
  f.driver.ScoreElementAgreement();
  EXPECT_EQ(f.C(kSun), 4);
  EXPECT_EQ(f.C(kRara), -4);
  EXPECT_EQ(f.C(kMercury), 3);
  EXPECT_EQ(f.C(kVenus), 0);
  EXPECT_EQ(f.C(kMars), 0);  // no element code
}

TEST(ReceptionStepTest, RulersAndTheFixedStar) {
  struct Case {
    const char* name;
    int body;
    double longitude;
    int year;
    double cosmic, afetic;
  };
  // clang-format off
  const Case cases[] = {
      // Classical and second ruler of Leo are the Sun, in its own sign.
      {"Sun in Leo", kSun, 130, 1950, 10, 0},
      // Mend: no detriment relation of Capricorn, Chiron keeps its score.
      {"Chiron in Capricorn", kChiron, 280, 1950, 0, 0},
      // Mars in Taurus meets no relation.
      {"1960 at 55.75", kMars, 55.75, 1960, 0, 0},
      {"1975 at 55.8: two windows, once", kMars, 55.8, 1975, 0, -5},
      {"1950 at 55.6", kMars, 55.6, 1950, 0, -5},
      {"1950 exactly 0.3 off", kMars, 55.8, 1950, 0, 0},
      {"1940 at 55.5", kMars, 55.5, 1940, 0, 0},
      {"2002 at 56", kMars, 56, 2002, 0, 0},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StrengthFixture f;
    f.SetBirthDate(c.year, 6, 1);
    f.PlaceAll(45);  // Taurus, where no ruler of these signs stands
    f.Place({{c.body, c.longitude}});
    f.state.AfeticStatus[c.body] = Cell(0.0);
    f.driver.ScoreFixedStarAndReceptions();
    EXPECT_EQ(f.C(c.body), c.cosmic);
    EXPECT_EQ(f.A(c.body), c.afetic);
  }
}

std::vector<std::string> StatisticsLinesOf(const StrengthFixture& f) { return f.Lines(Chapter::Statist); }

TEST(StatusLinesTest, RussianWordsAndRoyalStatus) {
  StrengthFixture f;
  f.Mark({{kSun, "DOB"}, {kRara, "POR"}});
  f.state.KarmicStatus[kVenus] = Cell(-7.0);
  f.state.KarmicStatus[kMars] = Cell(6.9);
  f.state.KarmicStatus[kJupiter] = Cell(7.25);
  f.driver.WriteStatusLines();
  // clang-format off
  const std::vector<std::string> expected = {
      "Солнце ДОБPЫЙ",
      "Рара ПОPАЖЕHHЫЙ",
      "Меркурий",
      "Венера",
      " ИМЕЕТ КОРОЛЕВСКИЙ СТАТУС   -7 ",
      "Марс",
      "Юпитер",
      " ИМЕЕТ КОРОЛЕВСКИЙ СТАТУС    7.25 ",
      "Сатурн", "Уран", "Нептун", "Плутон", "Хирон", "Раху", "Кету", "Селена", "Лилит", "Прозерпина",
  };
  // clang-format on
  EXPECT_EQ(StatisticsLinesOf(f), expected);
  EXPECT_EQ(f.state.KindnessMark[kSun], "DOB");
  EXPECT_EQ(f.state.KindnessMark[kRara], "POR");
  EXPECT_EQ(f.state.KindnessMark[kMercury], "");
}

TEST(StatusLinesTest, EnglishPrintsTheMarksAsTheyAreAndNoRoyalLine) {
  StrengthFixture f;
  f.English();
  f.Mark({{kSun, "DOB"}, {kRara, "POR"}});
  f.state.KarmicStatus[kVenus] = Cell(-7.0);
  f.driver.WriteStatusLines();
  const std::vector<std::string> lines = StatisticsLinesOf(f);
  ASSERT_EQ(lines.size(), 16u);
  EXPECT_EQ(lines[0], "СолнцеDOB");
  EXPECT_EQ(lines[1], "РараPOR");
  EXPECT_EQ(lines[3], "Венера");
}

TEST(SecondBlockOrderTest, RulesOneToFiveThenStatusLinesThenTheRest) {
  StrengthFixture f;
  ChartState& s = f.state;
  s.ConjunctionCount = Cell(3.0);
  s.ChartHarmoniousTotal = Cell(10.0);
  s.CosmicStatus[kVenus] = Cell(41.0);
  s.KarmicStatus[kVenus] = Cell(1.0);
  s.AfeticStatus[kMars] = Cell(76.0);
  f.driver.WriteSecondBlock();
  ASSERT_EQ(f.chapters.lines.size(), 18u);
  EXPECT_EQ(f.chapters.lines.front().chapter, Chapter::Doc1);
  EXPECT_EQ(f.chapters.lines[1].chapter, Chapter::Statist);
  EXPECT_EQ(f.chapters.lines[16].chapter, Chapter::Statist);
  EXPECT_EQ(f.chapters.lines.back().chapter, Chapter::Doc8);
}

TEST(SecondBlockOrderTest, RuleTenReadsTheRulerOfCuspEight) {
  StrengthFixture f;
  ChartState& s = f.state;
  f.EqualCusps(70);  // cusp 8 at 280, Capricorn: Saturn
  s.WorkLord = kMercury;
  s.UnfavAspectTotal[kSaturn] = Cell(10.0);
  f.Mark({{kSaturn, "POR"}, {kNeptune, "POR"}, {kVenus, "POR"}, {kMars, "POR"}, {kSun, "POR"}, {kMercury, "DOB"}});
  s.AfeticStatus[kMercury] = Cell(2.0);
  s.AfeticStatus[kSun] = Cell(1.0);
  s.KarmicStatus[kMercury] = Cell(1.0);
  f.driver.WriteSecondBlock();
  EXPECT_EQ(f.Lines(Chapter::Doc5).size(), 1u);
  EXPECT_EQ(s.WorkLord, kSaturn);
}

TEST(FirstBlockValuesTest, BodiesFromThirteenOnAreNoBody) {
  StrengthFixture f;
  ChartState& s = f.state;
  s.DominantBody = Cell(int16_t{14});
  s.AlcocodenBody = Cell(int16_t{16});
  s.AnaretaBody = Cell(int16_t{13});
  for (int b = 1; b <= 16; ++b) s.KarmicStatus[b] = Cell(1.0);
  f.driver.WriteFirstBlock();
  EXPECT_EQ(s.DominantAmong12.Number(), 0);
  EXPECT_EQ(s.AlcocodenAmong12.Number(), 0);
  EXPECT_EQ(s.AnaretaAmong12.Number(), 0);
  EXPECT_EQ(s.KarmicTotal12.Number(), 12);
  EXPECT_TRUE(f.Sentences().empty());  // rule 4 does not take 0 = 0
  s.DominantBody = Cell(int16_t{12});
  s.AnaretaBody = Cell(int16_t{12});
  f.driver.WriteFirstBlock();
  EXPECT_EQ(f.Lines(Chapter::Doc3), std::vector<std::string>{std::string(strength_texts::kFirstBlock4)});
}

TEST(BadInputTest, AnEmptyStateAndStrayLongitudesRunThrough) {
  {
    // Nothing filled: no tables, no longitudes, no names.
    testing::FakeMainView view;
    RecordedChapters chapters;
    StatisticsLines statistics(chapters);
    auto state = std::make_unique<ChartState>();
    PlanetStrength(*state, view, chapters, statistics).EvaluatePlanetStrength();
    int status_lines = 0;
    for (const auto& line : chapters.lines) status_lines += line.chapter == Chapter::Statist;
    EXPECT_EQ(status_lines, 17);  // names empty; Ketu royal: twelve conjunctions within 3 give it 24
  }
  StrengthFixture f;
  f.EqualCusps(10);
  f.PlaceAll(100);
  f.Place({{kKetu, 360}, {kRahu, -5}, {kLilith, std::nan("")}, {kSelena, 1e300}});
  f.driver.EvaluatePlanetStrength();
  // Ketu at 360 reads as 0: Mars rules the degree in both cycles (-0.5
  // twice), and no reception of Aries holds with the others in Cancer.
  EXPECT_EQ(f.C(kKetu), -1);
  EXPECT_TRUE(f.state.AfeticStatus[0].IsNothing());  // no ruler lookup gives no body
  EXPECT_GE(f.state.DominantBody.Number(), 1);
  EXPECT_LE(f.state.DominantBody.Number(), 16);
}

// A chart worked out by hand. Every body stands in Libra within 19 degrees
// (182 .. 201), so no harmonic of any pair is kept and the pairs closer
// than the conjunction orb are the only aspects.
struct HandChart : StrengthFixture {
  HandChart() {
    // clang-format off
    Place({{kSun, 186.0}, {kRara, 196.4}, {kMercury, 187.5}, {kVenus, 190.5}, {kMars, 192.2}, {kJupiter, 188.0},
           {kSaturn, 195.3}, {kUranus, 189.4}, {kNeptune, 186.8}, {kPluto, 191.0}, {kChiron, 193.6},
           {kRahu, 182.0}, {kKetu, 200.5}, {kSelena, 201.0}, {kLilith, 182.0}, {kProserpina, 190.0}});
    const double cusps[] = {95, 125, 155, 185, 195, 245, 275, 305, 335, 5, 35, 65};
    // clang-format on
    for (int k = 1; k <= 12; ++k) state.HouseCusp[k] = cusps[k - 1];
    // What the pass and the cosmogram left before the driver.
    for (int b = 1; b <= 16; ++b) state.AfeticStatus[b] = Cell(50.0);
    state.AfeticStatus[kRara] = Cell(200.0);
    state.AfeticStatus[kMars] = Cell(500.0);
    state.KarmicStatus[kVenus] = Cell(3.0);
    state.KarmicStatus[kSaturn] = Cell(-8.0);
    state.CosmicStatus[kVenus] = Cell(100.0);
    state.CosmicStatus[kJupiter] = Cell(-100.0);
    SetBirthDate(1965, 12, 5);
  }
};

TEST(HandChartTest, FirstDriverPass) {
  HandChart f;
  f.driver.EvaluatePlanetStrength();
  const ChartState& s = f.state;
  // Kindness: Libra gives Chiron, Mercury and Uranus 16 each and Venus 32.
  // Mars at 192.2: Saturn 2 + 4, Uranus 10 + 12. Saturn at 195.3: Saturn
  // 2 + 4, the Rara 10, Chiron 12 and its partner Jupiter -6. Uranus 38 is
  // the highest, Jupiter -6 the lowest.
  EXPECT_EQ(f.Kind(kUranus), 38);
  EXPECT_EQ(f.Kind(kVenus), 32);
  EXPECT_EQ(f.Kind(kChiron), 28);
  EXPECT_EQ(s.AlcocodenBody.Number(), kUranus);
  EXPECT_EQ(s.AnaretaBody.Number(), kJupiter);
  EXPECT_EQ(s.DominantBody.Number(), kMars);
  EXPECT_EQ(f.view.main_lines, std::vector<std::string>{"Aлькокоден Уран"});

  // Conjunctions only: Chiron within 3 of the Rara, Mars, Saturn and Pluto
  // (harmonious 4); Selena within 3 of Ketu, Lilith on Rahu (tense 2).
  EXPECT_EQ(s.ChartHarmoniousTotal.Number(), 4);
  EXPECT_EQ(s.ChartTenseTotal.Number(), 2);
  EXPECT_EQ(s.TrineCount.Number() + s.SquareCount.Number() + s.OppositionCount.Number() + s.SextileCount.Number() +
                s.SemisextileCount.Number(),
            0);

  // First block: Venus at 190.5 in house 4 (rule 1), the Rara above 99 and
  // Venus's karmic 3 (rule 3). Second block: conjunctions alone and
  // harmonious above tense (rule 1), Venus's cosmic 100 and Mars (rule 13).
  const std::vector<RecordedChapters::Line> sentences = {
      {Chapter::Doc11, std::string(strength_texts::kFirstBlock1)},
      {Chapter::Doc1, std::string(strength_texts::kFirstBlock3)},
      {Chapter::Doc1, std::string(strength_texts::kSecondBlock1)},
      {Chapter::Doc8, std::string(strength_texts::kSecondBlock13)},
  };
  std::vector<RecordedChapters::Line> written;
  for (const auto& line : f.chapters.lines)
    if (line.chapter != Chapter::Statist) written.push_back(line);
  EXPECT_EQ(written, sentences);
  // The status lines stand between rules 1..5 and 6..21 of the second block.
  EXPECT_EQ(f.chapters.lines[3].text, "Солнце");
  // clang-format off
  const std::vector<std::string> statistics = {
      "Солнце", "Рара", "Меркурий", "Венера", "Марс", "Юпитер", "Сатурн",
      " ИМЕЕТ КОРОЛЕВСКИЙ СТАТУС   -8 ",
      "Уран", "Нептун", "Плутон", "Хирон", "Раху", "Кету", "Селена", "Лилит", "Прозерпина"};
  // clang-format on
  EXPECT_EQ(StatisticsLinesOf(f), statistics);
}

TEST(HandChartTest, ASecondPassReadsTheMarksTheFirstLeft) {
  HandChart f;
  f.driver.EvaluatePlanetStrength();
  f.Mark({{kJupiter, "POR"}, {kSun, "DOB"}});  // as the status driver would leave them
  f.chapters.lines.clear();
  f.driver.EvaluatePlanetStrength();
  EXPECT_EQ(f.state.AlcocodenBody.Number(), kUranus);  // the kindness scores start again from 0
  EXPECT_EQ(f.Lines(Chapter::Doc1)[0], strength_texts::kFirstBlock2);
  const std::vector<std::string> statistics = StatisticsLinesOf(f);
  EXPECT_EQ(statistics[0], "Солнце ДОБPЫЙ");
  EXPECT_EQ(statistics[5], "Юпитер ПОPАЖЕHHЫЙ");
  EXPECT_EQ(f.view.main_lines, std::vector<std::string>{"Aлькокоден УранAлькокоден Уран"});
}

}  // namespace
}  // namespace zorvic

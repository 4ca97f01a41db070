// Hand-worked charts for the quirks of the sign blocks: sign bounds, strict
// and one-sided comparisons, the place of the opening, nested rules and the
// values a block computes for its own tests.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/chart/testing/chart_fixture.h"
#include "interpretation/common/recorded_chapters.h"
#include "interpretation/sunsign/sun_sign_chapter.h"

namespace zorvic {
namespace {

using Line = RecordedChapters::Line;
using enum Chapter;

constexpr std::string_view kAriesHeading = "        СОЛНЦЕ в ОВНЕ";
constexpr std::string_view kTaurusHeading = "        СОЛНЦЕ в ТЕЛЬЦЕ";
constexpr std::string_view kAriesOpening = "Солнце в Вашем гороскопе находится в знаке Овна.";
constexpr std::string_view kAries1 =
    "Вы инициативны ( не любитe рассуждать, сразу включаeтeсь в действие и обычно берeте на себя роль лидера ), но прямолинейны, а подчас самоуверенны и агрессивны.";
constexpr std::string_view kTaurus1 =
    "Самоуверенность до упрямства, но и доброта, человек влечений, верен, медлителен, удобен, любит порядок, есть чувство долга.";
constexpr std::string_view kTaurusOpening = " Солнце в Вашем гороскопе находится в знаке Тельца.";
constexpr std::string_view kTaurus8 = "Ярко выражена консервативность;";
constexpr std::string_view kTaurus9 = " поэтому с трудом идётe на реформы.";
constexpr std::string_view kLeoOpening = "Солнце в Вашем гороскопе  находится в знаке Льва.";
constexpr std::string_view kLeo1 = "Вы наделены жизненной и творческой силой, великодушием, щедростью, любвеобильны.";
constexpr std::string_view kLeo2 =
    "Для Вас очень важно представление о чести, благородстве в борьбе, чувство ответственности, стремление пользоваться авторитетом и оправдывать доверие.Эти качества сочетаются с честолюбием и порой властностью.";
constexpr std::string_view kLeo3 = "Вы доверчивы.";
constexpr std::string_view kLeo17 = "Глубоко наслаждается романами с противоположным полом. Горячий любовник.";
constexpr std::string_view kLeo18 = "Bозможны трудные роды.";
constexpr std::string_view kLeo21 = "У партнера (партнерши) обязательно должна быть красивая внешность.";
constexpr std::string_view kLeo25 =
    "У Вас благородное, романтичное сердце и любовь к драматическому, яркому, экстравагантному.";
constexpr std::string_view kLeo26 =
    "Вы полностью согласны с тем, что мир - это сцена, и тайно (а может быть, и не так уж тайно)Вам хотелось быть выдающимся актером, главным действующим лицом пьесы.";
constexpr std::string_view kVirgo5 =
    "Жена обычно активнее и может стать главой семьи, берет на себя ответственность за дом и членов семьи.";
constexpr std::string_view kLibra5 = "Брак и сотрудничество, а также общественные контакты очень важны.";
constexpr std::string_view kLibra6 = "Вы любите выбирать юридические профессии.";
constexpr std::string_view kLibra12 =
    "При обилии чувств Вы не позволяете страстям одержать верх, стараетесь сохранить равновесие. При всей своей чувствительности следите за культурой ее проявления, для Вас очень важна форма отношений.";
constexpr std::string_view kLibra13 = "Страстность незнакома.";
constexpr std::string_view kSag5 =
    "Вы Любите проникать в новые сферы знаний, путешествовать, обладаете абстрактным мышлением.";
constexpr std::string_view kSag7 =
    "Вам свойственен идеализм. Внешне очень предупредительны, приветливы, любите покровительствовать.";
constexpr std::string_view kSag8 =
    "Умеют слушать, любят идти навстречу желаниям других людей, любят и умеют воспитывать, служат примером.Любят давать советы.";
constexpr std::string_view kSag12 = "Если какое-то дело им интересно и кажется важным, могут работать и бесплатно.";
constexpr std::string_view kSag29 =
    "Любовь горяча, но сдержанна. Пока найдут себе партнера, долго выбирают, колеблются, испытывают массу приключений, но выбрав, высоко несут знамя союза.";
constexpr std::string_view kSag30 =
    "Если же встретят нового партнера, сразу же признаются, так как не могут долго обманывать. Партнера не хотят делить ни с кем, стараются вместе работать, путешествовать, спорить.";
constexpr std::string_view kSagOpening = "Солнце в Bашем гороскопе находится в знаке Стрельца.";
constexpr std::string_view kCapricorn14 =
    "В детстве болеете, но справившись с болезнями, можете надеяться на долгую жизнь.";
constexpr std::string_view kAquarius15 = "У детей  неожиданно проявится талант, сыновья  принесут радость.";
constexpr std::string_view kAquarius16 = "Хорошее материальное положение, долгожитель.";
constexpr std::string_view kPisces4 =
    "Старается делать то, что надо, но воля не очень сильна, очень зависит от обстоятельств.";
constexpr std::string_view kPiscesOpening = "Солнце в Bашем гороскопе находится в знаке Рыб.";
constexpr std::string_view kScorpio10 =
    "Творчество может перейти границы разумного ( с точки зрения среднего человека, порой желание выразить свою натуру балансирует на грани самоуничтожения.";

struct SunSignFixture : ::testing::Test, testing::ChartFixture {
  SunSignFixture() { FillConstantTables(state); }
  void Sun(double longitude) { state.BodyLongitude[1] = Cell(longitude); }
  // The lines written to one chapter by a run of the chapter.
  std::vector<std::string> Run(Chapter chapter) {
    RecordedChapters chapters;
    SunSignChapter(state, chapters).InterpretSunSign();
    std::vector<std::string> lines;
    for (const Line& line : chapters.lines)
      if (line.chapter == chapter) lines.push_back(line.text);
    return lines;
  }
  using Lines = std::vector<std::string>;
};

TEST_F(SunSignFixture, TheSunsSignPicksTheBlock) {
  struct Case {
    const char* name;
    bool set;
    double longitude;
    int sign;
    std::string_view heading;
    // clang-format off
  } cases[] = {
      {"0", true, 0, 1, kAriesHeading},         {"29.999", true, 29.999, 1, kAriesHeading},
      {"30", true, 30, 2, kTaurusHeading},      {"360 is 0", true, 360, 1, kAriesHeading},
      {"never set", false, 0, 1, kAriesHeading},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    state.BodyLongitude[1] = c.set ? Cell(c.longitude) : Cell();
    EXPECT_EQ(Run(Statist), Lines{std::string(c.heading)});
    EXPECT_EQ(state.WorkIndex, c.sign);
  }
}

TEST_F(SunSignFixture, AriesRuleOneTakesMarsScoresByTheirSizeAndNeedsTheSunAbove75) {
  Sun(15);
  state.KarmicStatus[5] = Cell(-10.0);  // Abs: 10 > Venus's 5
  state.KarmicStatus[4] = Cell(5.0);
  state.CosmicStatus[5] = Cell(-10.0);  // Abs: 10 > the Rara's 5
  state.CosmicStatus[2] = Cell(5.0);
  state.KindnessMark[5] = "POR";
  state.AfeticStatus[1] = Cell(76.0);
  state.AfeticStatus[5] = Cell(60.0);
  state.UnfavAspectTotal[10] = Cell(6.0);
  state.KarmicStatus[10] = Cell(1.0);
  state.UnfavAspectTotal[5] = Cell(8.0);
  state.KarmicStatus[7] = Cell(-20.0);
  EXPECT_EQ(Run(Doc1), (Lines{std::string(kAriesOpening), std::string(kAries1)}));

  state.KarmicStatus[4] = Cell(-20.0);  // Venus's own sign counts: 10 > -20
  EXPECT_EQ(Run(Doc1), (Lines{std::string(kAriesOpening), std::string(kAries1)}));

  state.KarmicStatus[5] = Cell(-3.0);  // 3 > 5 fails
  state.KarmicStatus[4] = Cell(5.0);
  EXPECT_EQ(Run(Doc1), Lines{std::string(kAriesOpening)});

  state.KarmicStatus[5] = Cell(-10.0);
  state.AfeticStatus[1] = Cell(75.0);  // strict
  EXPECT_EQ(Run(Doc1), Lines{std::string(kAriesOpening)});

  state.AfeticStatus[1] = Cell(76.0);
  state.ExpressMode = Cell(int16_t{1});  // rule 1 is for the full report
  EXPECT_EQ(Run(Doc1), Lines{});
}

TEST_F(SunSignFixture, TaurusWritesRuleOneBeforeItsOpeningAndRuleNineOnlyUnderRuleEight) {
  Sun(45);
  state.AfeticStatus[7] = Cell(86.0);
  state.KindnessMark[7] = "DOB";
  state.ElementTallyEarth = Cell(5.0);
  state.KindnessMark[3] = "DOB";
  state.AfeticStatus[4] = Cell(10.0);
  state.AfeticStatus[6] = Cell(66.0);
  state.AfeticStatus[3] = Cell(81.0);
  state.KindnessMark[4] = "DOB";
  state.FavAspectTotal[4] = Cell(1.0);
  state.KindnessMark[6] = "DOB";
  EXPECT_EQ(Run(Doc1), (Lines{std::string(kTaurus1), std::string(kTaurusOpening)}));
  EXPECT_EQ(Run(Doc10), Lines{});

  // Rule 8 holds, and with Uranus low rule 9 follows it.
  state.AfeticStatus[6] = Cell(71.0);
  state.CosmicStatus[6] = Cell(10.0);
  state.AfeticStatus[11] = Cell(16.0);
  EXPECT_EQ(Run(Doc10), (Lines{std::string(kTaurus8), std::string(kTaurus9)}));
  state.AfeticStatus[8] = Cell(25.0);
  EXPECT_EQ(Run(Doc10), Lines{std::string(kTaurus8)});
  // Rule 9's own terms hold, rule 8's do not.
  state.AfeticStatus[8] = Cell(0.0);
  state.AfeticStatus[11] = Cell(15.0);
  EXPECT_EQ(Run(Doc10), Lines{});
}

TEST_F(SunSignFixture, LeoRulesTwoAndThreeFollowOnlyTheRuleAboveThem) {
  Sun(135);
  state.KindnessMark[3] = "DOB";
  state.AfeticStatus[4] = Cell(81.0);
  state.KindnessMark[1] = "DOB";
  state.KindnessMark[4] = "DOB";
  state.AfeticStatus[6] = Cell(1.0);
  state.CosmicStatus[6] = Cell(1.0);
  state.KindnessMark[6] = "DOB";
  state.FavAspectTotal[6] = Cell(7.0);
  const std::string opening(kLeoOpening), r1(kLeo1), r2(kLeo2), r3(kLeo3);
  EXPECT_EQ(Run(Doc1), (Lines{opening, r1}));

  state.AfeticStatus[2] = Cell(100.0);
  state.AfeticStatus[7] = Cell(81.0);
  state.AfeticStatus[6] = Cell(82.0);
  EXPECT_EQ(Run(Doc1), (Lines{opening, r1, r2, r3}));
  state.KarmicStatus[10] = Cell(8.0);
  EXPECT_EQ(Run(Doc1), (Lines{opening, r1, r2}));
  state.KarmicStatus[10] = Cell(0.0);
  state.KindnessMark[4] = "";  // rule 1 fails: neither follows
  EXPECT_EQ(Run(Doc1), Lines{opening});
}

TEST_F(SunSignFixture, LeoRulesTwentyFiveAndTwentySixShareOneTest) {
  Sun(135);
  state.AfeticStatus[8] = Cell(56.0);
  state.AfeticStatus[6] = Cell(61.0);
  state.KindnessMark[10] = "DOB";
  state.AfeticStatus[1] = Cell(96.0);
  state.AfeticStatus[4] = Cell(96.0);
  state.CosmicStatus[9] = Cell(1.0);
  state.KarmicStatus[6] = Cell(6.0);
  const Lines both{std::string(kLeo25), std::string(kLeo26)};
  EXPECT_EQ(Run(Doc5), both);
  state.ExpressMode = Cell(int16_t{1});
  EXPECT_EQ(Run(Doc5), both);
  state.KarmicStatus[6] = Cell(5.0);
  EXPECT_EQ(Run(Doc5), Lines{});
}

TEST_F(SunSignFixture, LeoCuspFiveInScorpioMakesRuleSeventeenWeighPluto) {
  Sun(135);
  state.KindnessMark[1] = "DOB";
  state.AfeticStatus[1] = Cell(81.0);
  state.AfeticStatus[10] = Cell(76.0);
  state.CosmicStatus[4] = Cell(10.0);
  state.AfeticStatus[4] = Cell(96.0);
  state.AfeticStatus[5] = Cell(86.0);
  state.CosmicStatus[10] = Cell(7.0);
  // Cusp 5 at 0 is Aries, ruled by Mars, whose cosmic score is 0.
  EXPECT_EQ(Run(Doc5), Lines{});
  EXPECT_EQ(state.WorkRuler2, 5);
  state.HouseCusp[5] = 215;
  EXPECT_EQ(Run(Doc5), Lines{std::string(kLeo17)});
  EXPECT_EQ(state.WorkRuler2, 10);
}

TEST_F(SunSignFixture, LeoRuleEighteenWeighsThePlutoOfCuspFiveForAWoman) {
  Sun(135);
  state.HouseCusp[5] = 215;
  state.KarmicStatus[10] = Cell(-1.0);
  state.KindnessMark[6] = "POR";
  state.UnfavCommonAspects[10] = Cell(8.0);  // at least 8
  state.UnfavAspectTotal[10] = Cell(14.0);
  state.KindnessMark[2] = "POR";
  for (int sex : {0, 1, 2}) {
    SCOPED_TRACE(sex);
    state.Sex = Cell(int16_t(sex));
    EXPECT_EQ(Run(Doc5), sex == 2 ? Lines{std::string(kLeo18)} : Lines{});
  }
  state.HouseCusp[5] = 0;  // Mars, whose karmic score is 0
  EXPECT_EQ(Run(Doc5), Lines{});
}

TEST_F(SunSignFixture, LeoRuleTwentyOneWantsVenusInLibraFrom180Degrees) {
  Sun(135);
  state.CosmicStatus[4] = Cell(1.0);
  state.AfeticStatus[1] = Cell(81.0);
  state.AfeticStatus[5] = Cell(56.0);
  state.BodyLongitude[4] = Cell(180.0);
  EXPECT_EQ(Run(Doc5), Lines{std::string(kLeo21)});
  EXPECT_EQ(state.WorkIndex2, 7);
  state.BodyLongitude[4] = Cell(179.99);
  EXPECT_EQ(Run(Doc5), Lines{});
  EXPECT_EQ(state.WorkIndex2, 6);
}

TEST_F(SunSignFixture, VirgoRuleFiveFindsMarsInAHouseSevenAcrossZeroAries) {
  Sun(165);
  state.Sex = Cell(int16_t{1});
  state.AlcocodenBody = Cell(int16_t{2});
  state.AfeticStatus[4] = Cell(61.0);
  state.HouseCusp[7] = 350;
  state.HouseCusp[8] = 20;
  struct Case {
    double mars;
    bool written;
  } cases[] = {{5, true}, {350, true}, {25, false}, {20, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mars);
    state.BodyLongitude[5] = Cell(c.mars);
    EXPECT_EQ(Run(Doc4), c.written ? Lines{std::string(kVirgo5)} : Lines{});
  }
  state.BodyLongitude[5] = Cell(5.0);
  state.Sex = Cell(int16_t{2});
  EXPECT_EQ(Run(Doc4), Lines{});
}

TEST_F(SunSignFixture, LibraRulesFiveAndSixWeighTheRulerOfCuspSeven) {
  Sun(195);
  state.HouseCusp[7] = 215;  // Scorpio: Pluto
  state.KindnessMark[4] = "DOB";
  state.AfeticStatus[4] = Cell(70.0);
  state.AfeticStatus[5] = Cell(61.0);
  state.AfeticStatus[2] = Cell(71.0);
  state.AfeticStatus[3] = Cell(71.0);
  state.AfeticStatus[10] = Cell(78.0);
  state.CosmicStatus[10] = Cell(8.0);
  state.AfeticStatus[6] = Cell(76.0);
  state.CosmicStatus[6] = Cell(10.0);
  state.FavAspectTotal[6] = Cell(7.0);
  state.ElementTallyAir = Cell(3.0);
  EXPECT_EQ(Run(Doc7), Lines{std::string(kLibra5)});
  EXPECT_EQ(state.Ruler7, 10);
  EXPECT_EQ(Run(Doc10), Lines{std::string(kLibra6)});

  // Rule 6's own term reads the seventh ruler, not what WorkRuler2 holds.
  state.AfeticStatus[10] = Cell(65.0);
  state.WorkRuler2 = 6;  // Jupiter, at 76
  EXPECT_EQ(Run(Doc7), Lines{});
  EXPECT_EQ(Run(Doc10), Lines{});
  state.AfeticStatus[10] = Cell(65.5);
  EXPECT_EQ(Run(Doc10), Lines{std::string(kLibra6)});
  state.ExpressMode = Cell(int16_t{1});  // both rules run in either report
  EXPECT_EQ(Run(Doc10), Lines{std::string(kLibra6)});

  state.HouseCusp[7] = 0;  // Aries: Mars, at 61
  EXPECT_EQ(Run(Doc10), Lines{});
  EXPECT_EQ(state.Ruler7, 5);
}

TEST_F(SunSignFixture, LibraRuleThirteenFollowsOnlyRuleTwelve) {
  Sun(195);
  state.KarmicStatus[9] = Cell(4.0);
  state.FavAspectTotal[9] = Cell(7.0);
  state.AfeticStatus[4] = Cell(60.0);
  state.AfeticStatus[5] = Cell(40.0);
  state.ZoneTally2 = Cell(2.0);
  state.AfeticStatus[7] = Cell(76.0);
  state.CosmicStatus[7] = Cell(1.0);
  EXPECT_EQ(Run(Doc5), (Lines{std::string(kLibra12), std::string(kLibra13)}));
  state.FavAspectTotal[9] = Cell(6.0);  // rule 12 fails; rule 13's own terms still hold
  EXPECT_EQ(Run(Doc5), Lines{});
}

TEST_F(SunSignFixture, SagittariusRulesUnderRuleFiveFollowItThreeLevelsDeep) {
  Sun(255);
  state.AfeticStatus[8] = Cell(56.0);
  state.FavAspectTotal[3] = Cell(6.0);
  state.FavAspectTotal[8] = Cell(9.0);
  state.FavAspectTotal[9] = Cell(8.0);
  state.AfeticStatus[6] = Cell(66.0);  // rule 5 holds
  state.KindnessMark[4] = "DOB";
  state.FavAspectTotal[4] = Cell(7.0);
  state.KindnessMark[6] = "DOB";
  state.FavAspectTotal[1] = Cell(9.0);  // rule 7 holds
  state.AfeticStatus[9] = Cell(51.0);   // rule 8 holds
  state.FavAspectTotal[6] = Cell(5.0);
  state.KarmicStatus[14] = Cell(1.0);
  state.AfeticStatus[7] = Cell(76.0);  // rule 12 holds, rules 9 and 10 do not
  const std::string opening(kSagOpening), r7(kSag7), r8(kSag8), r12(kSag12);
  EXPECT_EQ(Run(Doc3), Lines{std::string(kSag5)});
  EXPECT_EQ(Run(Doc1), (Lines{opening, r7, r8}));
  EXPECT_EQ(Run(Doc10), Lines{r12});

  state.KindnessMark[6] = "";  // rule 7 fails: rule 8 with it
  EXPECT_EQ(Run(Doc1), Lines{opening});
  state.KindnessMark[6] = "DOB";

  state.FavAspectTotal[8] = Cell(8.0);  // rule 5 fails: none of 5 to 11, rule 12 still
  EXPECT_EQ(Run(Doc3), Lines{});
  EXPECT_EQ(Run(Doc1), Lines{opening});
  EXPECT_EQ(Run(Doc10), Lines{r12});
}

TEST_F(SunSignFixture, SagittariusRuleTwentyNineWritesTwoLinesInARow) {
  Sun(255);
  state.AfeticStatus[9] = Cell(56.0);
  state.AfeticStatus[8] = Cell(66.0);
  state.FavAspectTotal[1] = Cell(9.0);
  state.AfeticStatus[5] = Cell(66.0);
  state.FavAspectTotal[4] = Cell(10.0);
  const Lines both{std::string(kSag29), std::string(kSag30)};
  EXPECT_EQ(Run(Doc5), both);
  state.ExpressMode = Cell(int16_t{1});
  EXPECT_EQ(Run(Doc5), both);
  state.FavAspectTotal[4] = Cell(9.0);
  EXPECT_EQ(Run(Doc5), Lines{});
}

TEST_F(SunSignFixture, CapricornRuleFourteenWeighsTheRulerOfCuspSix) {
  Sun(285);
  state.HouseCusp[6] = 305;  // Aquarius: Uranus
  state.KindnessMark[7] = "DOB";
  state.UnfavAspectTotal[2] = Cell(19.0);
  state.CosmicStatus[2] = Cell(-1.0);
  state.CosmicStatus[7] = Cell(14.0);
  state.AfeticStatus[8] = Cell(56.0);
  state.CosmicStatus[8] = Cell(8.0);
  EXPECT_EQ(Run(Doc6), Lines{std::string(kCapricorn14)});
  EXPECT_EQ(state.WorkRuler2, 8);
  state.ExpressMode = Cell(int16_t{1});
  EXPECT_EQ(Run(Doc6), Lines{std::string(kCapricorn14)});
  EXPECT_EQ(state.WorkRuler2, 8);
  state.HouseCusp[6] = 0;  // Aries: Mars, unscored
  EXPECT_EQ(Run(Doc6), Lines{});
  EXPECT_EQ(state.WorkRuler2, 5);
}

TEST_F(SunSignFixture, AquariusRuleFifteenWeighsTheRulerOfCuspFiveAndItsMark) {
  Sun(315);
  state.HouseCusp[5] = 350;  // Pisces: Neptune
  state.KindnessMark[5] = "DOB";
  state.AfeticStatus[9] = Cell(51.0);
  state.CosmicStatus[9] = Cell(8.0);
  state.KarmicStatus[9] = Cell(4.0);
  state.KindnessMark[9] = "DOB";
  EXPECT_EQ(Run(Doc5), Lines{std::string(kAquarius15)});
  EXPECT_EQ(state.WorkRuler2, 9);
  state.KindnessMark[9] = "POR";
  EXPECT_EQ(Run(Doc5), Lines{});
  state.KindnessMark[9] = "DOB";
  state.KarmicStatus[9] = Cell(3.0);
  EXPECT_EQ(Run(Doc5), Lines{});
}

TEST_F(SunSignFixture, AquariusRuleSixteenIsClosedByJupitersCombustMark) {
  Sun(315);
  state.KindnessMark[1] = "DOB";
  state.KindnessMark[6] = "DOB";
  state.FavAspectTotal[6] = Cell(9.0);
  state.AfeticStatus[4] = Cell(81.0);
  state.AfeticStatus[6] = Cell(66.0);
  state.KarmicStatus[6] = Cell(3.0);
  state.KarmicStatus[2] = Cell(6.0);
  state.CosmicStatus[2] = Cell(10.0);
  EXPECT_EQ(Run(Doc2), Lines{std::string(kAquarius16)});  // mark never set
  state.PagMarker[6] = "PAG";
  EXPECT_EQ(Run(Doc2), Lines{});
}

TEST_F(SunSignFixture, PiscesComparesItsAspectSumsAsRealsCountedAfreshEachRun) {
  Sun(345);
  state.KarmicStatus[10] = Cell(-1.0);
  state.AfeticStatus[2] = Cell(1.0);
  state.FavCommonAspects[5] = Cell(5.3);
  state.FavCommonAspects[6] = Cell(5.3);
  state.UnfavCommonAspects[3] = Cell(5.3);
  state.UnfavCommonAspects[4] = Cell(5.3);
  const std::string opening(kPiscesOpening);
  EXPECT_EQ(Run(Doc1), Lines{opening});     // equal sums: strict
  state.UnfavCommonAspects[4] = Cell(5.6);  // 10.9 against 10.6: both round to 11
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    state.LoopI = 3;
    EXPECT_EQ(Run(Doc1), (Lines{opening, std::string(kPisces4)}));
    EXPECT_EQ(state.WorkIndex, 11);
    EXPECT_EQ(state.WorkIndex2, 11);
    EXPECT_EQ(state.LoopI, 17);
  }
  // 2.5 and 10.5 round half to even.
  state.FavCommonAspects[5] = Cell(1.25);
  state.FavCommonAspects[6] = Cell(1.25);
  state.UnfavCommonAspects[3] = Cell(5.25);
  state.UnfavCommonAspects[4] = Cell(5.25);
  Run(Doc1);
  EXPECT_EQ(state.WorkIndex, 2);
  EXPECT_EQ(state.WorkIndex2, 10);

  state.ExpressMode = Cell(int16_t{1});  // the sums belong to the full report
  state.LoopI = 3;
  EXPECT_EQ(Run(Doc1), Lines{});
  EXPECT_EQ(state.LoopI, 3);
  EXPECT_EQ(state.WorkIndex, 12);
}

TEST_F(SunSignFixture, ScorpioRuleTenKeepsItsHighThresholdsAndTheFullReport) {
  Sun(225);
  state.FavAspectTotal[4] = Cell(66.0);
  state.KindnessMark[4] = "DOB";
  state.AfeticStatus[4] = Cell(121.0);
  state.AfeticStatus[9] = Cell(56.0);
  state.CosmicStatus[9] = Cell(-10.0);  // Abs: 10 > 9
  state.KarmicStatus[9] = Cell(-6.0);   // Abs: 6 > 5
  state.UnfavAspectTotal[5] = Cell(9.0);
  state.UnfavAspectTotal[10] = Cell(20.0);
  EXPECT_EQ(Run(Doc8), Lines{std::string(kScorpio10)});
  state.AfeticStatus[4] = Cell(120.0);
  EXPECT_EQ(Run(Doc8), Lines{});
  state.AfeticStatus[4] = Cell(121.0);
  state.FavAspectTotal[4] = Cell(65.0);
  EXPECT_EQ(Run(Doc8), Lines{});
  state.FavAspectTotal[4] = Cell(66.0);
  state.ExpressMode = Cell(int16_t{1});
  EXPECT_EQ(Run(Doc8), Lines{});
}

}  // namespace
}  // namespace zorvic

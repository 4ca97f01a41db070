#include "interpreters/varmo/varmo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interpreters/common/testing/written_files.h"

namespace zorvic {
namespace {

using testing::Files;
using testing::Spread;

std::string Worded(std::string_view row) { return testing::WordedOf(VarmoWordedLines(), row); }

Files RunOver(const std::vector<testing::SparseValue>& chart) {
  const testing::Written written = testing::RunOver({"varmo", InterpretSunAndRaraConjunctions}, chart);
  EXPECT_EQ(written.status, kInterpreterDone);
  return written.files;
}

const std::string kSunRara = "        СОЛНЦЕ В СОЕДИНЕНИИ С ЛУНОЙ";
const std::string kSunMercury = "        СОЛНЦЕ в СОЕДИНЕНИИ с МЕРКУРИЕМ";
const std::string kSunVenus = "        СОЛНЦЕ В СОЕДИНЕНИИ С ВЕНЕРОЙ";
const std::string kSunRahu = "       СОЛНЦЕ В СОЕДИНЕНИИ С СЕВЕРНЫМ ЛУННЫМ УЗЛОМ";
const std::string kOwnJudgement = "Неумение оценивать самого себя.";
const std::string kTough = "На вид слабый, но 'ДВУЖИЛЬНЫЙ'.";

// In the spread chart the Sun stands at 1, the Rara at 22, Mercury at 43;
// a Sun moved to 180 has no partner within 9 degrees.
TEST(Varmo, TheCloseToTheSunLineIsSaidOnceAtTheFirstPartnerItHoldsFor) {
  EXPECT_EQ(RunOver(Spread({{"L(1)", 180}, {"L(3)", 180.1}, {"L(12)", 180.2}, {"KA(14)", 1}, {"AF(14)", 26}})),
            (Files{{"statist.doc", {kSunMercury, kSunRahu}},
                   {"3.doc", {kOwnJudgement, Worded("Sun 12")}},
                   {"12.doc", {Worded("Close 1")}}}));
  // Before the orb test, with the Rara too; 0.3 itself is not close.
  EXPECT_EQ(RunOver(Spread({{"L(1)", 359.9}, {"L(2)", 0.1}, {"KA(14)", 1}, {"AF(14)", 26}})),
            (Files{{"statist.doc", {kSunRara}},
                   {"4.doc", {Worded("Sun 4")}},
                   {"6.doc", {kTough}},
                   {"12.doc", {Worded("Close 1")}}}));
  EXPECT_EQ(RunOver(Spread({{"L(1)", 180}, {"L(4)", 180.3}, {"KA(14)", 1}, {"AF(14)", 26}})),
            (Files{{"statist.doc", {kSunVenus}}}));
}

TEST(Varmo, TheSunsOrbIsEightDegreesInclusive) {
  EXPECT_EQ(RunOver(Spread({{"L(1)", 180}, {"L(4)", 188}})), (Files{{"statist.doc", {kSunVenus}}}));
  EXPECT_EQ(RunOver(Spread({{"L(1)", 180}, {"L(4)", 188.0001}})), Files{});
  EXPECT_EQ(RunOver(Spread({{"L(1)", 180}, {"L(4)", 0}})), Files{});
}

TEST(Varmo, MercurysLeadOverTheSunIsTakenTheShortWayAndSeventeenMinutesAreAFraction) {
  const struct {
    const char* name;
    std::vector<testing::SparseValue> chart;
    std::vector<std::string> chapter3;
    // clang-format off
  } cases[] = {
      {"0.29 degrees ahead: reason directs the will", Spread({{"L(1)", 180}, {"L(3)", 180.29}, {"AF(3)", 1}, {"KO(3)", 1}}),
       {kOwnJudgement, Worded("Sun 12"), "Pазум направляет волю."}},
      {"0.27 degrees ahead: within 17 minutes", Spread({{"L(1)", 180}, {"L(3)", 180.27}, {"AF(3)", 1}, {"KO(3)", 1}}),
       {kOwnJudgement, Worded("Sun 12")}},
      {"the Sun at 358, Mercury at 3: 5 ahead", Spread({{"L(1)", 358}, {"L(3)", 3}, {"W(3)", "DOB"}, {"HH(3)", 6}}),
       {kOwnJudgement, Worded("Sun 9"), Worded("Sun 12")}},
      {"the Sun at 2, Mercury at 356: 6 behind", Spread({{"L(1)", 2}, {"L(3)", 356}, {"W(3)", "DOB"}, {"HH(3)", 6}}),
       {kOwnJudgement, Worded("Sun 12")}},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RunOver(c.chart), (Files{{"statist.doc", {kSunMercury}}, {"3.doc", c.chapter3}}));
  }
}

TEST(Varmo, TheRaraAheadOfTheSunAndTheEclipseAreTakenAcross0Aries) {
  // The Rara 2 degrees ahead of the Sun across 0 Aries, Rahu with both.
  const Files both{{"statist.doc", {kSunRara, kSunRahu, "       ЛУНА В СОЕДИНЕНИИ С PAXY"}},
                   {"4.doc", {Worded("Sun 4")}},
                   {"6.doc", {kTough}},
                   {"12.doc", {Worded("Sun 78")}}};
  EXPECT_EQ(RunOver(Spread({{"L(1)", 359}, {"L(2)", 1}, {"L(12)", 0}})), both);
  Files express = both;
  express.erase("12.doc");
  EXPECT_EQ(RunOver(Spread({{"L(1)", 359}, {"L(2)", 1}, {"L(12)", 0}, {"EX", 1}})), express);
  // The Rara behind the Sun.
  EXPECT_EQ(RunOver(Spread({{"L(1)", 0.1}, {"L(2)", 359.9}})),
            (Files{{"statist.doc", {kSunRara}}, {"4.doc", {Worded("Sun 4")}}}));
}

TEST(Varmo, AnExpressHoroscopeEndsTheVenusBlockAfterItsFirstRow) {
  const auto chart = [](int express) {
    return Spread({{"L(1)", 180},
                   {"L(4)", 182},
                   {"W(4)", "POR"},
                   {"AF(6)", 56},
                   {"W(6)", "POR"},
                   {"HP(1)", 4},
                   {"AF(4)", 81},
                   {"EX", express}});
  };
  EXPECT_EQ(RunOver(chart(0)),
            (Files{{"statist.doc", {kSunVenus}}, {"5.doc", {"Cамолюбование, нарциссизм.", Worded("Sun 30")}}}));
  EXPECT_EQ(RunOver(chart(1)), (Files{{"statist.doc", {kSunVenus}}, {"5.doc", {"Cамолюбование, нарциссизм."}}}));
}

TEST(Varmo, TheRarasOrbIsNineForAStrongPairAndSevenElse) {
  const std::string rara_mercury = "        ЛУНА В СОЕДИНЕНИИ С МЕРКУРИЕМ";
  const struct {
    const char* name;
    std::vector<testing::SparseValue> chart;
    bool conjunction;
    // clang-format off
  } cases[] = {
      {"8.5 apart, AF(2) 71 and AF(3) 61", Spread({{"L(2)", 10}, {"L(3)", 18.5}, {"AF(2)", 71}, {"AF(3)", 61}}), true},
      {"8.5 apart, AF(2) 70", Spread({{"L(2)", 10}, {"L(3)", 18.5}, {"AF(2)", 70}, {"AF(3)", 61}}), false},
      {"8.5 apart, KA(2) -7 and KA(3) 7", Spread({{"L(2)", 10}, {"L(3)", 18.5}, {"KA(2)", -7}, {"KA(3)", 7}}), true},
      {"9 apart, strong", Spread({{"L(2)", 10}, {"L(3)", 19}, {"AF(2)", 71}, {"AF(3)", 61}}), true},
      {"7 apart, weak", Spread({{"L(2)", 10}, {"L(3)", 17}}), true},
      {"7.5 apart, weak", Spread({{"L(2)", 10}, {"L(3)", 17.5}}), false},
      {"across 0 Aries, 4 apart", Spread({{"L(2)", 2}, {"L(3)", 358}, {"L(1)", 180}}), true},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Files expected;
    if (c.conjunction) expected["statist.doc"] = {rara_mercury};
    EXPECT_EQ(RunOver(c.chart), expected);
  }
  // The orb is the partner's own: a strong Mercury does not widen Venus's.
  EXPECT_EQ(RunOver(Spread({{"L(2)", 10}, {"L(3)", 18.5}, {"L(4)", 1.5}, {"L(1)", 180}, {"AF(2)", 71}, {"AF(3)", 61}})),
            (Files{{"statist.doc", {rara_mercury}}}));
}

TEST(Varmo, TheRaraInTheFourthHouseIsByTheCuspsAcross0Aries) {
  const std::string rara_uranus = "        ЛУНА В СОЕДИНЕНИИ С УРАНОМ";
  const struct {
    const char* name;
    std::vector<testing::SparseValue> chart;
    bool moves;
    // clang-format off
  } cases[] = {
      {"house 4 from 350 to 20, the Rara at 5",
       Spread({{"L(1)", 180}, {"L(2)", 5}, {"L(8)", 8}, {"CUSP(4)", 350}, {"CUSP(5)", 20}}), true},
      {"house 4 from 350 to 20, the Rara at 25",
       Spread({{"L(1)", 180}, {"L(2)", 25}, {"L(8)", 28}, {"CUSP(4)", 350}, {"CUSP(5)", 20}}), false},
      {"the Rara on cusp 4", Spread({{"L(1)", 180}, {"L(2)", 5}, {"L(8)", 8}, {"CUSP(4)", 5}, {"CUSP(5)", 35}}), true},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Files expected{{"statist.doc", {rara_uranus}}};
    if (c.moves) expected["4.doc"] = {Worded("Rara 31")};
    EXPECT_EQ(RunOver(c.chart), expected);
  }
}

TEST(Varmo, TheRaraWithNeptuneReadsItsOwnSharedTest) {
  const std::string rara_neptune = "        ЛУНА В СОЕДИНЕНИИ С НЕПТУНОМ";
  // The Rara at 22 and Neptune at 25; G holds with KO(11) above 0.
  EXPECT_EQ(RunOver(Spread({{"L(9)", 25}, {"AF(9)", 61}, {"AF(8)", 41}, {"KO(11)", 1}, {"KO(9)", 10}})),
            (Files{{"statist.doc", {rara_neptune}}, {"9.doc", {Worded("Rara 37")}}}));
  EXPECT_EQ(RunOver(Spread({{"L(9)", 25}, {"AF(9)", 61}, {"AF(8)", 41}, {"KO(11)", 0}, {"KO(9)", 10}})),
            (Files{{"statist.doc", {rara_neptune}}}));
}

TEST(Varmo, TheRaraWithMarsIsAChain) {
  const std::string rara_mars = "        ЛУНА В СОЕДИНЕНИИ С МАРСОМ";
  // The Rara at 22 and Mars at 24, every test of rows 1 to 3 holding.
  const auto chart = [](double af10, double hp7) {
    return Spread({{"L(5)", 24},
                   {"HP(2)", 10},
                   {"KO(5)", -6},
                   {"HP(5)", 10},
                   {"AF(10)", af10},
                   {"HP(10)", 5},
                   {"KO(10)", -1},
                   {"W(5)", "POR"},
                   {"W(2)", "POR"},
                   {"HP(7)", hp7},
                   {"KO(7)", -1},
                   {"AF(2)", 1},
                   {"AF(5)", 56}});
  };
  EXPECT_EQ(RunOver(chart(51, 9)),
            (Files{{"statist.doc", {rara_mars}},
                   {"4.doc", {Worded("Rara 16"), Worded("Rara 17"), Worded("Rara 18"), Worded("Rara 19")}}}));
  EXPECT_EQ(RunOver(chart(51, 8)),
            (Files{{"statist.doc", {rara_mars}}, {"4.doc", {Worded("Rara 16"), Worded("Rara 17")}}}));
  EXPECT_EQ(RunOver(chart(50, 9)), (Files{{"statist.doc", {rara_mars}}}));
}

}  // namespace
}  // namespace zorvic

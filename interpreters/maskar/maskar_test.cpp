#include "interpreters/maskar/maskar.h"

#include <gtest/gtest.h>

#include <string>

#include "interpreters/common/testing/written_files.h"

namespace zorvic {
namespace {

using testing::Files;

std::string Worded(std::string_view row) { return testing::WordedOf(MaskarWordedLines(), row); }

testing::Written RunOver(std::initializer_list<testing::SparseValue> chart) {
  return testing::RunOver({"maskar", InterpretMarsJupiterSigns}, chart);
}

const std::string kMarsAries = "       МАРС в ОВНЕ";
const std::string kJupiterAries = "       ЮПИТЕР В ОВНЕ";

TEST(Maskar, EachBodyTakesTheBlockOfItsSignAndTheNextStillRuns) {
  const struct {
    const char* name;
    std::initializer_list<testing::SparseValue> chart;
    Files expected;
    // clang-format off
  } cases[] = {
      {"both empty", {}, {{"statist.doc", {kMarsAries, kJupiterAries}}}},
      {"0 and 29.99", {{"L(5)", 0}, {"L(6)", 29.99}}, {{"statist.doc", {kMarsAries, kJupiterAries}}}},
      {"29.99 and 30", {{"L(5)", 29.99}, {"L(6)", 30}}, {{"statist.doc", {kMarsAries, "       ЮПИТЕР В ТЕЛЬЦЕ"}}}},
      {"30 and 359.9", {{"L(5)", 30}, {"L(6)", 359.9}}, {{"statist.doc", {"       МАРС в ТЕЛЬЦЕ", "       ЮПИТЕР В РЫБАХ"}}}},
      {"Mars at 359.9, Jupiter at 360", {{"L(5)", 359.9}, {"L(6)", 360}}, {{"statist.doc", {"       МАРС  в РЫБАХ"}}}},
      {"Mars at 360, Jupiter in Cancer", {{"L(5)", 360}, {"L(6)", 100}}, {{"statist.doc", {"       ЮПИТЕР В PAKE"}}}},
      {"Mars in Aquarius, Jupiter below 0", {{"L(5)", 300}, {"L(6)", -1}}, {{"statist.doc", {"       МАРС  в ВОДОЛЕЕ"}}}},
      {"Mars in Cancer with AF(5) empty",
       {{"L(5)", 90}, {"L(6)", 120}},
       {{"statist.doc", {"       МАРС в РАКЕ", "       ЮПИТЕР ВО ЛЬВЕ"}}, {"1.doc", {"Уходит от прямых вопросов."}}}},
      {"Mars in Cancer with AF(5) 60",
       {{"L(5)", 90}, {"L(6)", 120}, {"AF(5)", 60}},
       {{"statist.doc", {"       МАРС в РАКЕ", "       ЮПИТЕР ВО ЛЬВЕ"}}}},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const testing::Written written = RunOver(c.chart);
    EXPECT_EQ(written.status, kInterpreterDone);
    EXPECT_EQ(written.files, c.expected);
  }
}

TEST(Maskar, TheMilitaryCareerLineReachesTenOnceWhetherRow29OrRow32Holds) {
  // Rows 24, 27, 29 and 31 hold; row 32 holds besides, but row 29 wrote.
  const Files expected = {{"statist.doc", {kMarsAries, kJupiterAries}},
                          {"1.doc", {Worded("Jupiter Aries 24"), Worded("Jupiter Aries 31")}},
                          {"3.doc", {Worded("Jupiter Aries 27")}},
                          {"10.doc", {"Вероятна успешная военная карьера."}}};
  EXPECT_EQ(RunOver({{"L(6)", 0},
                     {"KA(5)", 8},
                     {"HH(5)", 4},
                     {"KO(6)", -10},
                     {"W(5)", "DOB"},
                     {"HH(10)", 10},
                     {"W(10)", "DOB"},
                     {"HP(1)", 14},
                     {"W(6)", "POR"},
                     {"AF(5)", 81}})
                .files,
            expected);
  // KO(6) 5 fails row 29: row 32 writes the line.
  EXPECT_EQ(RunOver({{"L(6)", 0},
                     {"KA(5)", 8},
                     {"HH(5)", 4},
                     {"KO(6)", 5},
                     {"W(5)", "DOB"},
                     {"HH(10)", 10},
                     {"W(10)", "DOB"},
                     {"HP(1)", 14},
                     {"W(6)", "POR"},
                     {"AF(5)", 81}})
                .files,
            expected);
}

TEST(Maskar, GainFromEnemiesNeedsRow31AndSaturnsFavourableAspectsAbove8) {
  const Files row31 = {{"statist.doc", {kMarsAries, kJupiterAries}},
                       {"1.doc", {Worded("Jupiter Aries 31")}},
                       {"3.doc", {Worded("Jupiter Aries 27")}}};
  Files row33 = row31;
  row33["12.doc"] = {Worded("Jupiter Aries 33")};
  EXPECT_EQ(RunOver({{"HP(1)", 14}, {"W(6)", "POR"}, {"W(7)", "DOB"}, {"HH(7)", 9}, {"HH(6)", 10}}).files, row33);
  EXPECT_EQ(RunOver({{"HP(1)", 14}, {"W(6)", "POR"}, {"W(7)", "DOB"}, {"HH(7)", 8}, {"HH(6)", 10}}).files, row31);
  // Without row 31 (HP(1) 13) neither.
  EXPECT_EQ(RunOver({{"HP(1)", 13}, {"W(6)", "POR"}, {"W(7)", "DOB"}, {"HH(7)", 9}, {"HH(6)", 10}}).files,
            (Files{{"statist.doc", {kMarsAries, kJupiterAries}}, {"3.doc", {Worded("Jupiter Aries 27")}}}));
}

TEST(Maskar, TheDominantJupiterWritesItsAgesWhateverElseInAriesOnly) {
  EXPECT_EQ(RunOver({{"DOM", 6}}).files,
            (Files{{"statist.doc", {kMarsAries, kJupiterAries}}, {"1.doc", {Worded("Jupiter Aries 18")}}}));
  EXPECT_EQ(RunOver({{"DOM", 6}, {"EX", 1}, {"HP(1)", 14}, {"W(6)", "POR"}}).files,
            (Files{{"statist.doc", {kMarsAries, kJupiterAries}},
                   {"1.doc", {Worded("Jupiter Aries 18"), Worded("Jupiter Aries 31")}},
                   {"3.doc", {Worded("Jupiter Aries 27")}}}));
  EXPECT_EQ(RunOver({{"DOM", 6}, {"L(6)", 30}}).files,
            (Files{{"statist.doc", {kMarsAries, "       ЮПИТЕР В ТЕЛЬЦЕ"}}}));
}

TEST(Maskar, AnExpressHoroscopeSkipsOnlyTheJupiterInAriesRowsThatTestIt) {
  // A kindly Jupiter: rows 2, 7, 16, 17, 21 and 30 hold.
  const auto kindly = [](int express) {
    return RunOver({{"EX", express},
                    {"KO(10)", 6},
                    {"W(10)", "DOB"},
                    {"AF(10)", 61},
                    {"W(6)", "DOB"},
                    {"W(7)", "DOB"},
                    {"AF(7)", 66},
                    {"AF(6)", 66},
                    {"W(3)", "DOB"},
                    {"HH(7)", 8},
                    {"HH(6)", 10},
                    {"HH(1)", 6},
                    {"KA(6)", 4},
                    {"HH(5)", 9},
                    {"KO(6)", 31},
                    {"W(5)", "DOB"}});
  };
  const std::pair<std::string, std::vector<std::string>> headings = {"statist.doc", {kMarsAries, kJupiterAries}};
  EXPECT_EQ(kindly(0).files, (Files{headings,
                                    {"1.doc", {Worded("Jupiter Aries 16")}},
                                    {"2.doc", {Worded("Jupiter Aries 17")}},
                                    {"6.doc", {"Вы очень исполнительны."}},
                                    {"9.doc", {Worded("Jupiter Aries 21")}},
                                    {"10.doc", {Worded("Jupiter Aries 2"), "Честолюбив, предприимчив."}}}));
  EXPECT_EQ(kindly(1).files, (Files{headings, {"1.doc", {Worded("Jupiter Aries 16")}}}));
  // An afflicted Jupiter: rows 8, 11, 23, 24 and 27 hold.
  const auto afflicted = [](int express) {
    return RunOver({{"EX", express},
                    {"W(4)", "POR"},
                    {"W(6)", "POR"},
                    {"HP(6)", 8},
                    {"AF(6)", 66},
                    {"W(3)", "POR"},
                    {"AF(2)", 61},
                    {"HP(4)", 14},
                    {"W(9)", "POR"},
                    {"AF(5)", 56},
                    {"FIRE", 1},
                    {"AF(8)", 46},
                    {"AF(11)", 16},
                    {"KO(5)", 6}});
  };
  EXPECT_EQ(afflicted(0).files, (Files{headings,
                                       {"1.doc", {Worded("Jupiter Aries 23"), Worded("Jupiter Aries 24")}},
                                       {"3.doc", {Worded("Jupiter Aries 27")}},
                                       {"6.doc", {Worded("Jupiter Aries 11")}},
                                       {"12.doc", {Worded("Jupiter Aries 8")}}}));
  EXPECT_EQ(afflicted(1).files, (Files{headings, {"3.doc", {Worded("Jupiter Aries 27")}}}));
}

TEST(Maskar, MarsWithinThreeDegreesOfTheRaraInCancerStrainsTheTiesWithTheMother) {
  // Row 6 of Mars in Cancer by the folded separation; inside the block the
  // two cannot straddle 0 degrees, so 2.9 degrees either way holds.
  const auto run = [](double rara) {
    return RunOver(
        {{"L(5)", 100}, {"L(6)", 30}, {"L(2)", rara}, {"W(2)", "POR"}, {"W(5)", "POR"}, {"HP(5)", 9}, {"AF(5)", 60}});
  };
  const Files close = {{"statist.doc", {"       МАРС в РАКЕ", "       ЮПИТЕР В ТЕЛЬЦЕ"}},
                       {"4.doc", {Worded("Mars Cancer 6")}}};
  EXPECT_EQ(run(97.1).files, close);
  EXPECT_EQ(run(102.9).files, close);
  EXPECT_EQ(run(103).files, (Files{{"statist.doc", {"       МАРС в РАКЕ", "       ЮПИТЕР В ТЕЛЬЦЕ"}}}));
}

}  // namespace
}  // namespace zorvic

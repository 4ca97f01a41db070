#include "interpreters/sarnik/sarnik.h"

#include <gtest/gtest.h>

#include <string>

#include "interpreters/common/testing/written_files.h"

namespace zorvic {
namespace {

using testing::Files;

std::string Worded(std::string_view row) { return testing::WordedOf(SarnikWordedLines(), row); }

testing::Written RunOver(std::initializer_list<testing::SparseValue> chart) {
  return testing::RunOver({"sarnik", InterpretSaturnUranusSigns}, chart);
}

const std::string kSaturnAries = "       САТУРН в ОВНЕ";
const std::string kUranusAries = "       Уран в Овне";

TEST(Sarnik, EachBodyTakesTheBlockOfItsSignAndTheNextStillRuns) {
  const struct {
    const char* name;
    std::initializer_list<testing::SparseValue> chart;
    Files expected;
    // clang-format off
  } cases[] = {
      {"both empty", {}, {{"statist.doc", {kSaturnAries, kUranusAries}}}},
      {"0 and 29.99", {{"L(7)", 0}, {"L(8)", 29.99}}, {{"statist.doc", {kSaturnAries, kUranusAries}}}},
      {"29.99 and 30", {{"L(7)", 29.99}, {"L(8)", 30}}, {{"statist.doc", {kSaturnAries, "       Уран в Тельце"}}}},
      {"30 and 359.9", {{"L(7)", 30}, {"L(8)", 359.9}}, {{"statist.doc", {"      САТУРН в ТЕЛЬЦЕ", "       Уран в Рыбах"}}}},
      {"Saturn at 359.9, Uranus at 360", {{"L(7)", 359.9}, {"L(8)", 360}}, {{"statist.doc", {"       САТУРН в Рыбах"}}}},
      {"Saturn at 360, Uranus in Capricorn", {{"L(7)", 360}, {"L(8)", 270}}, {{"statist.doc", {"       Уран в Козероге"}}}},
      {"Saturn in Gemini, Uranus in Cancer", {{"L(7)", 75}, {"L(8)", 100}}, {{"statist.doc", {"Уран в Раке"}}}},
      {"Saturn in Capricorn, Uranus in Leo",
       {{"L(7)", 270}, {"L(8)", 120}},
       {{"statist.doc", {"      САТУРН в КОЗЕГОГЕ", "       Уран во Льве"}}}},
      {"Saturn in Capricorn with an empty afetic value for the Rara",
       {{"L(7)", 270}, {"L(8)", 120}, {"AF(6)", 11}, {"AF(7)", 21}, {"KA(7)", 6}},
       {{"statist.doc", {"      САТУРН в КОЗЕГОГЕ", "       Уран во Льве"}}, {"10.doc", {Worded("Saturn Capricorn 1")}}}},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const testing::Written written = RunOver(c.chart);
    EXPECT_EQ(written.status, kInterpreterDone);
    EXPECT_EQ(written.files, c.expected);
  }
}

TEST(Sarnik, UranusInScorpioAlwaysWritesItsAdvice) {
  const Files expected = {{"statist.doc", {kSaturnAries, "       Уран в Скорпионе"}},
                          {"6.doc", {Worded("Uranus Scorpio 1")}}};
  EXPECT_EQ(RunOver({{"L(8)", 220}}).files, expected);
  EXPECT_EQ(RunOver({{"L(8)", 220}, {"EX", 1}, {"W(8)", "POR"}, {"AF(8)", 99}}).files, expected);
}

TEST(Sarnik, UranusInGeminiWritesTheLabelThenItsListInOneRun) {
  const auto run = [](double cosmic_saturn) {
    return RunOver({{"L(8)", 70}, {"HP(7)", 14}, {"KA(3)", -1}, {"KA(7)", -1}, {"HP(3)", 10}, {"KO(7)", cosmic_saturn}})
        .files;
  };
  const std::string label = "Склонность к болезням:";
  EXPECT_EQ(
      run(0),
      (Files{{"statist.doc", {kSaturnAries, "       Уран в Близнецах"}},
             {"6.doc", {label, Worded("Uranus Gemini 2"), Worded("Uranus Gemini 3"), Worded("Uranus Gemini 5")}}}));
  EXPECT_EQ(run(-1), (Files{{"statist.doc", {kSaturnAries, "       Уран в Близнецах"}},
                            {"6.doc",
                             {label, Worded("Uranus Gemini 2"), Worded("Uranus Gemini 3"), Worded("Uranus Gemini 4"),
                              Worded("Uranus Gemini 5")}}}));
}

TEST(Sarnik, UranusInCancerRow17FollowsRow16InAnotherChapter) {
  EXPECT_EQ(RunOver({{"L(8)", 100}, {"HP(8)", 4}, {"HP(2)", 4}, {"AF(2)", 66}}).files,
            (Files{{"statist.doc", {kSaturnAries, "Уран в Раке"}}, {"7.doc", {Worded("Uranus Cancer 16")}}}));
  EXPECT_EQ(
      RunOver({{"L(8)", 100}, {"HP(8)", 4}, {"HP(2)", 4}, {"AF(2)", 66}, {"AF(8)", 36}, {"AF(7)", 56}, {"HP(3)", 5}})
          .files,
      (Files{{"statist.doc", {kSaturnAries, "Уран в Раке"}},
             {"7.doc", {Worded("Uranus Cancer 16")}},
             {"3.doc", {Worded("Uranus Cancer 17")}}}));
}

TEST(Sarnik, SaturnInPiscesWithEveryTestTrueWritesNineLines) {
  const auto run = [](double mercury) {
    return RunOver({{"L(7)", 345},
                    {"AF(6)", 61},
                    {"AF(9)", 61},
                    {"KO(9)", 31},
                    {"KA(8)", 5},
                    {"AF(7)", 76},
                    {"AF(11)", 16},
                    {"AF(8)", 71},
                    {"KO(8)", 16},
                    {"AF(2)", 41},
                    {"HH(9)", 6},
                    {"HP(9)", 9},
                    {"HP(6)", 10},
                    {"HP(7)", 10},
                    {"KA(7)", -1},
                    {"W(10)", "POR"},
                    {"W(2)", "POR"},
                    {"AF(3)", mercury},
                    {"W(6)", "POR"}})
        .files;
  };
  // clang-format off
  Files expected = {
      {"statist.doc", {"       САТУРН в Рыбах", kUranusAries}},
      {"12.doc",
       {Worded("Saturn Pisces 1"), Worded("Saturn Pisces 2"), Worded("Saturn Pisces 3"), Worded("Saturn Pisces 4")}},
      {"4.doc", {Worded("Saturn Pisces 5")}},
      {"6.doc", {Worded("Saturn Pisces 6"), Worded("Saturn Pisces 7")}},
      {"8.doc", {Worded("Saturn Pisces 8")}},
      {"9.doc", {Worded("Saturn Pisces 9")}}};
  // clang-format on
  EXPECT_EQ(run(42), expected);
  // Mercury's afetic value equal to the Rara's fails row 9.
  expected.erase("9.doc");
  EXPECT_EQ(run(41), expected);
}

}  // namespace
}  // namespace zorvic

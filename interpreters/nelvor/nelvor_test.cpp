#include "interpreters/nelvor/nelvor.h"

#include <gtest/gtest.h>

#include <string>

#include "interpreters/common/testing/written_files.h"

namespace zorvic {
namespace {

using testing::Files;

std::string Worded(std::string_view row) { return testing::WordedOf(NelvorWordedLines(), row); }

testing::Written RunOver(std::initializer_list<testing::SparseValue> chart) {
  return testing::RunOver({"nelvor", InterpretNeptunePlutoChironSigns}, chart);
}

const std::string kNeptuneAries = "          НЕПТУН в ОВНЕ";
const std::string kPlutoAries = "           Плутон в Овне";
const std::string kChironAries = "        ХИРОН В ОВНЕ";

TEST(Nelvor, EachBodyTakesTheBlockOfItsSignAndTheNextStillRuns) {
  const struct {
    const char* name;
    std::initializer_list<testing::SparseValue> chart;
    Files expected;
    // clang-format off
  } cases[] = {
      {"all empty", {}, {{"statist.doc", {kNeptuneAries, kPlutoAries, kChironAries}}}},
      {"0, 29.99 and 30",
       {{"L(9)", 0}, {"L(10)", 29.99}, {"L(11)", 30}},
       {{"statist.doc", {kNeptuneAries, kPlutoAries, "        ХИРОН В ТЕЛЬЦЕ"}}}},
      {"30, 359.9 and 359.9",
       {{"L(9)", 30}, {"L(10)", 359.9}, {"L(11)", 359.9}},
       {{"statist.doc", {"          НЕПТУН в ТЕЛЬЦЕ", "        Плутон в РЫБАХ", "ХИPОH в PЫБАХ"}}}},
      {"Neptune at 360, Chiron in Aquarius",
       {{"L(9)", 360}, {"L(10)", 30}, {"L(11)", 300}},
       {{"statist.doc", {"             Плутон в Тельце", "      ХИРОН В ВОДОЛЕЕ"}}}},
      {"Pluto at 360, Chiron in Gemini",
       {{"L(9)", 359.9}, {"L(10)", 360}, {"L(11)", 60}},
       {{"statist.doc", {"        НЕПТУН в РЫБАХ"}}}},
      {"Neptune in Leo, Pluto in Sagittarius, Chiron in Libra",
       {{"L(9)", 120}, {"L(10)", 240}, {"L(11)", 200}},
       {{"statist.doc", {"         НЕПТУН во ЛЬВЕ ", "        Плутон в СТРЕЛЬЦЕ"}}}},
      {"Chiron below 0 still gets the rules for every sign",
       {{"L(11)", -1}, {"AF(11)", 26}},
       {{"statist.doc", {kNeptuneAries, kPlutoAries}}, {"1.doc", {Worded("Chiron every sign 1")}}}},
      {"Chiron at 360 still gets the rules for every sign",
       {{"L(11)", 360}, {"AF(11)", 26}},
       {{"statist.doc", {kNeptuneAries, kPlutoAries}}, {"1.doc", {Worded("Chiron every sign 1")}}}},
      {"Neptune in Scorpio writes to chapter 18",
       {{"L(9)", 220}, {"W(9)", "POR"}, {"AF(5)", 71}, {"KA(4)", -1}},
       {{"statist.doc", {"        НЕПТУН в СКОРПИОНЕ", kPlutoAries, kChironAries}},
        {"18.doc", {Worded("Neptune Scorpio 2")}}}},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const testing::Written written = RunOver(c.chart);
    EXPECT_EQ(written.status, kInterpreterDone);
    EXPECT_EQ(written.files, c.expected);
  }
}

TEST(Nelvor, TheOccultPassageComesWholeOverTwoLinesOfChapter8) {
  const std::string first = Worded("Chiron every sign 3");
  const std::string second = Worded("Chiron every sign 4");
  EXPECT_TRUE(first.ends_with(",")) << first;  // broken between two words
  EXPECT_EQ(
      RunOver({{"L(11)", 100}, {"FIRE", 1}, {"KA(9)", 1}, {"KO(11)", 10}, {"AF(8)", 56}, {"KO(8)", 26}, {"AF(9)", 51}})
          .files,
      (Files{{"statist.doc", {kNeptuneAries, kPlutoAries}}, {"8.doc", {first, second}}}));
}

TEST(Nelvor, ChironInAquariusWithAKindlyMarkAlwaysWritesRow4) {
  EXPECT_EQ(RunOver({{"L(11)", 310}, {"W(11)", "DOB"}}).files,
            (Files{{"statist.doc", {kNeptuneAries, kPlutoAries, "      ХИРОН В ВОДОЛЕЕ"}},
                   {"11.doc", {Worded("Chiron Aquarius 4")}}}));
}

TEST(Nelvor, ChironInPiscesRows6To8AreNested) {
  const std::string pisces = "ХИPОH в PЫБАХ";
  // Rows 5, 6, 9 and 10 hold; 7 needs more, 8 needs 7.
  const auto files = [&](std::vector<std::string> chapter9) {
    return Files{{"statist.doc", {kNeptuneAries, kPlutoAries, pisces}},
                 {"7.doc", {Worded("Chiron Pisces 5")}},
                 {"9.doc", chapter9},
                 {"5.doc", {Worded("Chiron Pisces 9")}},
                 {"10.doc", {Worded("Chiron Pisces 10")}}};
  };
  const std::string six = Worded("Chiron Pisces 6"), seven = Worded("Chiron Pisces 7"),
                    eight = Worded("Chiron Pisces 8");
  EXPECT_EQ(RunOver({{"L(11)", 350}, {"W(11)", "DOB"}, {"HH(9)", 9}, {"AF(8)", 56}, {"AF(9)", 66}}).files,
            files({six}));
  EXPECT_EQ(RunOver({{"L(11)", 350},
                     {"W(11)", "DOB"},
                     {"HH(9)", 9},
                     {"AF(8)", 56},
                     {"AF(9)", 66},
                     {"KA(9)", 4},
                     {"AF(11)", 21},
                     {"AF(2)", 91},
                     {"W(7)", "DOB"}})
                .files,
            files({six, seven}));
  EXPECT_EQ(RunOver({{"L(11)", 350},
                     {"W(11)", "DOB"},
                     {"HH(9)", 9},
                     {"AF(8)", 56},
                     {"AF(9)", 76},
                     {"KA(9)", 4},
                     {"AF(11)", 21},
                     {"AF(2)", 91},
                     {"W(7)", "DOB"}})
                .files,
            files({six, seven, eight}));
  // AF(9) 76 without row 7's own terms: row 8 stays silent.
  EXPECT_EQ(RunOver({{"L(11)", 350}, {"W(11)", "DOB"}, {"HH(9)", 9}, {"AF(8)", 56}, {"AF(9)", 76}}).files,
            files({six}));
}

TEST(Nelvor, AnExpressHoroscopeSilencesEverySignRows9To11AndPiscesRows5To13) {
  const Files headings = {{"statist.doc", {kNeptuneAries, kPlutoAries, "ХИPОH в PЫБАХ"}}};
  const auto every_sign = [](int express) {
    return RunOver({{"EX", express}, {"L(11)", 350}, {"HP(11)", 9}, {"KA(6)", 1}, {"KA(3)", 6}, {"W(1)", "DOB"}}).files;
  };
  Files expected = headings;
  expected["1.doc"] = {Worded("Chiron every sign 9")};
  expected["11.doc"] = {Worded("Chiron every sign 10"), Worded("Chiron every sign 11")};
  EXPECT_EQ(every_sign(0), expected);
  EXPECT_EQ(every_sign(1), headings);

  const auto afflicted = [](int express) {
    return RunOver({{"EX", express}, {"L(11)", 350}, {"W(11)", "POR"}, {"KO(1)", -1}, {"W(7)", "POR"}, {"W(1)", "POR"}})
        .files;
  };
  expected = headings;
  expected["7.doc"] = {Worded("Chiron Pisces 11")};
  expected["8.doc"] = {Worded("Chiron Pisces 12")};
  expected["9.doc"] = {Worded("Chiron Pisces 13")};
  EXPECT_EQ(afflicted(0), expected);
  EXPECT_EQ(afflicted(1), headings);
  EXPECT_EQ(RunOver({{"EX", 1}, {"L(11)", 350}, {"W(11)", "DOB"}, {"HH(9)", 9}, {"AF(8)", 56}, {"AF(9)", 66}}).files,
            headings);
}

TEST(Nelvor, NeptuneInLibraWithEveryTestTrueWritesFourChapters) {
  EXPECT_EQ(RunOver({{"L(9)", 190},
                     {"L(11)", 100},
                     {"AF(15)", 21},
                     {"AF(10)", 56},
                     {"KA(15)", 1},
                     {"KO(3)", 1},
                     {"KO(10)", 10},
                     {"HH(10)", 6},
                     {"AF(8)", 66},
                     {"AF(9)", 56},
                     {"HP(9)", 14},
                     {"AF(12)", 10},
                     {"HP(2)", 10},
                     {"AF(4)", 100},
                     {"W(4)", "DOB"},
                     {"W(9)", "DOB"},
                     {"KO(9)", 26},
                     {"KO(8)", 1},
                     {"W(6)", "POR"}})
                .files,
            (Files{{"statist.doc", {"          НЕПТУН в ВЕСАХ", kPlutoAries}},
                   {"8.doc", {Worded("Neptune Libra 1")}},
                   {"11.doc", {Worded("Neptune Libra 2")}},
                   {"5.doc", {"Развитие новых форм искусства."}},
                   {"9.doc", {Worded("Neptune Libra 4")}}}));
}

}  // namespace
}  // namespace zorvic

#include "interpreters/dorsel/dorsel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interpreters/common/testing/written_files.h"

namespace zorvic {
namespace {

using testing::Files;
using testing::Spread;

constexpr int kPresentYear = 2026;

std::string Worded(std::string_view row) { return testing::WordedOf(DorselWordedLines(), row); }

Files RunOver(const std::vector<testing::SparseValue>& chart) {
  const testing::Written written = testing::RunOver(
      {"dorsel", [](const InterpreterState& state,
                    InterpreterReport& report) { return InterpretConjunctions(state, report, kPresentYear); }},
      chart);
  EXPECT_EQ(written.status, kInterpreterDone);
  return written.files;
}

// In the spread chart Mars stands at 85, Saturn at 127, Lilith at 295.
TEST(Dorsel, EachBlockPassesOverItsPairsByItsOwnOrbs) {
  const std::string mars_jupiter = "          МАРС В СОЕДИНЕНИИ С ЮПИТЕРОМ";
  const struct {
    const char* name;
    std::vector<testing::SparseValue> chart;
    Files expected;
    // clang-format off
  } cases[] = {
      {"Mars and Jupiter 7 apart, row 2 holding",
       Spread({{"L(6)", 92}, {"AF(5)", 71}, {"KO(6)", 9}, {"KO(5)", 9}, {"AF(6)", 66}, {"FIRE", 3}}),
       {{"statist.doc", {mars_jupiter}}, {"10.doc", {Worded("Mars 2")}}}},
      {"Mars and Jupiter 7.01 apart",
       Spread({{"L(6)", 92.01}, {"AF(5)", 71}, {"KO(6)", 9}, {"KO(5)", 9}, {"AF(6)", 66}, {"FIRE", 3}}),
       {}},
      {"Mars and Proserpina 1.5 apart", Spread({{"L(16)", 86.5}}), {}},
      {"Saturn and Proserpina 1.5 apart", Spread({{"L(16)", 128.5}}),
       {{"statist.doc", {"      CАТУРН В СОЕДИНЕНИИ С ПРОЗЕРПИНОЙ"}}}},
      {"Mars and Uranus 5 apart with the exclusion's values",
       Spread({{"L(8)", 90}, {"KA(8)", -7}, {"AF(5)", 50}, {"KA(5)", 6}}), {}},
      {"Mars and Uranus 5 apart with ABS(KA(8)) 6",
       Spread({{"L(8)", 90}, {"KA(8)", -6}, {"AF(5)", 50}, {"KA(5)", 6}}),
       {{"statist.doc", {"      МАРС В СОЕДИНЕНИИ С УРАНОМ"}}}},
      {"Saturn at 358 and Uranus at 3 are 5 apart", Spread({{"L(7)", 358}, {"L(8)", 3}}),
       {{"statist.doc", {"      СОЕДИНЕНИЕ САТУРНА С УРАНОМ"}}}},
      {"Saturn at 358 and Uranus at 3.01", Spread({{"L(7)", 358}, {"L(8)", 3.01}}), {}},
      {"Rahu, Ketu and Lilith together: no row for Rahu with Ketu, the blocks in order",
       Spread({{"L(12)", 250}, {"L(13)", 251}, {"L(15)", 252}}),
       {{"statist.doc", {"      РАХУ в СОЕДИНЕНИИ С ЛИЛЛИТ", "      KETУ в СОЕДИНЕНИИ С ЛИЛЛИТ"}}}},
      {"Lilith and Druj: no row", Spread({{"L(17)", 295.5}}), {}},
      {"a longitude off the circle", Spread({{"L(5)", 360}, {"L(6)", 0}}), {}},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RunOver(c.chart), c.expected);
  }
}

TEST(Dorsel, AnExpressHoroscopeSilencesOnlyTheExpressRows) {
  // Lilith and Proserpina exactly 1 apart, the orb: rows 2 and 3 test EX = 0 alone.
  const std::string heading = "      ЛИЛЛИТ в СОЕДИНЕНИИ С ПРОЗЕРПИНОЙ";
  EXPECT_EQ(RunOver(Spread({{"L(16)", 296}, {"EX", 0}})),
            (Files{{"statist.doc", {heading}}, {"12.doc", {Worded("Lilith 2"), Worded("Lilith 3")}}}));
  EXPECT_EQ(RunOver(Spread({{"L(16)", 296}, {"EX", 1}})), (Files{{"statist.doc", {heading}}}));
}

TEST(Dorsel, MarsWithSaturnAdvisesOnAChildsUpbringingByThePresentAge) {
  const std::string heading = "      МАРС В СОЕДИНЕНИИ С САТУРНОМ";
  const std::string own_decisions = Worded("Mars 4");
  const std::string team_sports = Worded("Mars 5");
  const struct {
    const char* name;
    std::vector<testing::SparseValue> chart;
    std::vector<std::string> chapter1;
    // clang-format off
  } cases[] = {
      {"two years old, express: both", Spread({{"L(7)", 90}, {"YEAR", kPresentYear - 2}, {"EX", 1}}),
       {own_decisions, team_sports}},
      {"born this year: both", Spread({{"L(7)", 90}, {"YEAR", kPresentYear}}), {own_decisions, team_sports}},
      {"four: the second", Spread({{"L(7)", 90}, {"YEAR", kPresentYear - 4}}), {team_sports}},
      {"ten: the second", Spread({{"L(7)", 90}, {"YEAR", kPresentYear - 10}}), {team_sports}},
      {"fifteen: none", Spread({{"L(7)", 90}, {"YEAR", kPresentYear - 15}}), {}},
      {"thirty: none", Spread({{"L(7)", 90}, {"YEAR", kPresentYear - 30}}), {}},
      {"a birth year to come: none", Spread({{"L(7)", 90}, {"YEAR", kPresentYear + 1}}), {}},
      {"no birth year: none", Spread({{"L(7)", 90}}), {}},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Files expected{{"statist.doc", {heading}}};
    if (!c.chapter1.empty()) expected["1.doc"] = c.chapter1;
    EXPECT_EQ(RunOver(c.chart), expected);
  }
  // The advice comes right after the heading, before the block's own
  // sentences to chapter 1.
  EXPECT_EQ(RunOver(Spread({{"L(7)", 90},
                            {"YEAR", kPresentYear - 2},
                            {"EX", 0},
                            {"AF(5)", 51},
                            {"HP(7)", 10},
                            {"AF(7)", 71},
                            {"HP(5)", 8}})),
            (Files{{"statist.doc", {heading}}, {"1.doc", {own_decisions, team_sports, Worded("Mars 7")}}}));
}

}  // namespace
}  // namespace zorvic

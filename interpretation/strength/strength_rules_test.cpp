#include "interpretation/strength/strength_rules.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "interpretation/common/rule_call.h"
#include "interpretation/strength/strength_fixture.h"
#include "interpretation/strength/strength_texts.h"

namespace zorvic {
namespace {

using testing::StrengthFixture;
namespace texts = strength_texts;
using strength::FirstBlockRules;
using strength::SecondBlockRules;

std::vector<std::string> WrittenTexts() {
  std::vector<std::string> written = {std::string(texts::kAlcocodenLabel), std::string(texts::kKindWords),
                                      std::string(texts::kAfflictedWords), std::string(texts::kRoyalStatus)};
  for (auto table : {FirstBlockRules(), SecondBlockRules()})
    for (const RuleRow& row : table) written.emplace_back(row.text);
  return written;
}

// The list holds each text the program must write byte for byte, a whole
// sentence or the opening of a longer one. Two are never written: the
// Anareta's line (its gate never holds) and a sentence no writer receives.
TEST(StrengthTextsTest, EveryListedTextStandsAtTheStartOfAWrittenText) {
  std::ifstream list(std::string(STRENGTH_TESTDATA) + "/quoted_texts.txt");
  ASSERT_TRUE(list.good());
  const std::set<std::string> not_written = {"Анарета ", "Все доброе в Вашей жизни может быть погублено"};
  const std::vector<std::string> written = WrittenTexts();
  int listed = 0;
  for (std::string text; std::getline(list, text);) {
    ++listed;
    if (not_written.contains(text)) continue;
    bool found = false;
    for (const std::string& w : written) found = found || w.starts_with(text);
    EXPECT_TRUE(found) << "missing or altered: \"" << text << "\"";
  }
  EXPECT_EQ(listed, 36);
}

TEST(StrengthTextsTest, NoTwoSentencesAreAlike) {
  std::set<std::string_view> seen;
  for (auto table : {FirstBlockRules(), SecondBlockRules()})
    for (const RuleRow& row : table) EXPECT_TRUE(seen.insert(row.text).second) << row.text;
}

// The rules of a block that fire on the prepared chart.
std::vector<int> Fired(StrengthFixture& f, std::span<const RuleRow> rows) {
  std::vector<int> fired;
  for (RuleNumber n : RunRules(rows, f.state, f.chapters)) fired.push_back(n.number);
  return fired;
}

TEST(FirstBlockTest, VenusInHouseFourAndItsFollowers) {
  struct Case {
    const char* name;
    double venus, cusp4, cusp5;
    bool jupiter_afflicted;
    std::vector<int> fired;
  };
  // clang-format off
  const Case cases[] = {
      {"Venus 190.5 in house 4", 190.5, 185, 195, false, {1}},
      {"cusp 5 at 190", 190.5, 185, 190, true, {}},
      {"Jupiter afflicted", 190.5, 185, 195, true, {1, 2}},
      {"Venus at 191", 191, 185, 195, true, {}},
      // Mend: house 4 across 0 Aries holds Venus at 190.5.
      {"house 4 across 0 Aries", 190.5, 350, 195, true, {1, 2}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StrengthFixture f;
    f.EqualCusps(100);
    f.state.HouseCusp[4] = c.cusp4;
    f.state.HouseCusp[5] = c.cusp5;
    f.Place({{kVenus, c.venus}});
    if (c.jupiter_afflicted) f.Mark({{kJupiter, "POR"}});
    EXPECT_EQ(Fired(f, FirstBlockRules()), c.fired);
  }
}

TEST(FirstBlockTest, BoundariesOfTheKarmicTotalAndTheAmong12Copies) {
  struct Case {
    const char* name;
    std::function<void(ChartState&)> set;
    std::vector<int> fired;
  };
  auto zones = [](ChartState& s) { s.ZoneTally2 = Cell(3.0); };
  // clang-format off
  const Case cases[] = {
      {"total 9", [](ChartState& s) { s.KarmicTotal12 = Cell(9.0); s.AfeticStatus[kMars] = Cell(81.0); s.KarmicStatus[kPluto] = Cell(6.0); }, {}},
      {"total 9.5", [](ChartState& s) { s.KarmicTotal12 = Cell(9.5); s.AfeticStatus[kMars] = Cell(81.0); s.KarmicStatus[kPluto] = Cell(6.0); }, {7}},
      {"Mars exactly 80", [](ChartState& s) { s.KarmicTotal12 = Cell(9.5); s.AfeticStatus[kMars] = Cell(80.0); s.KarmicStatus[kPluto] = Cell(6.0); }, {}},
      {"total 0", [&](ChartState& s) { zones(s); s.KarmicStatus[kLilith] = Cell(1.0); s.AnaretaBody = Cell(3.0); s.KarmicStatus[3] = Cell(-1.0); s.KarmicTotal12 = Cell(0.0); }, {}},
      {"total below 0", [&](ChartState& s) { zones(s); s.KarmicStatus[kLilith] = Cell(1.0); s.AnaretaBody = Cell(3.0); s.KarmicStatus[3] = Cell(-1.0); s.KarmicTotal12 = Cell(-0.5); }, {9}},
      {"zones below 3", [](ChartState& s) { s.ZoneTally1 = Cell(2.0); s.KarmicStatus[kLilith] = Cell(1.0); s.AnaretaBody = Cell(3.0); s.KarmicStatus[3] = Cell(-1.0); s.KarmicTotal12 = Cell(-0.5); }, {}},
      {"dominant is the Anareta", [](ChartState& s) { s.DominantAmong12 = Cell(5.0); s.AnaretaAmong12 = Cell(5.0); }, {4}},
      // Mend: two bodies from 13 on are no body, not the same one.
      {"both from 13 on", [](ChartState& s) { s.DominantAmong12 = Cell(0.0); s.AnaretaAmong12 = Cell(0.0); }, {}},
      {"afflicted dominant above the Alcocoden", [](ChartState& s) {
         s.AnaretaAmong12 = Cell(7.0); s.DominantAmong12 = Cell(5.0); s.AlcocodenAmong12 = Cell(2.0);
         s.KindnessMark[5] = "POR"; s.AfeticStatus[5] = Cell(10.0); s.AfeticStatus[2] = Cell(9.0); }, {5}},
      {"the Anareta not a benefic", [](ChartState& s) {
         s.AnaretaAmong12 = Cell(8.0); s.DominantAmong12 = Cell(5.0); s.AlcocodenAmong12 = Cell(2.0);
         s.KindnessMark[5] = "POR"; s.AfeticStatus[5] = Cell(10.0); s.AfeticStatus[2] = Cell(9.0); }, {}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StrengthFixture f;
    f.EqualCusps(100);
    c.set(f.state);
    EXPECT_EQ(Fired(f, FirstBlockRules()), c.fired);
  }
}

using Setter = std::function<void(ChartState&)>;
void Set(BoundedArray<Cell, 0, 20>& a, std::initializer_list<std::pair<int, double>> values) {
  for (auto [b, v] : values) a[b] = Cell(v);
}
void SetA(ChartState& s, std::initializer_list<std::pair<int, double>> values) {
  for (auto [b, v] : values) s.AfeticStatus[b] = Cell(v);
}
void SetK(ChartState& s, std::initializer_list<std::pair<int, double>> values) {
  for (auto [b, v] : values) s.KarmicStatus[b] = Cell(v);
}
void Marks(ChartState& s, std::initializer_list<std::pair<int, const char*>> marks) {
  for (auto [b, m] : marks) s.KindnessMark[b] = m;
}
void Counts(ChartState& s, double conj, double opp, double trine, double square, double sext, double semisext) {
  s.ConjunctionCount = Cell(conj);
  s.OppositionCount = Cell(opp);
  s.TrineCount = Cell(trine);
  s.SquareCount = Cell(square);
  s.SextileCount = Cell(sext);
  s.SemisextileCount = Cell(semisext);
}

TEST(SecondBlockTest, RulesAtTheirBoundariesNestedAndGated) {
  struct Case {
    const char* name;
    Setter set;
    std::vector<int> full, express;  // English writes nothing
  };
  const Setter rule11 = [](ChartState& s) {
    SetA(s, {{kSun, 81}, {kMars, 71}});
    Set(s.CosmicStatus, {{kMars, 5}});
    Marks(s, {{kMars, "POR"}});
    Set(s.UnfavAspectTotal, {{kPluto, 19}});
  };
  const Setter rule12 = [](ChartState& s) {
    Set(s.UnfavAspectTotal, {{kMars, 19}});
    SetA(s, {{kRara, 1}});
  };
  const Setter rule14 = [](ChartState& s) {
    Marks(s, {{kPluto, "DOB"}, {kJupiter, "DOB"}, {kVenus, "DOB"}});
    SetA(s, {{kJupiter, 81}, {kVenus, 66}});
  };
  const Setter rule18 = [](ChartState& s) {
    SetA(s, {{kMars, 66}});
    SetK(s, {{kSelena, 10}, {kMars, 7}});
    Set(s.FavAspectTotal, {{kJupiter, 10}});
    Marks(s, {{kMars, "DOB"}});
    Set(s.CosmicStatus, {{kJupiter, 21}});
  };
  const Setter rule20 = [](ChartState& s) {
    s.PagMarker[kJupiter] = Cell("PAG");
    SetA(s, {{kLilith, 1}});
    Marks(s, {{kVenus, "POR"}, {kSun, "POR"}, {kNeptune, "POR"}});
    Set(s.UnfavAspectTotal, {{kMars, 7}});
    SetK(s, {{kJupiter, -1}});
  };
  // clang-format off
  const Case cases[] = {
      {"conjunctions top every count", [](ChartState& s) { Counts(s, 3, 2, 2, 2, 2, 2); s.ChartHarmoniousTotal = Cell(10.0); s.ChartTenseTotal = Cell(5.0); }, {1}, {1}},
      {"conjunctions tie the trines", [](ChartState& s) { Counts(s, 3, 2, 3, 2, 2, 2); s.ChartHarmoniousTotal = Cell(10.0); s.ChartTenseTotal = Cell(5.0); }, {}, {}},
      {"squares top", [](ChartState& s) { Counts(s, 0, 0, 0, 4, 0, 0); SetK(s, {{kSun, -5.5}}); SetA(s, {{kJupiter, 81}}); s.ElementTallyEarth = Cell(5.0); s.ElementTallyFire = Cell(4.0); }, {3}, {3}},
      {"Sun karmic exactly -5", [](ChartState& s) { Counts(s, 0, 0, 0, 4, 0, 0); SetK(s, {{kSun, -5}}); SetA(s, {{kJupiter, 81}}); s.ElementTallyEarth = Cell(5.0); s.ElementTallyFire = Cell(4.0); }, {}, {}},
      {"oppositions top", [](ChartState& s) { Counts(s, 0, 4, 0, 0, 0, 0); Set(s.CosmicStatus, {{kJupiter, 46}}); }, {5}, {5}},
      {"tense equal to harmonious counts", [](ChartState& s) { Counts(s, 0, 2, 2, 0, 0, 0); Set(s.CosmicStatus, {{kJupiter, 46}}); }, {}, {}},
      {"sextiles top with kind Mars", [](ChartState& s) { Counts(s, 0, 0, 1, 0, 3, 0); Marks(s, {{kMars, "DOB"}}); SetA(s, {{kJupiter, 2}}); }, {2}, {2}},
      {"trines top with kind Mars", [](ChartState& s) { Counts(s, 5, 0, 3, 0, 0, 2); Marks(s, {{kMars, "DOB"}}); SetA(s, {{kNeptune, 66}}); }, {4}, {4}},
      {"rule 11", rule11, {11}, {11}},
      {"rules 11 and 12", [&](ChartState& s) { rule11(s); rule12(s); }, {11, 12}, {11, 12}},
      {"rule 12 alone never", rule12, {}, {}},
      {"rule 13", [](ChartState& s) { Set(s.CosmicStatus, {{kVenus, 41}}); SetK(s, {{kVenus, 1}}); SetA(s, {{kMars, 76}}); }, {13}, {13}},
      {"rule 14", rule14, {14}, {14}},
      {"rules 14 and 15", [&](ChartState& s) { rule14(s); s.ElementTallyEarth = Cell(5.0); s.ElementTallyFire = Cell(4.0); s.ElementTallyWater = Cell(4.0); }, {14, 15}, {14, 15}},
      {"rule 18", rule18, {18}, {18}},
      {"rules 18 and 19", [&](ChartState& s) { rule18(s); Set(s.FavAspectTotal, {{kMars, 20}}); Set(s.UnfavAspectTotal, {{kMars, 14}}); Marks(s, {{kPluto, "POR"}}); }, {18, 19}, {18, 19}},
      {"rule 18 with Jupiter PAG", [&](ChartState& s) { rule18(s); s.PagMarker[kJupiter] = Cell("PAG"); }, {}, {}},
      {"rule 18 with Mars exactly 65", [&](ChartState& s) { rule18(s); SetA(s, {{kMars, 65}}); }, {}, {}},
      {"rule 20", rule20, {20}, {}},
      {"rules 20 and 21", [&](ChartState& s) { rule20(s); Set(s.UnfavAspectTotal, {{kMars, 14}}); }, {20, 21}, {}},
      {"rule 16", [](ChartState& s) {
         Set(s.UnfavAspectTotal, {{kLilith, 10}, {kPluto, 14}, {kMars, 14}}); SetK(s, {{kLilith, 1}, {kVenus, -5}});
         SetA(s, {{kMars, 1}, {kLilith, 1}}); Set(s.CosmicStatus, {{kMars, -4}});
         Marks(s, {{kJupiter, "POR"}, {kMercury, "POR"}}); }, {16}, {}},
      {"rule 10 by the ruler in WorkLord", [](ChartState& s) {
         s.WorkLord = kSaturn; Set(s.UnfavAspectTotal, {{kSaturn, 10}});
         Marks(s, {{kSaturn, "POR"}, {kNeptune, "POR"}, {kVenus, "POR"}, {kMars, "POR"}, {kSun, "POR"}, {kMercury, "DOB"}});
         SetA(s, {{kMercury, 2}, {kSun, 1}}); SetK(s, {{kMercury, 1}}); }, {10}, {}},
      {"rule 6 needs a kind Sun", [](ChartState& s) {
         Marks(s, {{kJupiter, "POR"}}); SetA(s, {{kJupiter, 1}}); Set(s.CosmicStatus, {{kChiron, -1}}); SetK(s, {{kChiron, -4}}); }, {}, {}},
      {"rule 6", [](ChartState& s) {
         Marks(s, {{kSun, "DOB"}, {kJupiter, "POR"}}); SetA(s, {{kJupiter, 1}}); Set(s.CosmicStatus, {{kChiron, -1}}); SetK(s, {{kChiron, -4}}); }, {6}, {6}},
      {"rule 17", [](ChartState& s) { Marks(s, {{kMars, "POR"}, {kJupiter, "POR"}}); SetA(s, {{kMars, 49}, {kNeptune, 50}}); }, {17}, {17}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int run = 0; run < 3; ++run) {
      StrengthFixture f;
      if (run == 1) f.Express();
      if (run == 2) f.English();
      c.set(f.state);
      const std::vector<int> expected = run == 0 ? c.full : run == 1 ? c.express : std::vector<int>{};
      EXPECT_EQ(Fired(f, SecondBlockRules()), expected) << "run " << run;
    }
  }
}

TEST(SecondBlockTest, FirstPassWithoutMarksWritesOnlyRulesOneThreeFiveThirteen) {
  // Every test but a mark holds as far as the numbers go: the chart is
  // loaded to the bounds of rules 1..21; no mark is set.
  StrengthFixture f;
  ChartState& s = f.state;
  for (int b = 1; b <= 16; ++b) {
    s.AfeticStatus[b] = Cell(90.0);
    s.UnfavAspectTotal[b] = Cell(30.0);
    s.FavAspectTotal[b] = Cell(30.0);
  }
  Counts(s, 9, 1, 1, 1, 1, 1);
  s.ChartHarmoniousTotal = Cell(10.0);
  s.ChartTenseTotal = Cell(5.0);
  Set(s.CosmicStatus, {{kVenus, 41}, {kJupiter, 46}});
  SetK(s, {{kVenus, 1}, {kSun, -6}});
  EXPECT_EQ(Fired(f, SecondBlockRules()), (std::vector<int>{1, 13}));
}

}  // namespace
}  // namespace zorvic

#include "interpretation/common/rule_terms.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interpretation/common/recorded_chapters.h"
#include "interpretation/common/rule_call.h"

namespace zorvic {
namespace {

using namespace rule_terms;

struct TermCase {
  const char* name;
  Term term;
  bool holds;
};

class RuleTermsTest : public ::testing::Test {
 protected:
  RuleTermsTest() {
    FillConstantTables(s);
    s.AfeticStatus[1] = Cell(75.0);
    s.KarmicStatus[5] = Cell(-10.0);
    s.KarmicStatus[4] = Cell(5.0);
    s.CosmicStatus[9] = Cell(-7.0);
    s.CosmicStatus[3] = Cell(6.0);
    s.UnfavCommonAspects[10] = Cell(int16_t{8});
    s.FavAspectTotal[7] = Cell(1.0);
    s.UnfavAspectTotal[7] = Cell(1.0);
    s.SignOccupancy[6] = Cell(3.5);
    s.KindnessMark[5] = "POR";
    s.PagMarker[6] = Cell("PAG");
    s.AnaretaBody = Cell(int16_t{7});
    s.ElementTallyFire = Cell(4.5);
    s.ZoneTally1 = Cell(int16_t{2});
  }
  ChartState s;
};

TEST_F(RuleTermsTest, ComparisonsAreStrictOnRealsAndAbsTakesOnlyItsOwnSide) {
  // clang-format off
  const TermCase cases[] = {
      {"75 > 75", AfeticStatus(Sun) > 75, false},
      {"75 > 74.99", AfeticStatus(Sun) > 74.99, true},
      {"75 < 75", AfeticStatus(Sun) < 75, false},
      {"Abs(-10) > 5", Abs(KarmicStatus(Mars)) > KarmicStatus(Venus), true},
      {"-10 > 5", KarmicStatus(Mars) > KarmicStatus(Venus), false},
      {"6 > Abs(-7)", CosmicStatus(Mercury) > Abs(CosmicStatus(Neptune)), false},
      {"6 > -7", CosmicStatus(Mercury) > CosmicStatus(Neptune), true},
      {"negative constant", KarmicStatus(Mars) < -9, true},
      {"8 >= 8", UnfavCommonAspects(Pluto) >= 8, true},
      {"8 > 8", UnfavCommonAspects(Pluto) > 8, false},
      {"1 + 1 < 2", FavAspectTotal(Saturn) + UnfavAspectTotal(Saturn) < 2, false},
      {"1 + 1 < 2.5", FavAspectTotal(Saturn) + UnfavAspectTotal(Saturn) < 2.5, true},
      {"3.5 > 3.5", SignOccupancy(Virgo) > 3.5, false},
      {"4.5 > 4", ElementTallyFire > 4, true},
      {"unset tally counts as 0", ZoneTally2 < ZoneTally1, true},
      {"anareta", AnaretaBody == Saturn, true},
      {"alcocoden unset", AlcocodenBody == Rara, false},
  };
  // clang-format on
  for (const TermCase& c : cases) EXPECT_EQ(TermHolds(c.term, s), c.holds) << c.name;
}

TEST_F(RuleTermsTest, MarksCompareByExactTextAndAnUnsetMarkIsNone) {
  s.KindnessMark[3] = "POR ";
  // clang-format off
  const TermCase cases[] = {
      {"POR", KindnessMark(Mars) == "POR", true},
      {"not DOB", KindnessMark(Mars) == "DOB", false},
      {"unset is not DOB", KindnessMark(Sun) == "DOB", false},
      {"unset is not POR", KindnessMark(Sun) == "POR", false},
      {"a trailing blank differs", KindnessMark(Mercury) == "POR", false},
      {"PAG", PagMarker(Jupiter) != "PAG", false},
      {"unset is not PAG", PagMarker(Sun) != "PAG", true},
  };
  // clang-format on
  for (const TermCase& c : cases) EXPECT_EQ(TermHolds(c.term, s), c.holds) << c.name;
}

TEST_F(RuleTermsTest, ComputedBodiesSignsAndHouses) {
  // Cusp 5's ruler by SignRuler; a cusp at 360 is Aries, like 0.
  s.AfeticStatus[10] = Cell(80.0);
  s.HouseCusp[5] = 215;
  EXPECT_EQ(BodyOf(Cusp5Ruler, s), 10);
  EXPECT_TRUE(TermHolds(AfeticStatus(Cusp5Ruler) > 75, s));
  s.HouseCusp[5] = 360;
  EXPECT_EQ(BodyOf(Cusp5Ruler, s), 5);
  // A body outside the score arrays reads as never set: 0.
  EXPECT_TRUE(TermHolds(AfeticStatus(BodyRef{120}) > -1, s));
  EXPECT_FALSE(TermHolds(KarmicStatus(BodyRef{40}) > 0, s));
  EXPECT_FALSE(TermHolds(KarmicStatus(BodyRef{40}) < 0, s));

  s.BodyLongitude[4] = Cell(180.0);
  EXPECT_TRUE(TermHolds(SignNumber(Venus) == Libra, s));
  s.BodyLongitude[4] = Cell(179.99);
  EXPECT_FALSE(TermHolds(SignNumber(Venus) == Libra, s));

  // House 7 from 350 across 0 Aries to 20: its start cusp belongs to it.
  s.HouseCusp[7] = 350;
  s.HouseCusp[8] = 20;
  for (const auto& [mars, in] :
       std::vector<std::pair<double, bool>>{{5, true}, {350, true}, {20, false}, {340, false}}) {
    s.BodyLongitude[5] = Cell(mars);
    EXPECT_EQ(TermHolds(InHouse(Mars, 7), s), in) << mars;
  }
}

TEST_F(RuleTermsTest, TheAnaretaNamesTheBodyWhoseValueIsRead) {
  s.UnfavAspectTotal[kSaturn] = Cell(9.5);
  s.UnfavAspectTotal[kPluto] = Cell(3.0);
  s.AnaretaBody = Cell(int16_t{kSaturn});
  EXPECT_TRUE(TermHolds(UnfavAspectTotal(Anareta) > 9, s));
  s.AnaretaBody = Cell(int16_t{kPluto});
  EXPECT_FALSE(TermHolds(UnfavAspectTotal(Anareta) > 9, s));
  // Unset, or naming no body of the tables: the value reads as never set.
  for (const Cell anareta : {Cell(), Cell(int16_t{-3}), Cell(1e9)}) {
    s.AnaretaBody = anareta;
    EXPECT_TRUE(TermHolds(UnfavAspectTotal(Anareta) == 0, s));
  }
  EXPECT_EQ(TermText(UnfavAspectTotal(Anareta) > 9), "UnfavAspectTotal(AnaretaBody) > 9");
}

TEST_F(RuleTermsTest, MajorAspectCountsAndTheChartTotalsAreQuantities) {
  s.AspectCountMa[kNeptune] = Cell(0.5);
  s.ChartHarmoniousTotal = Cell(20.0);
  s.ChartTenseTotal = Cell(19.5);
  EXPECT_TRUE(TermHolds(AspectCountMa(Neptune) < 1, s));
  EXPECT_TRUE(TermHolds(ChartHarmoniousTotal > ChartTenseTotal, s));
  s.ChartTenseTotal = Cell(20.0);
  EXPECT_FALSE(TermHolds(ChartHarmoniousTotal > ChartTenseTotal, s));
  EXPECT_EQ(TermText(AspectCountMa(Neptune) < 1), "AspectCountMa(Neptune) < 1");
}

TEST(RuleTermsSumTest, CommonAspectSumsAddTheRealTalliesOfBodiesOneToSixteen) {
  ChartState s;
  s.FavCommonAspects[1] = Cell(5.3);
  s.FavCommonAspects[16] = Cell(5.3);
  s.FavCommonAspects[17] = Cell(100.0);  // beyond Proserpina: not a body of the sum
  s.UnfavCommonAspects[2] = Cell(5.3);
  s.UnfavCommonAspects[15] = Cell(5.6);
  EXPECT_NEAR(QuantityValue(FavCommonSum, s), 10.6, 1e-9);
  EXPECT_NEAR(QuantityValue(UnfavCommonSum, s), 10.9, 1e-9);
  EXPECT_TRUE(TermHolds(UnfavCommonSum > FavCommonSum, s));
  s.UnfavCommonAspects[15] = Cell(5.3);
  EXPECT_FALSE(TermHolds(UnfavCommonSum > FavCommonSum, s));
  EXPECT_EQ(TermText(UnfavCommonSum > FavCommonSum), "UnfavCommonSum > FavCommonSum");
  s.AfeticStatus[7] = Cell(-80.0);
  s.AfeticStatus[6] = Cell(70.0);
  EXPECT_TRUE(TermHolds(Abs(AfeticStatus(Saturn)) > AfeticStatus(Jupiter), s));
}

TEST(RuleTermsTextTest, TermsPrintAsATableStatesThem) {
  // clang-format off
  const Term terms[] = {
      Abs(KarmicStatus(Mars)) > KarmicStatus(Venus),
      CosmicStatus(Mercury) > Abs(CosmicStatus(Neptune)),
      KindnessMark(Mars) == "POR",
      PagMarker(Jupiter) != "PAG",
      FavAspectTotal(Saturn) + UnfavAspectTotal(Saturn) < 2,
      UnfavCommonAspects(Cusp5Ruler) >= 8,
      SignOccupancy(Virgo) > 3.5,
      KarmicStatus(Rara) < -3,
      SignNumber(Venus) == Libra,
      AnaretaBody == Saturn,
      ZoneTally1 > ZoneTally3,
      InHouse(Mars, 7),
  };
  // clang-format on
  EXPECT_EQ(TermsText(terms),
            "Abs(KarmicStatus(Mars)) > KarmicStatus(Venus) and CosmicStatus(Mercury) > Abs(CosmicStatus(Neptune)) and "
            "KindnessMark(Mars) = \"POR\" and PagMarker(Jupiter) <> \"PAG\" and "
            "FavAspectTotal(Saturn) + UnfavAspectTotal(Saturn) < 2 and UnfavCommonAspects(Cusp5Ruler) >= 8 and "
            "SignOccupancy(Virgo) > 3.5 and KarmicStatus(Rara) < -3 and SignNumber(Venus) = Libra and "
            "AnaretaBody = Saturn and ZoneTally1 > ZoneTally3 and HouseHolds(HouseCusp, 7, BodyLongitude(Mars))");
}

void KeepTen(ChartState& s) { s.WorkRuler2 = 10; }

TEST(RuleCallTermsTest, ARowWritesWhenItsTermsHoldAndAStepRowRunsWhereItsGateAdmits) {
  using namespace rule_notation;
  static constexpr Term kMarsStrong[] = {AfeticStatus(Mars) > 75};
  // clang-format off
  static constexpr RuleRow rows[] = {
      {1, Always, NoTest, Doc1, "один", kMarsStrong},
      {2, Full, NoTest, Statist, "", {}, KeepTen},
      {3, After(1), NoTest, Doc1, "три"},
  };
  // clang-format on
  static_assert(RulesInOrder(rows));
  ChartState s;
  s.AfeticStatus[5] = Cell(76.0);
  RecordedChapters chapters;
  EXPECT_EQ(RunRules(rows, s, chapters), (std::vector<RuleNumber>{1, 3}));
  EXPECT_EQ(chapters.lines.size(), 2u);
  EXPECT_EQ(s.WorkRuler2, 10);

  ChartState express;
  express.ExpressMode = Cell(int16_t{1});
  express.AfeticStatus[5] = Cell(75.0);
  RecordedChapters none;
  EXPECT_TRUE(RunRules(rows, express, none).empty());
  EXPECT_TRUE(none.lines.empty());
  EXPECT_EQ(express.WorkRuler2, 0);
}

}  // namespace
}  // namespace zorvic

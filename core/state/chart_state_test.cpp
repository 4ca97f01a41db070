#include "core/state/chart_state.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <new>

namespace zorvic {
namespace {

template <typename Array, typename Pred>
bool Every(const Array& a, Pred pred) {
  for (int i = Array::kLow; i <= Array::kHigh; ++i)
    if (!pred(a[i])) return false;
  return true;
}

const auto kNothing = [](const Cell& c) { return c.IsNothing(); };
const auto kZero = [](auto v) { return v == 0; };
const auto kEmpty = [](const std::string& t) { return t.empty(); };

// A state built over memory full of junk, the way a member left without its
// starting value would show.
class FreshStateTest : public ::testing::Test {
 protected:
  FreshStateTest() {
    std::memset(static_cast<void*>(storage.get()), 0xA5, sizeof(ChartState));
    state = new (storage.get()) ChartState;
  }
  ~FreshStateTest() override { state->~ChartState(); }

  static_assert(alignof(ChartState) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
  std::unique_ptr<std::byte[]> storage{new std::byte[sizeof(ChartState)]};
  ChartState* state;
};

TEST_F(FreshStateTest, RunValuesAreEmpty) {
  const ChartState& s = *state;
  EXPECT_EQ(s.BirthYear, 0);
  EXPECT_EQ(s.BirthMonth, 0);
  EXPECT_EQ(s.BirthDay, 0);
  for (const Cell* c :
       {&s.SavedBirthYear, &s.SavedBirthMonth, &s.SavedBirthDay,   &s.BirthHour,    &s.BirthMinute,   &s.HourOrHarmonic,
        &s.GeoLatitude,    &s.GeoLongitude,    &s.BirthPlace,      &s.Sex,          &s.Language,      &s.ExpressMode,
        &s.EventKind,      &s.IntervalStart,   &s.IntervalEnd,     &s.CalendarFlag, &s.CandidateTime, &s.ChartWorkInt,
        &s.JulianDayUt,    &s.JulianDayEt,     &s.DateCheckResult, &s.DateSerialUt, &s.CalcReturnFlag})
    EXPECT_TRUE(c->IsNothing());
  EXPECT_TRUE(s.PersonName.empty());
  EXPECT_TRUE(s.SampleCode.empty());
  EXPECT_TRUE(s.ReportText.empty());
  EXPECT_TRUE(Every(s.ModeFlags, kNothing));
  EXPECT_TRUE(Every(s.CalcResult, kZero));
  EXPECT_EQ(s.CalcFlags, 0);
  EXPECT_EQ(s.CalcBody, 0);
  EXPECT_TRUE(s.CalcErrorText.empty());
  EXPECT_TRUE(s.PlanetNameBuffer.empty());
  EXPECT_TRUE(Every(s.HouseCuspRaw, kZero));
}

TEST_F(FreshStateTest, ChartValuesAreEmpty) {
  const ChartState& s = *state;
  EXPECT_TRUE(Every(s.BodyLongitude, kNothing));
  EXPECT_TRUE(Every(s.BodyLongitudeCopy, kNothing));
  EXPECT_TRUE(Every(s.BodyName, kEmpty));
  EXPECT_TRUE(Every(s.HouseCusp, kZero));
  EXPECT_TRUE(Every(s.EventPositions, kNothing));
  EXPECT_EQ(s.SelenaLongitude, 0);
  EXPECT_EQ(s.ProserpinaLongitude, 0);
  EXPECT_TRUE(Every(s.RetrogradeFlag, kZero));
  EXPECT_TRUE(Every(s.SpeedPoints, kZero));
  EXPECT_TRUE(Every(s.SiderealLongitude, kZero));
  EXPECT_EQ(s.Ayanamsa, 0);
  EXPECT_TRUE(Every(s.HouseSign, kZero));
  EXPECT_TRUE(Every(s.HouseStart, kZero));
  EXPECT_TRUE(s.WorkAngle.IsNothing());
  EXPECT_TRUE(s.HouseOfPoint.IsNothing());
}

TEST_F(FreshStateTest, ConstantTablesReadZeroBeforeTheFirstFill) {
  const ChartState& s = *state;
  for (const auto* t : {&s.SignRuler, &s.ClassicalSignRuler, &s.SignBodyList, &s.BodyRuledSign, &s.BodyExaltationSign,
                        &s.BodyDetrimentSign, &s.BodyFallSign, &s.BodyPolarity})
    EXPECT_TRUE(Every(*t, kZero));
  for (const auto* t : {&s.NightSignRuler, &s.SignDetriment, &s.SignFall}) EXPECT_TRUE(Every(*t, kZero));
}

TEST_F(FreshStateTest, ScoresAndMarksAreEmpty) {
  const ChartState& s = *state;
  EXPECT_TRUE(Every(s.AfeticStatus, kNothing));
  EXPECT_TRUE(Every(s.KarmicStatus, kNothing));
  EXPECT_TRUE(Every(s.SignOccupancy, kNothing));
  for (const auto* t : {&s.CosmicStatus, &s.KindnessScore, &s.PagMarker, &s.FavCommonAspects, &s.UnfavCommonAspects,
                        &s.FavPhenomenalAspects, &s.UnfavPhenomenalAspects, &s.FavAspectTotal, &s.UnfavAspectTotal,
                        &s.AspectCountMa, &s.AspectCountMi})
    EXPECT_TRUE(Every(*t, kNothing));
  EXPECT_TRUE(Every(s.KindnessMark, kEmpty));
  EXPECT_TRUE(Every(s.PairTable, [](const auto& row) { return Every(row, kNothing); }));
  for (const Cell* c : {&s.DominantBody,        &s.AlcocodenBody,      &s.AnaretaBody,         &s.ChartHarmoniousTotal,
                        &s.ChartTenseTotal,     &s.ElementTallyEarth,  &s.ElementTallyFire,    &s.ElementTallyAir,
                        &s.ElementTallyWater,   &s.CrossTallyCardinal, &s.CrossTallyFixed,     &s.CrossTallyMutable,
                        &s.SunSiderealSign,     &s.RaraSiderealSign,   &s.MercurySiderealSign, &s.VenusSiderealSign,
                        &s.JupiterSiderealSign, &s.MarsSiderealSign,   &s.SaturnSiderealSign,  &s.RahuSiderealSign,
                        &s.KetuSiderealSign})
    EXPECT_TRUE(c->IsNothing());
}

TEST_F(FreshStateTest, NoEventIsEnteredAndNoCandidateKept) {
  const ChartState& s = *state;
  EXPECT_EQ(s.EventYear, 0);
  EXPECT_TRUE(s.EventMonth.IsNothing());
  EXPECT_TRUE(s.EventDay.IsNothing());
  EXPECT_EQ(s.EventAge, 0);
  EXPECT_TRUE(Every(s.EventDirected, [](const EventRecord& r) { return Every(r, kNothing); }));
  EXPECT_TRUE(Every(s.EventConverse, [](const EventRecord& r) { return Every(r, kNothing); }));
  EXPECT_TRUE(Every(s.EventEntered, [](bool entered) { return !entered; }));
  EXPECT_EQ(s.CandidateScore, 0);
  EXPECT_TRUE(s.Candidates.empty());
  EXPECT_EQ(s.ScoringPassSelector, 0);
  EXPECT_TRUE(s.RectifiedBestHour.IsNothing());
  EXPECT_EQ(s.SensitivePoint, 0);
  EXPECT_TRUE(s.RuleTag.empty());
  EXPECT_EQ(s.Orb, 0);
  EXPECT_EQ(s.OrbLimit, 0);
  EXPECT_EQ(s.RectWork1, 0);
  EXPECT_EQ(s.RectWork2, 0);
}

TEST_F(FreshStateTest, SharedCursorsStartAtZero) {
  const ChartState& s = *state;
  for (const int32_t* v : {&s.LoopI, &s.LoopJ, &s.LoopK, &s.BodyLoop, &s.WorkIndex, &s.WorkIndex2, &s.WorkCounter,
                           &s.WorkCount, &s.WorkCount2, &s.WorkRuler, &s.WorkRuler2, &s.WorkLord, &s.Ruler7})
    EXPECT_EQ(*v, 0);
  EXPECT_TRUE(s.WorkValue.IsNothing());
  EXPECT_TRUE(s.WorkValue2.IsNothing());
  EXPECT_TRUE(s.WorkDiff.IsNothing());
  EXPECT_EQ(s.AspectAngle, 0);
  EXPECT_TRUE(s.TextBuffer.empty());
}

TEST_F(FreshStateTest, SiderealChartStartsEmpty) {
  const ChartState& s = *state;
  EXPECT_TRUE(Every(s.HouseLord, kZero) && Every(s.HouseLordSign, kZero));
  EXPECT_TRUE(Every(s.MaleficPoints, kZero) && Every(s.BeneficPoints, kZero) && Every(s.StrongFlag, kZero));
  EXPECT_TRUE(Every(s.Virupa, kZero) && Every(s.PositionStrength, kZero) && Every(s.ExaltationStrength, kZero));
  EXPECT_TRUE(Every(s.HouseClassStrength, kZero) && Every(s.StrengthPartE, kZero) && Every(s.StrengthPartF, kZero) &&
              Every(s.DrekkanaPoints, kZero));
  EXPECT_TRUE(Every(s.NavamsaPos, kZero) && Every(s.SiderealArray2, kZero));
  EXPECT_EQ(s.SiderealCount1, 0);
  EXPECT_EQ(s.SiderealCount2, 0);
  EXPECT_EQ(s.SiderealWork3, 0);
}

// Nothing counts as 0 against a number and as "" against a text, so rules
// can compare scores and marks that no routine has written yet.
TEST_F(FreshStateTest, UnwrittenScoresCompareAsZeroAndEmptyText) {
  const ChartState& s = *state;
  EXPECT_TRUE(s.AfeticStatus[5] == 0.0);
  EXPECT_FALSE(s.AfeticStatus[5].Number() > 0);
  EXPECT_TRUE(s.PagMarker[2] == "");
  EXPECT_FALSE(s.PagMarker[2] == "PAG");
  EXPECT_TRUE(s.EventDirected[3][10].Number() <= 0);
}

}  // namespace
}  // namespace zorvic

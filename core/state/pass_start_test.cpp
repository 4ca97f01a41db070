#include "core/state/pass_start.h"

#include <gtest/gtest.h>

#include <memory>

namespace zorvic {
namespace {

TEST(PassStartTest, MarksAndKarmicScoresClearAndCosmicScoresReturnToTheirBase) {
  auto owned = std::make_unique<ChartState>();
  ChartState& s = *owned;
  s.CosmogramFlag1 = Cell(int16_t{1});
  s.CosmogramFlag2 = Cell(int16_t{7});
  for (int i : {1, 16, 21, 23}) s.KarmicStatus[i] = Cell(4.5);
  s.CosmicStatus[1] = Cell(13.0);
  s.CosmicStatus[2] = Cell(-6.0);
  s.ChartTypeDone = Cell(int16_t{1});

  // Before the cosmic table was ever used: unset.
  ResetDriverScores(s);
  EXPECT_TRUE(s.CosmogramFlag1.IsNothing());
  EXPECT_TRUE(s.CosmogramFlag2.IsNothing());
  for (int i : {1, 16, 21, 23}) EXPECT_TRUE(s.KarmicStatus[i].IsNothing()) << i;
  EXPECT_TRUE(s.CosmicStatus[1].IsNothing());
  EXPECT_TRUE(s.CosmicStatus[2].IsNothing());
  EXPECT_TRUE(s.ChartTypeDone.IsNothing());

  // After it: what the table last set.
  s.CosmicStatusBase[1] = Cell(6.0);
  s.CosmicStatus[1] = Cell(19.0);
  ResetDriverScores(s);
  EXPECT_EQ(s.CosmicStatus[1].Number(), 6);
}

TEST(PassStartTest, OnceOnlyMarksAndTheSignConcentrationMarksClear) {
  auto owned = std::make_unique<ChartState>();
  ChartState& s = *owned;
  s.GrandTrineDone = Cell(int16_t{1});
  s.PioneerPatternDone = Cell(int16_t{1});
  s.ModeFlags[29] = Cell(int16_t{1});
  s.ModeFlags[30] = Cell(int16_t{1});
  s.ModeFlags[73] = Cell(int16_t{1});
  ResetDriverScores(s);
  EXPECT_TRUE(s.GrandTrineDone.IsNothing());
  EXPECT_TRUE(s.PioneerPatternDone.IsNothing());
  EXPECT_TRUE(s.ModeFlags[29].IsNothing());
  EXPECT_TRUE(s.ModeFlags[30].IsNothing());
  EXPECT_EQ(s.ModeFlags[73].Number(), 1);  // a run flag stays
}

}  // namespace
}  // namespace zorvic

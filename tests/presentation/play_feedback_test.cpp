// What a level sounds and feels like as it is played: the march, the battle and its end.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "feedback_fixture.h"
#include "foundation/gameplay_configuration.h"

namespace tt {
namespace {

class PlayFeedbackTest : public test::FeedbackTest {
 protected:
  // Counts the one-shots so far whose clip name begins with the prefix, so clips that share a
  // beginning are counted together. The footsteps are a loop and are checked through isPlaying()
  // instead.
  int Played(const std::string& prefix) {
    const std::vector<std::string> clips = OneShots();
    return static_cast<int>(std::count_if(clips.begin(), clips.end(), [&](const std::string& c) { return c.starts_with(prefix); }));
  }
};

TEST_F(PlayFeedbackTest, TheArmyMarchesToOneBattleCryFightsWithDeathSoundsAndFallsQuietWhenTheStageIsWon) {
  SetUpStage({1, 1, 1});
  game->Progress.startingUnits = 3;
  Play();
  EXPECT_FALSE(Footsteps().isPlaying()) << "an army waiting for a route is quiet";
  level->SetPath(Route({start, tower, enemies}));
  Step();
  EXPECT_TRUE(Footsteps().isPlaying()) << "the first soldier sent starts the march";

  // The stage counts as fought once no enemy is left inside; the checks on sounds and pulses below
  // then cover the whole battle.
  ASSERT_TRUE(StepUntil([&] { return enemies->EnemiesInside.empty(); }));
  EXPECT_EQ(Played("battlecry"), 1) << "one cry for the whole battle";
  EXPECT_GE(Played("stickman_death"), 1);
  EXPECT_GE(services.haptics.lightImpactCount(), 1) << "deaths vibrate";
  // The march is checked one frame after the last enemy has gone, which gives the managers a step
  // to react.
  Step();
  EXPECT_FALSE(Footsteps().isPlaying()) << "the won stage ends the march";
  ASSERT_TRUE(StepUntil([&] { return game->GameState() == GameState::GameOverWin; }, 2));
  Step();
  EXPECT_EQ(Played("level_win"), 1);
}

TEST_F(PlayFeedbackTest, AnArmyThatDiesOutOnTheWayFallsQuiet) {
  SetUpStage({50});
  game->Progress.startingUnits = 1;
  Play();
  level->SetPath(Route({start, tower}));
  Step();
  ASSERT_TRUE(Footsteps().isPlaying());
  // Loops over a copy, because removing a unit may change level->PlayerUnits and so invalidate
  // iterators into it.
  for (const engine::Ref<PlayerUnit>& unit : std::vector<engine::Ref<PlayerUnit>>(level->PlayerUnits.begin(), level->PlayerUnits.end()))
    unit->RemoveUnit(true);
  Step();
  EXPECT_EQ(game->GameState(), GameState::GameOverLose);
  EXPECT_FALSE(Footsteps().isPlaying());
  EXPECT_EQ(Played("level_lose"), 1);
}

TEST_F(PlayFeedbackTest, AMergeVibratesBesidesTheDeathOfTheSoldiersItTakes) {
  towerGate = [](Gate& gate) { gate.Type = GateType::MergeUnits; };
  Play();
  level->PlayerUnits.front()->RemoveUnit(true);  // the starting soldier stays out of the counts
  // State and route are written directly here and not through SetPath as in the other tests; the
  // soldiers are then brought to the tower one at a time by Arrive().
  level->State = LevelState::MovingOnPath;
  level->Path = Route({start, tower, enemies});
  // Read after the starting soldier's removal, so a pulse from that death is not counted.
  const int before = services.haptics.lightImpactCount();
  const int size = GameplayConfiguration::instance().UnitsNeededToMerge.front();
  // Exactly the first merge size arrives, so one merge uses up all of them and leaves a single
  // unit.
  for (int i = 0; i < size; ++i) Arrive(*tower);
  ASSERT_TRUE(StepUntil([&] { return tower->UnitsInside.Count() == 1; }, 2)) << "merged into one";
  EXPECT_EQ(services.haptics.lightImpactCount() - before, 2) << "the merge, and one for the deaths of its frame";
}

}  // namespace
}  // namespace tt

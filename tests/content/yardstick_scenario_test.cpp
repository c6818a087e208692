// The yardstick finale of the real game: its multipliers, its speed, its throws and a whole run.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <limits>
#include <vector>

#include "content/main_scene_fixture.h"
#include "foundation/gameplay_configuration.h"
#include "level/level_stage_manager.h"
#include "presentation/camera_shake.h"
#include "presentation/screen_flash.h"
#include "units/character_ragdoll.h"
#include "units/enemy_group_point.h"
#include "units/enemy_unit.h"
#include "units/player_unit.h"
#include "units/pool_manager.h"
#include "units/yardstick_controller.h"
#include "units/yardstick_enemy_unit.h"

namespace tt {
namespace {

class YardstickScenario : public test::MainSceneTest {
 protected:
  // Level 1 is shown and started before the yardstick is looked up, because the instance belongs
  // to the level that was built.
  void SetUp() override {
    MainSceneTest::SetUp();
    ShowLevel(1);
    StartFromMenu();
    yardstick = YardstickController::instance();
    ASSERT_NE(yardstick, nullptr);
  }
  // A soldier of the army of this level, as if it ran into `enemy`.
  PlayerUnit& Touch(YardstickEnemyUnit& enemy, int unitLevel) {
    PlayerUnit& soldier = PoolManager::instance()->SpawnUnit(unitLevel, nullptr);
    level->AddUnit(soldier);
    enemy.OnTriggerEnter(*soldier.Collider);
    return soldier;
  }
  YardstickController* yardstick = nullptr;
};

TEST_F(YardstickScenario, StandsBehindTheLastStageWithItsLabelledSegments) {
  // Stages stand 25 units apart along z, so the yardstick's place follows from their number: two
  // stages put it at 50.
  EXPECT_FLOAT_EQ(yardstick->transform().position().z, 25.0f * static_cast<float>(level->Stages.size()));
  ASSERT_EQ(yardstick->MultiplierTexts.size(), 10u);
  EXPECT_EQ(yardstick->MultiplierTexts.front()->text(), "X1.4");
  EXPECT_EQ(yardstick->MultiplierTexts.back()->text(), "X5");
  EXPECT_FLOAT_EQ(yardstick->GetYardstickMultiplier(), 1.0f) << "no enemy beaten";
}

TEST_F(YardstickScenario, TheMultiplierOfTheUnbrokenRunFromTheFrontRoundsTheBonusHalvesToEven) {
  struct Case {
    int coins;
    int expected;
  };
  // The bonus is the coins times 0.25, rounded with halves going to the even number: 10 coins give
  // 2.5, rounded to 2, so 12 in all; 14 give 3.5, rounded to 4, so 18. Rounding halves up would
  // give 13 in the first case.
  for (const Case c : {Case{10, 12}, Case{14, 18}}) {
    ShowLevel(1);
    StartFromMenu();
    yardstick->Multipliers[0] = 0.25f;
    Touch(*yardstick->Units[0], 5);
    Touch(*yardstick->Units[2], 5);  // beyond the first standing one: does not count
    EXPECT_FLOAT_EQ(yardstick->GetYardstickMultiplier(), 0.25f);
    // Adding the difference sets the level's coins to exactly the case's number, whatever it held
    // before.
    level->AddCoins(c.coins - level->CoinsThisLevel());
    level->OnYardstickEnd();
    EXPECT_EQ(level->CoinsThisLevel(), c.expected) << c.coins;
    EXPECT_EQ(level->State, LevelState::StageChange);
  }
}

TEST_F(YardstickScenario, WhateverTheMultiplierTheLevelsCoinsStayWithinTheirCap) {
  const int cap = RemoteConfig::GetInt(RemoteConfig::EndOfLevelMaxCoins);
  struct Case {
    float multiplier;
    int expected;
  };
  // Huge and infinite multipliers end at the cap, a multiplier that is not a number leaves the 100
  // coins as they were, and a hugely negative one stops at 0 instead of going below.
  for (const Case c : {Case{1e30f, cap}, {std::numeric_limits<float>::infinity(), cap}, {std::nanf(""), 100}, {-1e30f, 0}}) {
    ShowLevel(1);
    StartFromMenu();
    yardstick->Multipliers[0] = c.multiplier;
    Touch(*yardstick->Units[0], 5);
    level->AddCoins(100 - level->CoinsThisLevel());
    level->OnYardstickEnd();
    EXPECT_EQ(level->CoinsThisLevel(), c.expected) << c.multiplier;
  }
}

TEST_F(YardstickScenario, TheStartSpeedGrowsWithTheArmysPowerUpToFifteenAndDecaysToSix) {
  struct Case {
    int power;
    float speed;
  };
  PlayerUnit& soldier = *level->PlayerUnits.front();
  // The speeds fit 6 + 9 * power / 100000, held at 15: a power of 1 adds 0.00009, 50000 adds 4.5
  // for 10.5, and 200000 would add 18 but stops at 15.
  for (const Case c : {Case{1, 6.00009f}, Case{50000, 10.5f}, Case{200000, 15}}) {
    // The army's total is corrected by the difference before the soldier's own power is
    // overwritten; the other way round the difference would be 0. Going from 1 up to 50000 passes
    // -49999, which raises the total.
    level->OnUnitHurt(soldier.PowerLevel - c.power);
    soldier.PowerLevel = c.power;
    yardstick->OnYardstickStart();
    EXPECT_NEAR(yardstick->GetYardstickSpeed(), c.speed, 1e-4f) << c.power;
  }
  // The speed decays while the level is in its yardstick state, so the state is set by hand. The
  // last case left the speed at 15, and sixty steps take about 1 off it.
  level->State = LevelState::Yardstick;
  Step(60);
  EXPECT_NEAR(yardstick->GetYardstickSpeed(), 14, 0.02f);
}

TEST_F(YardstickScenario, BeatenEnemiesFlyOffRightThenLeftAndAStrongerSoldierRunsOn) {
  // The side is a static flag that outlives a level, so it is set here to make the first enemy fly
  // right whatever ran before.
  YardstickEnemyUnit::LeftForce = false;
  std::vector<float> startX;
  // The starting places are noted before any fight, since the ragdolls are thrown from there and
  // the checks below measure against them.
  for (int k = 0; k < 2; ++k) startX.push_back(yardstick->Units[k]->Ragdoll->BodyParts.front()->transform().position().x);
  const int armyBefore = static_cast<int>(level->PlayerPowerLevel());
  const int power = GameplayConfiguration::instance().UnitsPowerLevels[2];
  // The soldier has to be stronger than the first enemy, otherwise it would have no power left to
  // run on with.
  ASSERT_GT(power, yardstick->PowerLevels[0]);
  PlayerUnit& strong = Touch(*yardstick->Units[0], 2);
  EXPECT_EQ(strong.PowerLevel, power - yardstick->PowerLevels[0]);
  EXPECT_FALSE(strong.IsDead());
  // AddUnit brings in the soldier's whole power and the fight takes the enemy's off again, so the
  // army grows by what the soldier has left.
  EXPECT_EQ(static_cast<int>(level->PlayerPowerLevel()), armyBefore + power - yardstick->PowerLevels[0]);
  Touch(*yardstick->Units[1], 3);
  EXPECT_TRUE(yardstick->Units[0]->IsDead());
  EXPECT_TRUE(yardstick->Units[1]->IsDead());
  EXPECT_EQ(yardstick->KilledCounter, 2);
  Step(20);
  const CharacterRagdoll& right = *yardstick->Units[0]->Ragdoll;
  const CharacterRagdoll& left = *yardstick->Units[1]->Ragdoll;
  EXPECT_GT(right.BodyParts.front()->transform().position().x, startX[0] + 0.2f);
  EXPECT_LT(left.BodyParts.front()->transform().position().x, startX[1] - 0.2f);
  EXPECT_FALSE(right.BodyParts.front()->isKinematic);
}

TEST_F(YardstickScenario, ALightKillShakesTheCameraALittleAndAHeavyOneShakesItAndFlashesTheScreen) {
  CameraShake* shake = CameraShake::instance();
  ASSERT_NE(shake, nullptr);
  ScreenFlash* flash = ScreenFlash::instance();
  ASSERT_NE(flash, nullptr);
  Touch(*yardstick->Units[0], 2);
  EXPECT_GT(shake->remainingSmallShakeDuration(), 0.0f);
  EXPECT_EQ(shake->remainingShakeDuration(), 0.0f);
  EXPECT_FALSE(flash->IsFlashing());
  Touch(*yardstick->Units[1], 3);
  EXPECT_GT(shake->remainingShakeDuration(), 0.0f);
  EXPECT_TRUE(flash->IsFlashing());
  const engine::Transform& eye = shake->transform();
  // Both shakes have been set off but no frame has run since, so the camera is still in its place
  // and this can serve as the rest position.
  const glm::vec3 rest = eye.localPosition();
  Step(2);
  EXPECT_NE(eye.localPosition(), rest);
  // Both shakes run at the same time, so the offset may reach the sum of their amplitudes but not
  // exceed it.
  EXPECT_LE(glm::distance(eye.localPosition(), rest), shake->Amplitude + shake->SmallShakeAmplitude);
  Step(60);
  // An exact comparison: the camera has to be put back in its place, not just come close to it.
  EXPECT_EQ(eye.localPosition(), rest) << "at rest once both have run out";
  EXPECT_FALSE(flash->IsFlashing());
}

TEST_F(YardstickScenario, TheArmyRunsIntoTheYardstickAndTheLevelIsWonWithTheMultipliedCoins) {
  game->Progress.startingUnits = 30;
  ShowLevel(1);
  StartFromMenu();
  LevelStageManager& stage = level->CurrentStage();
  std::vector<engine::Ref<PathPoint>> route{stage.StartPoint};
  // Straight to the enemy group when the start joins it, else through the first neighbour.
  PathPoint* next = stage.StartPoint->ConnectedTo.front().Get();
  route.emplace_back(*next);
  // When the first neighbour already is the end point, adding the end again would put it into the
  // route twice.
  if (next != stage.EndPoint.Get()) route.emplace_back(*stage.EndPoint);
  level->SetPath(route);
  ASSERT_TRUE(StepUntil([&] { return level->State == LevelState::Yardstick; }, 60));
  const int stageCoins = level->CoinsThisLevel();
  ASSERT_TRUE(StepUntil([&] { return level->State == LevelState::StageChange; }, 60));
  const float m = yardstick->GetYardstickMultiplier();
  EXPECT_GT(m, 1.0f) << "thirty soldiers beat the first enemies";
  // Equality is allowed because a multiplied total can stay the same, for example with no coins to
  // multiply or with the cap already reached.
  EXPECT_GE(level->CoinsThisLevel(), stageCoins);
  ASSERT_TRUE(StepUntil([&] { return game->GameState() == GameState::GameOverWin; }, 2));
}

// A huge army is still leaving for the yardstick when the run is over and the next level is built:
// the leaving stops with its stage, and the soldiers are not sent from a point that is gone.
TEST_F(YardstickScenario, AnArmyStillLeavingWhenTheLevelGoesStopsLeavingWithIt) {
  // Set before ShowLevel, because the army is made from this number when the level is built. At
  // 0.07 s each, 400 soldiers need about 28 s to leave.
  game->Progress.startingUnits = 400;
  ShowLevel(1);
  StartFromMenu();
  LevelStageManager& stage = level->CurrentStage();
  // The strongest soldiers beat the whole row long before 400 have left, 0.07 s apart.
  for (int i = 0; i < 3; ++i) {
    PlayerUnit& strong = PoolManager::instance()->SpawnUnit(5, nullptr);
    stage.EndPoint->AddUnit(strong);
    level->AddUnit(strong);
  }
  // The weakest soldiers are moved from the start to the end point by hand, as if the army had
  // already run the path. The three strong ones were put at the end point above and are left
  // alone.
  for (const engine::Ref<PlayerUnit>& unit : level->PlayerUnits.ToList())
    if (unit->Level == 0) {
      stage.StartPoint->RemoveUnit(*unit);
      stage.EndPoint->AddUnit(*unit);
    }
  // Walks over a copy of the list, since removing an enemy may change EnemiesInside while it is
  // being read.
  for (const engine::Ref<EnemyUnit>& enemy : std::vector<engine::Ref<EnemyUnit>>(stage.EndPoint->EnemiesInside)) enemy->RemoveUnit();
  level->State = LevelState::MovingOnPath;
  ASSERT_TRUE(StepUntil([&] { return game->GameState() == GameState::GameOverWin; }, 60));
  ASSERT_GT(stage.EndPoint->NumberOfUnitsInside(), 0) << "soldiers are still waiting to leave";
  game->GoToMenu();
  Step(60);
  StartFromMenu();
  Step(60);
  EXPECT_EQ(level->State, LevelState::WaitingForPath);
  // All 400 soldiers of the new level still stand at its start, so nothing left over from the old
  // level has sent any of them away.
  EXPECT_EQ(level->CurrentStage().StartPoint->NumberOfUnitsInside(), 400);
}

}  // namespace
}  // namespace tt

/*
 * Runs soldiers through fights, death and the way back to the pool, on the fixture's small level.
 * The tests call Play first, spawn soldiers into a point, overwrite their powers and step the
 * world until the outcome shows. Writing PowerLevel does not touch the army's total in the level,
 * so a test that compares the total has to settle it first or measure around the change.
 */
#include <gtest/gtest.h>

#include "units/level_fixture.h"

namespace tt {
namespace {

using test::LevelTest;

// Both sides lose the smaller of the two powers, and whoever reaches 0 dies. With 9 against 4 the
// soldier keeps 5 and the army loses 4; with 3 against 8 the enemy keeps 5 and the army loses 3.
struct FightCase {
  int soldier;
  int enemy;
  bool soldierSurvives;
  bool enemySurvives;
  int armyPowerLost;
};

class FightTest : public LevelTest, public ::testing::WithParamInterface<FightCase> {};

TEST_P(FightTest, PowerAgainstPower) {
  const FightCase& c = GetParam();
  SetUpStage({c.enemy});
  Play();
  PlayerUnit& soldier = SpawnInto(*enemies);
  soldier.PowerLevel = c.soldier;
  // The soldier was counted with a power of 1. For a soldier of 9 the hurt is 1 - 9 = -8, which
  // raises the total by 8.
  level->OnUnitHurt(1 - c.soldier);  // the total as a gate would have left it
  const int powerBefore = ArmyPower();
  EnemyUnit& enemy = *enemies->EnemiesInside.front();
  soldier.Attack(enemy);
  EXPECT_TRUE(soldier.IsAttacking);
  // Attackers sums the power sent against the enemy, not the number of soldiers: one soldier of 9
  // makes it 9.
  EXPECT_EQ(enemy.Attackers, c.soldier);

  ASSERT_TRUE(StepUntil([&] { return !soldier.IsAttacking || soldier.IsDead(); }, 2));
  EXPECT_EQ(ArmyPower(), powerBefore - c.armyPowerLost);
  EXPECT_EQ(soldier.IsDead(), !c.soldierSurvives);
  EXPECT_EQ(enemies->EnemiesInside.size(), c.enemySurvives ? 1u : 0u);
  if (c.soldierSurvives) {
    EXPECT_EQ(soldier.PowerLevel, c.soldier - c.enemy);
    EXPECT_FALSE(soldier.unitMovement->target.has_value());
    EXPECT_EQ(enemies->UnitsInside.Count(), 1) << "a winner stays in the queue for the next fight";
  } else {
    EXPECT_EQ(level->PlayerUnits.size(), 1u) << "only the starting soldier is left";
    EXPECT_FALSE(soldier.Visual->activeSelf());
  }
  if (c.enemySurvives) {
    EXPECT_EQ(enemy.PowerLevel, c.enemy - c.soldier);
    EXPECT_EQ(enemy.Attackers, 0) << "a fallen attacker no longer counts";
  }
}

INSTANTIATE_TEST_SUITE_P(Outcomes, FightTest,
                         ::testing::Values(FightCase{5, 5, false, false, 5},  // a draw: both die
                                           FightCase{9, 4, true, false, 4},
                                           FightCase{3, 8, false, true, 3}));

TEST_F(LevelTest, SoldiersThatNeverMeetResolveTheirFightAfterOneSecond) {
  SetUpStage({1});
  Play();
  PlayerUnit& soldier = SpawnInto(*start);
  soldier.PowerLevel = 3;
  EnemyUnit& enemy = *enemies->EnemiesInside.front();
  soldier.Attack(enemy);  // 16 units apart: they close in at two units a second each
  const double pairedAt = world.time().time();
  // Closing at four units a second, they would need four seconds to meet, so an end after one
  // second can only come from the time limit. The tolerance is two frames.
  ASSERT_TRUE(StepUntil([&] { return !soldier.IsAttacking; }, 3));
  EXPECT_NEAR(world.time().time() - pairedAt, 1.0, 1.0 / 30);
  EXPECT_EQ(soldier.PowerLevel, 2);
}

TEST_F(LevelTest, ALateSoldierFindsItsEnemyDeadAndIsFreeAgain) {
  SetUpStage({2});
  Play();
  PlayerUnit& first = SpawnInto(*enemies);
  PlayerUnit& late = SpawnInto(*enemies);
  first.PowerLevel = 5;
  late.PowerLevel = 5;
  EnemyUnit& enemy = *enemies->EnemiesInside.front();
  // Both are paired before a frame runs, so `late` still holds the enemy when it dies.
  late.Attack(enemy);
  first.Attack(enemy);
  enemy.PowerLevel = 0;  // as `first` leaves it when it wins this frame
  const int powerBefore = ArmyPower();
  Step();
  EXPECT_FALSE(late.IsAttacking);
  EXPECT_FALSE(late.IsDead());
  EXPECT_EQ(late.PowerLevel, 5);
  EXPECT_EQ(ArmyPower(), powerBefore) << "nobody was fought";
}

TEST_F(LevelTest, AFallenSoldierStaysTwoSecondsAndIsMovedOutOfViewWhenTheLevelIsLost) {
  SetUpStage({50});
  Play();
  PlayerUnit& soldier = SpawnInto(*enemies);
  PlayerUnit& reserve = SpawnInto(*start);
  soldier.Attack(*enemies->EnemiesInside.front());
  ASSERT_TRUE(StepUntil([&] { return soldier.IsDead(); }, 2));
  EXPECT_TRUE(pools->PlayerUnitPool[0]->IsSpawned(soldier.gameObject())) << "its death shows for a while";
  ASSERT_TRUE(soldier.Blood->activeSelf());

  PlayerUnit& bonus = pools->SpawnUnit(0, nullptr);
  bonus.IsBonusUnit = true;
  // Entered in the point only, so the level's army does not count it.
  enemies->AddUnit(bonus);
  game->OnLevelLose();
  EXPECT_EQ(soldier.transform().position(), glm::vec3(0, 0, -50));
  EXPECT_FALSE(pools->PlayerUnitPool[0]->IsSpawned(bonus.gameObject())) << "a waiting bonus soldier goes back at once";
  EXPECT_TRUE(pools->PlayerUnitPool[0]->IsSpawned(reserve.gameObject()));

  // Two seconds of frames and two to spare.
  Step(2 * 60 + 2);
  EXPECT_FALSE(pools->PlayerUnitPool[0]->IsSpawned(soldier.gameObject()));
}

TEST_F(LevelTest, ASoldierBackFromItsPoolIsAsItsTemplateMadeIt) {
  Play();
  // The starting soldier is of level 0, so the pool of level 1 holds just this one and must hand
  // the same object out again.
  PlayerUnit& soldier = SpawnInto(*enemies, 1);
  soldier.PowerLevel = 77;
  soldier.IsBonusUnit = true;
  soldier.IsBeingMerged = true;
  // True sends it back at once; false would keep it for two seconds.
  soldier.RemoveUnit(true);
  PlayerUnit& again = pools->SpawnUnit(1, nullptr);
  ASSERT_EQ(&again, &soldier);
  EXPECT_EQ(again.PowerLevel, 4);
  EXPECT_FALSE(again.IsDead());
  EXPECT_FALSE(again.IsBonusUnit);
  EXPECT_FALSE(again.IsBeingMerged);
  EXPECT_TRUE(again.Visual->activeSelf());
  EXPECT_FALSE(again.Blood->activeSelf());
}

}  // namespace
}  // namespace tt

/*
 * Plays small stages through the shared level fixture and checks how an army starts, marches along
 * a route, settles, changes stage and dies out. Configuration and extra stages are put in place
 * first, then Play starts the level, and Step or StepUntil moves the world on frame by frame. The
 * checks compare several views of one army that must agree: the level's list of soldiers, the
 * numbers standing in each point, the running power total and the level state. Some tests set the
 * level state by hand to reach a moment without playing up to it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "foundation/gameplay_configuration.h"
#include "platform/allocation_counter.h"
#include "units/level_fixture.h"

namespace tt {
namespace {

using test::LevelTest;

TEST_F(LevelTest, AFreshStartPutsTheStartingSoldiersInTheFirstStartingPoint) {
  game->Progress.startingUnits = 3;
  Play();
  EXPECT_EQ(start->NumberOfUnitsInside(), 3);
  ASSERT_EQ(level->PlayerUnits.size(), 3u);
  EXPECT_EQ(ArmyPower(), 3);
  EXPECT_EQ(level->StageNumber, 0);
  EXPECT_EQ(level->State, LevelState::WaitingForPath);
  EXPECT_EQ(stage->StageIndex, 0);
  EXPECT_EQ(tower->Stage, 0);
  EXPECT_TRUE(enemies->CurentStage);
  for (const engine::Ref<PlayerUnit>& unit : level->PlayerUnits) {
    EXPECT_EQ(unit->Level, 0);
    EXPECT_TRUE(unit->transform().IsChildOf(stage->transform()));
  }
  EXPECT_FALSE(start->IsActiveForPath) << "the army stands in it";
}

TEST_F(LevelTest, ARouteFromTheStartToTheEnemiesEarnsOneWaitingBonusSoldierPerStep) {
  SetUpStage({50});
  Play();
  // The route has two steps, start to tower and tower to enemies, so two bonus soldiers wait at
  // the enemies at once, while the army is still the one starting soldier.
  level->SetPath(Route({start, tower, enemies}));
  EXPECT_EQ(level->State, LevelState::MovingOnPath);
  EXPECT_EQ(enemies->NumberOfUnitsInside(), 2);
  EXPECT_EQ(level->PlayerUnits.size(), 1u) << "bonus soldiers are not in the army yet";
  EXPECT_EQ(ArmyPower(), 1);
  EXPECT_TRUE(enemies->IsActiveForPath) << "bonus soldiers do not close a point";

  // The count reaches 3 when the walking soldier joins the two that wait. By then those two are
  // ordinary members, so army size and power rise from 1 to 3 together.
  ASSERT_TRUE(StepUntil([&] { return enemies->NumberOfUnitsInside() == 3; }));
  EXPECT_EQ(level->PlayerUnits.size(), 3u);
  EXPECT_EQ(ArmyPower(), 3);
  for (const engine::Ref<PlayerUnit>& unit : level->PlayerUnits) EXPECT_FALSE(unit->IsBonusUnit);
}

TEST_F(LevelTest, ARouteFromATowerEarnsNothing) {
  Play();
  level->SetPath(Route({tower, enemies}));
  EXPECT_EQ(enemies->NumberOfUnitsInside(), 0);
}

TEST_F(LevelTest, SoldiersLeaveWithTheConfiguredDelaysAndOffsetsWalkAndTheLevelWaitsAgain) {
  GameplayConfiguration& config = GameplayConfiguration::instance();
  config.SendUnitDelay = 0.5f;
  config.BatchesCount = {};
  // A soldier waits SendUnitDelay plus its own batch delay, and both batch lists repeat every two
  // soldiers. The first gap is 0.5 + 0.2 = 0.7 because the second soldier's delay counts, the next
  // is 0.5 + 0.1 = 0.6.
  config.Batches = {UnitsBatch{{0.1f, 0.2f}, {glm::vec3(-1, 0, 0), glm::vec3(1, 0, 0)}, glm::vec3(0)}};
  game->Progress.startingUnits = 5;
  Play();
  std::vector<PlayerUnit*> waiting;
  for (const engine::Ref<PlayerUnit>& unit : level->PlayerUnits) waiting.push_back(unit.Get());

  level->SetPath(Route({start, tower}));
  const double begin = world.time().time();
  std::vector<double> departures;
  std::vector<float> offsets;
  // The ten second limit ends the loop if a soldier never leaves; the size check below then
  // reports it.
  while (departures.size() < waiting.size() && world.time().time() < begin + 10) {
    Step();
    for (PlayerUnit*& unit : waiting) {
      if (unit && unit->IsMoving()) {
        departures.push_back(world.time().time());
        offsets.push_back(unit->unitMovement->pathOffset.x);
        // A cleared entry is skipped from now on, so each soldier is recorded once, in the frame
        // it was first seen moving.
        unit = nullptr;
      }
    }
  }
  ASSERT_EQ(departures.size(), 5u);
  const std::vector<double> gaps{0.7, 0.6, 0.7, 0.6};
  // A departure is noticed only at the end of a step, so a gap may be off by one frame.
  for (std::size_t i = 0; i < gaps.size(); ++i)
    EXPECT_NEAR(departures[i + 1] - departures[i], gaps[i], 1.0 / 60 + 1e-6) << "release " << i + 1;
  EXPECT_EQ(offsets, (std::vector<float>{-1, 1, -1, 1, -1}));

  // Eight units of curve at two units a second; the level waits again once all have arrived.
  ASSERT_TRUE(StepUntil([&] { return level->State == LevelState::WaitingForPath; }));
  EXPECT_EQ(tower->NumberOfUnitsInside(), 5);
  EXPECT_NEAR(world.time().time() - departures.back(), 4.0, 0.1);
  for (const engine::Ref<PlayerUnit>& unit : level->PlayerUnits) EXPECT_EQ(unit->CurrentPathPoint.Get(), tower);
}

TEST_F(LevelTest, TheTimeScaleGrowsWithLargeArmies) {
  Play();
  // The rows must rise in size, because the loop below only adds soldiers to the army left by the
  // row before.
  for (const auto& [soldiers, scale] : std::vector<std::pair<int, float>>{{90, 1.0f}, {150, 1.15f}, {260, 1.3f}}) {
    while (static_cast<int>(level->PlayerUnits.size()) < soldiers) SpawnInto(*start);
    Step();
    EXPECT_NEAR(world.time().timeScale(), scale, 1e-5f) << soldiers << " soldiers";
  }
}

TEST_F(LevelTest, AnArmyThatDiesOutLosesOnlyWhileMoving) {
  Play();
  level->PlayerUnits.front()->RemoveUnit(true);
  Step(3);
  EXPECT_EQ(game->GameState(), GameState::Gameplay) << "waiting for a route: no loss";

  // Set by hand, as the army is already empty and could not march. The same empty army that was
  // harmless a moment ago now loses the level.
  level->State = LevelState::MovingOnPath;
  Step();
  EXPECT_EQ(game->GameState(), GameState::GameOverLose);
  EXPECT_EQ(level->State, LevelState::StageChange);
  EXPECT_EQ(world.time().timeScale(), 1.0f);
}

TEST_F(LevelTest, TeardownReturnsTheArmyOnlyDuringPlay) {
  Play();
  SpawnInto(*start);
  level->DespawnAll();
  // Both the starting soldier and the spawned one are back in the pool, so the single soldier
  // counted further down is the one spawned after this.
  EXPECT_EQ(pools->PlayerUnitPool[0]->SpawnedCount(), 0);

  SpawnInto(*start);
  game->OnLevelLose();
  level->DespawnAll();
  EXPECT_EQ(pools->PlayerUnitPool[0]->SpawnedCount(), 1) << "outside play it changes nothing";
}

TEST_F(LevelTest, ThePowerTotalFollowsEveryChangeOfTheArmy) {
  Play();
  PlayerUnit& strong = SpawnInto(*start, 2);
  EXPECT_EQ(ArmyPower(), 1 + 14);
  // The call gets only an amount, so it lowers the total (15 - 4 = 11) and leaves the soldier's
  // own PowerLevel to the caller.
  level->OnUnitHurt(4);
  EXPECT_EQ(ArmyPower(), 11);
  strong.PowerLevel = 10;  // as a fight leaves it, after OnUnitHurt
  // Removal takes off the power the soldier has now: 11 - 10 = 1. Had PowerLevel stayed at 14, the
  // hurt would be taken off twice and the total would end at -3.
  strong.RemoveUnit(true);
  EXPECT_EQ(ArmyPower(), 1);
  strong.RemoveUnit(true);
  EXPECT_EQ(ArmyPower(), 1) << "a soldier outside the army takes nothing from its total";
}

TEST_F(LevelTest, APointCutOffFromEveryEnemyGroupClosesWhileTheArmyMoves) {
  Play();
  EXPECT_TRUE(tower->IsNotDeadEnd());
  tower->IsActiveForPath = false;
  EXPECT_FALSE(start->IsNotDeadEnd()) << "the only way on is closed";
  // The group answers true even when it is closed itself, unlike the start, which depends on what
  // lies beyond it.
  enemies->IsActiveForPath = false;
  EXPECT_TRUE(enemies->IsNotDeadEnd()) << "an enemy group is never a dead end";

  // A point drawn into the route being made is no way on either.
  tower->IsActiveForPath = true;
  // The tower is open again, so being in the current path is the only thing that blocks the way
  // through it.
  tower->InCurrentPath = true;
  level->State = LevelState::MovingOnPath;
  start->UnitsInside.Clear();
  Step();
  EXPECT_FALSE(start->IsActiveForPath);
}

TEST_F(LevelTest, TheSceneryChangesEverySoManyLevelsAndWrapsAround) {
  level->Enviros.emplace_back(world.CreateGameObject("Enviro1"));
  GameplayConfiguration::instance().ChangeEnviroAfterLevels = 1;
  // The fixture brings one scenery and this test adds a second, so with a change after every level
  // the shown index is the level number modulo 2: level 2 wraps back to 0.
  for (const auto& [levelNumber, shown] : std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {2, 0}, {3, 1}}) {
    level->NextEnviro(levelNumber);
    EXPECT_EQ(level->Enviros[0]->activeSelf(), shown == 0) << levelNumber;
    EXPECT_EQ(level->Enviros[1]->activeSelf(), shown == 1) << levelNumber;
  }
  GameplayConfiguration::instance().ChangeEnviroAfterLevels = 0;
  // With a period of 0 nothing is divided and the first scenery shows. Level 7 would pick the
  // second one under the period of 1 used above, so the two cases can't be confused.
  level->NextEnviro(7);
  EXPECT_TRUE(level->Enviros[0]->activeSelf());
}

TEST_F(LevelTest, AFortySoldierArmyMovesToTheNextStageAtTheMarchingRateThenAllAtOnce) {
  GameplayConfiguration& config = GameplayConfiguration::instance();
  config.SendUnitDelay = 0.1f;
  config.BatchesCount = {};
  // One batch without delay or offset leaves SendUnitDelay as the only thing that spaces the
  // soldiers.
  config.Batches = {UnitsBatch{{0.0f}, {glm::vec3(0)}, glm::vec3(0)}};
  SetUpStage();
  LevelStageManager& next = BuildStage(glm::vec3(0, 0, 14), {1});
  const std::vector<glm::vec3> between{glm::vec3(0, 0, 5), glm::vec3(0, 0, 14)};
  level->BetweenStagesPaths = {std::make_shared<const engine::CurvePath>(engine::BezierPath::FromAnchors(between))};
  Play();
  // The starting soldier stands in the start point. Without it, all forty soldiers of the army
  // stand in the enemies' point, where the departures are counted.
  level->PlayerUnits.front()->RemoveUnit(true);
  while (level->PlayerUnits.size() < 40) SpawnInto(*enemies);
  // As the stage win leaves it.
  level->State = LevelState::StageChange;
  level->StageNumber = 1;
  const double begin = world.time().time();
  // Time and head count are taken before the sequence starts, since its first soldier leaves
  // inside the StartRoutine call and would otherwise be missed.
  int left = enemies->NumberOfUnitsInside();
  // The first soldier leaves as the sequence starts, before the next frame.
  level->StartRoutine(level->SendToNextStageSequence(0, 1));

  std::vector<std::pair<double, int>> departures;  // time since the start, soldiers gone that frame
  double arrived = -1;
  while (level->State != LevelState::WaitingForPath && world.time().time() < begin + 10) {
    // The count is compared before Step, so the departure made by StartRoutine is recorded at time
    // 0. Several soldiers leaving in one frame make one entry with their number.
    if (const int now = enemies->NumberOfUnitsInside(); now != left) {
      departures.emplace_back(world.time().time() - begin, left - now);
      left = now;
    }
    if (arrived < 0 && next.StartPoint->NumberOfUnitsInside() == 40) arrived = world.time().time();
    Step();
  }
  ASSERT_EQ(level->State, LevelState::WaitingForPath);
  // One at a time at the marching rate (each gap rounded up to a frame) while the first second
  // lasts; at the first release after it, everyone still waiting.
  ASSERT_GE(departures.size(), 3u);
  // The last entry is the rush. It is taken out so that the loop can require exactly one soldier
  // from each entry that is left.
  const auto rush = departures.back();
  departures.pop_back();
  for (std::size_t i = 0; i < departures.size(); ++i) {
    EXPECT_EQ(departures[i].second, 1) << i;
    EXPECT_LT(departures[i].first, 1.0) << i;
    if (i > 0) {
      EXPECT_GE(departures[i].first - departures[i - 1].first, 0.1 - 1e-6) << i;
      EXPECT_LE(departures[i].first - departures[i - 1].first, 0.1 + 1.0 / 60 + 1e-6) << i;
    }
  }
  // With gaps of exactly 0.1, ten soldiers leave between 0 and 0.9 seconds and 30 remain for the
  // rush; gaps rounded up to a frame make it a few more.
  EXPECT_EQ(rush.second, 40 - static_cast<int>(departures.size()));
  EXPECT_GE(rush.first, 1.0);
  EXPECT_LE(rush.first - departures.back().first, 0.1 + 1.0 / 60 + 1e-6);
  // The level does not wait for a path in the very frame the last soldier arrives, but about 0.1
  // seconds later.
  EXPECT_NEAR(world.time().time() - arrived, 0.1, 1.0 / 60 + 1e-6);
  EXPECT_EQ(next.StartPoint->NumberOfUnitsInside(), 40);
}

TEST_F(LevelTest, AMarchingArmyAllocatesNothingFrameByFrame) {
  Play();
  while (level->PlayerUnits.size() < 300) SpawnInto(*start);
  level->SetPath(Route({start, tower}));
  // The first frames after the route is set are left out of the measurement, so it covers only the
  // steady march.
  Step(30);
  // Leaving and walking: nobody has arrived yet (a queue that grows past its capacity allocates,
  // a few times per point and level).
  long before = engine::testing::AllocationCount();
  Step(120);
  EXPECT_EQ(engine::testing::AllocationCount() - before, 0);
  // These two checks prove that the measured frames lay wholly in the marching phase: nobody had
  // arrived and some soldiers had yet to leave.
  EXPECT_EQ(tower->NumberOfUnitsInside(), 0);
  EXPECT_GT(start->NumberOfUnitsInside(), 0);

  // Settling and standing in the tower.
  ASSERT_TRUE(StepUntil([&] { return level->State == LevelState::WaitingForPath; }));
  // The count is taken afresh, because arrivals since the first measurement may have grown the
  // tower's queue.
  before = engine::testing::AllocationCount();
  Step(120);
  EXPECT_EQ(engine::testing::AllocationCount() - before, 0);
}

}  // namespace
}  // namespace tt

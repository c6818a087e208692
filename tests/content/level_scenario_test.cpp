#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "flow/game_manager.h"
#include "flow/level_load_manager.h"
#include "foundation/gameplay_configuration.h"
#include "platform/allocation_counter.h"
#include "platform/log/log_capture.h"
#include "level/bushes.h"
#include "level/level_manager.h"
#include "level/level_stage_manager.h"
#include "level/path_point.h"
#include "level/starting_point.h"
#include "level/tower.h"
#include "presentation/footstep_dust.h"
#include "content/main_scene_fixture.h"
#include "services/sdk_manager.h"
#include "units/enemy_group_point.h"
#include "units/player_unit.h"
#include "units/pool_manager.h"
#include "units/unit_movement.h"
#include "units/walking_enemy_unit.h"

namespace tt {
namespace {

class LevelScenario : public test::MainSceneTest {
 protected:
  std::vector<float> StageZ() const {
    std::vector<float> z;
    const engine::Transform& container = level->LevelContainer->transform();
    for (int i = 0; i < container.childCount(); ++i) z.push_back(container.GetChild(i).position().z);
    return z;
  }
  template <class T>
  T* PointOf(const LevelStageManager& stage) const {
    for (const engine::Ref<PathPoint>& point : stage.PathPoints)
      if (T* found = dynamic_cast<T*>(point.Get())) return found;
    return nullptr;
  }
  // The level's starts and victories reported to the analytics service so far, as "event id".
  std::vector<std::string> LevelReports() const {
    std::vector<std::string> reports;
    std::ifstream in(folder.path() / "analytics.jsonl");
    for (std::string line; std::getline(in, line);) {
      const nlohmann::json record = nlohmann::json::parse(line);
      const std::string event = record.at("event");
      if (event == "level_started" || event == "level_victory")
        reports.push_back(event + " " + record.at("params").at("Level_id").get<std::string>());
    }
    return reports;
  }
};

TEST_F(LevelScenario, TheFirstLevelStandsBehindTheMenuAndItsSoldierWalksTheDrawnRoute) {
  EXPECT_EQ(StageZ(), (std::vector<float>{-11}));
  StartFromMenu();
  ASSERT_EQ(level->Stages.size(), 1u);
  LevelStageManager& stage = level->CurrentStage();
  PathPoint& start = *stage.StartPoint;
  Tower& tower = *PointOf<Tower>(stage);
  ASSERT_EQ(start.NumberOfUnitsInside(), 1);
  EXPECT_EQ(level->State, LevelState::WaitingForPath);

  PlayerUnit& soldier = *level->PlayerUnits.front();
  level->SetPath({start, tower});
  Step();
  EXPECT_TRUE(soldier.IsMoving()) << "the first soldier leaves at once";
  const float zBefore = soldier.transform().position().z;
  Step(30);
  EXPECT_GT(soldier.transform().position().z, zBefore) << "it walks the curve towards the tower";
  ASSERT_TRUE(StepUntil([&] { return level->State == LevelState::WaitingForPath; }, 20));
  EXPECT_EQ(tower.NumberOfUnitsInside(), static_cast<int>(level->PlayerUnits.size()));
  EXPECT_GE(level->PlayerUnits.size(), 1u);
}

// Twenty soldiers leave in ranks of three (left, middle, right, straight after each other), then
// the shipped pause before the next rank, while the point still holds fifteen or more.
TEST_F(LevelScenario, SoldiersLeaveInTheShippedFormationAndRhythm) {
  game->Progress.startingUnits = 20;
  ShowLevel(0);
  StartFromMenu();
  LevelStageManager& stage = level->CurrentStage();
  std::vector<PlayerUnit*> waiting;
  for (const engine::Ref<PlayerUnit>& unit : level->PlayerUnits) waiting.push_back(unit.Get());
  level->SetPath({stage.StartPoint, engine::Ref<PathPoint>(*PointOf<Tower>(stage))});
  std::vector<double> departures;
  std::vector<float> sideways;
  for (int frame = 0; frame < 120 && departures.size() < 6; ++frame) {
    for (PlayerUnit*& unit : waiting) {
      if (unit && unit->IsMoving()) {
        departures.push_back(world.time().time());
        sideways.push_back(unit->unitMovement->pathOffset.x);
        unit = nullptr;
      }
    }
    Step();
  }
  ASSERT_GE(departures.size(), 6u);
  const GameplayConfiguration& config = GameplayConfiguration::instance();
  const UnitsBatch& ranks = config.Batches.at(2);
  ASSERT_EQ(ranks.Capacity(), 3u);
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_NEAR(sideways[i], ranks.Offsets[i % 3].x, ranks.RandomOffset.x + 1e-5f) << i;
    if (i == 0) continue;
    const double gap = departures[i] - departures[i - 1];
    const double expected = config.SendUnitDelay + ranks.Delays[i % 3];
    EXPECT_GE(gap, expected - 1e-6) << i;
    EXPECT_LE(gap, expected + 1.0 / 60 + 1e-6) << i;
  }
}

TEST_F(LevelScenario, LevelSelectionPlacesTheStagesOfEachKindOfLevel) {
  // The default pattern "1,1,1,1,1,2,2,2,2,2,3": one-stage levels, then two-stage, then three.
  for (const auto& [number, z] : std::vector<std::pair<int, std::vector<float>>>{
           {4, {-11}}, {5, {-11, 14}}, {10, {-11, 14, 39}}, {40, {-11, 14, 39}}}) {
    ShowLevel(number);
    std::vector<float> placed = StageZ();
    // A boss stage may follow the counted ones, one stride further on.
    if (placed.size() == z.size() + 1) placed.pop_back();
    EXPECT_EQ(placed, z) << number;
  }
}

TEST_F(LevelScenario, AReviveRebuildsTheArmyTheStageBeganWithPlusTheReviveSoldiers) {
  game->Progress.startingUnits = 3;
  ShowLevel(0);
  StartFromMenu();
  const int coinsBefore = level->CoinsThisLevel();
  for (const engine::Ref<PlayerUnit>& unit : level->PlayerUnits.ToList()) unit->RemoveUnit(false);
  level->State = LevelState::MovingOnPath;
  Step();
  ASSERT_EQ(game->GameState(), GameState::GameOverLose);

  game->Revive();
  ASSERT_TRUE(StepUntil([&] { return game->GameState() == GameState::Gameplay; }, 1));
  const int reviveArmy = RemoteConfig::GetInt(RemoteConfig::ReviveArmyAdded);
  EXPECT_EQ(static_cast<int>(level->PlayerUnits.size()), 3 + reviveArmy);
  EXPECT_EQ(level->CurrentStage().StartPoint->NumberOfUnitsInside(), 3 + reviveArmy);
  EXPECT_EQ(static_cast<int>(level->PlayerPowerLevel()), 3 + reviveArmy);
  EXPECT_EQ(level->StageNumber, 0);
  EXPECT_EQ(level->CoinsThisLevel(), coinsBefore);
  EXPECT_EQ(level->State, LevelState::WaitingForPath);
}

// The third level's stage: a fixed bush on the first curve and a walking enemy by the right tower.
TEST_F(LevelScenario, TheStageTemplatePlacesBushesAndWalkingEnemiesThatTouchTheSoldiers) {
  ShowLevel(2);
  StartFromMenu();
  LevelStageManager& stage = level->CurrentStage();
  Bushes* bush = world.FindObjectOfType<Bushes>();
  WalkingEnemyUnit* enemy = world.FindObjectOfType<WalkingEnemyUnit>();
  ASSERT_TRUE(bush && enemy);
  EXPECT_TRUE(bush->DontRandom);
  EXPECT_EQ(bush->Type, GateType::AddUnits);
  EXPECT_NEAR(glm::distance(bush->transform().position(), stage.transform().position() + glm::vec3(0, 0, 2.5f)), 0, 1e-4f);

  const glm::vec3 patrolStart = enemy->transform().position();
  EXPECT_NEAR(patrolStart.z, stage.transform().position().z + 12.73f, 1e-3f) << "on its curve, where its stage stands";
  Step(20);
  EXPECT_GT(enemy->transform().position().x, patrolStart.x + 0.3f) << "patrolling";

  Tower& watchtower = *PointOf<Tower>(stage);
  level->SetPath({stage.StartPoint, engine::Ref<PathPoint>(watchtower)});
  ASSERT_TRUE(StepUntil([&] { return bush->Discovered(); }, 5)) << "the first soldier walked through it";
  int made = 0;
  for (const engine::Ref<PlayerUnit>& unit : level->PlayerUnits) made += unit->CreatedBy.Get() == &bush->gameObject();
  EXPECT_EQ(made, 2);
  ASSERT_TRUE(StepUntil([&] { return level->State == LevelState::WaitingForPath; }, 20));
  EXPECT_EQ(watchtower.NumberOfUnitsInside(), static_cast<int>(level->PlayerUnits.size())) << "the bush's soldiers walked on to the tower";
}

// The whole game's frame while 200 soldiers with their colliders, bodies, animators and skins walk
// the first curve: physics, triggers, animation, the interface, the footstep dust and the level's
// own work (headless).
TEST_F(LevelScenario, TheRealGameAllocatesNothingWhileAnArmyWalks) {
  game->Progress.startingUnits = 200;
  game->Progress.SkinsData().SelectedItem = 1;  // a hat on every soldier
  ShowLevel(0);
  StartFromMenu();
  const FootstepDust* dust = world.FindObjectOfType<FootstepDust>();
  ASSERT_TRUE(dust && dust->Dust);
  const engine::ParticleSystem& puffs = *dust->Dust;
  Step(30);
  EXPECT_EQ(puffs.particleCount(), 0) << "no dust while the army stands";
  LevelStageManager& stage = level->CurrentStage();
  level->SetPath({stage.StartPoint, engine::Ref<PathPoint>(*PointOf<Tower>(stage))});
  Step(60);
  const long before = engine::testing::AllocationCount();
  int mostPuffs = 0;
  for (int frame = 0; frame < 60; ++frame) {  // soldiers leave and walk; none has arrived yet
    Step();
    mostPuffs = std::max(mostPuffs, puffs.particleCount());
  }
  EXPECT_EQ(engine::testing::AllocationCount() - before, 0);
  EXPECT_GT(mostPuffs, 0) << "the march raises dust";
  EXPECT_LE(mostPuffs, puffs.maxParticles);
  EXPECT_GT(stage.StartPoint->NumberOfUnitsInside(), 0);
  EXPECT_EQ(PointOf<Tower>(stage)->NumberOfUnitsInside(), 0);
}

// A soldier's death burst sleeps while it lives, so that an army wakes without it, plays when it
// falls, and sleeps again once the soldier is back in its pool.
TEST_F(LevelScenario, AFallenSoldiersBurstPlaysAndSleepsAgainInThePool) {
  ShowLevel(0);
  StartFromMenu();
  Step(2);
  ASSERT_FALSE(level->PlayerUnits.empty());
  PlayerUnit& soldier = *level->PlayerUnits.ToList().front();
  const engine::ParticleSystem& burst = *soldier.DieParticle;
  EXPECT_FALSE(burst.gameObject().activeSelf());
  soldier.EnableDieVisuals();
  soldier.RemoveUnit(false);
  Step(3);
  EXPECT_TRUE(burst.gameObject().activeInHierarchy());
  EXPECT_GT(burst.particleCount(), 0);
  Step(3 * 60);
  ASSERT_FALSE(PoolManager::instance()->PlayerUnitPool[0]->IsSpawned(soldier.gameObject()));
  EXPECT_FALSE(burst.gameObject().activeSelf());
  EXPECT_EQ(burst.particleCount(), 0);
}

// A revive on the second stage rebuilds the army that began it, not the level's first army.
TEST_F(LevelScenario, AReviveOnTheSecondStageRebuildsTheArmyThatBeganIt) {
  ShowLevel(5);  // fork_in_the_road, then twin_rivers
  StartFromMenu();
  ASSERT_NO_FATAL_FAILURE(WinStageByTheLeftTower());
  ASSERT_TRUE(StepUntil([&] { return level->StageNumber == 1 && level->State == LevelState::WaitingForPath; }, 60));
  std::vector<std::pair<int, int>> began;
  for (const engine::Ref<PlayerUnit>& unit : level->PlayerUnits) began.emplace_back(unit->Level, unit->PowerLevel);
  const int coins = level->CoinsThisLevel();
  ASSERT_GT(coins, 0);

  for (const engine::Ref<PlayerUnit>& unit : level->PlayerUnits.ToList()) unit->RemoveUnit(false);
  level->State = LevelState::MovingOnPath;
  Step();
  ASSERT_EQ(game->GameState(), GameState::GameOverLose);
  game->Revive();
  ASSERT_TRUE(StepUntil([&] { return game->GameState() == GameState::Gameplay; }, 1));

  EXPECT_EQ(level->StageNumber, 1);
  EXPECT_EQ(level->CoinsThisLevel(), coins);
  const int reviveArmy = RemoteConfig::GetInt(RemoteConfig::ReviveArmyAdded);
  ASSERT_EQ(level->PlayerUnits.size(), began.size() + static_cast<std::size_t>(reviveArmy));
  const std::vector<engine::Ref<PlayerUnit>> army = level->PlayerUnits.ToList();
  for (std::size_t i = 0; i < began.size(); ++i) {
    EXPECT_EQ(army[i]->Level, began[i].first) << i;
    EXPECT_EQ(army[i]->PowerLevel, began[i].second) << i;
  }
  EXPECT_EQ(level->CurrentStage().StartPoint->NumberOfUnitsInside(), static_cast<int>(level->PlayerUnits.size()));
  EXPECT_TRUE(level->CurrentStage().EndPoint->CurentStage);
}

// A won stage that another follows reports its victory, then the next stage's start.
TEST_F(LevelScenario, AStageWonMidLevelIsFollowedByTheStartOfTheNext) {
  ASSERT_TRUE(SDKManager::instance()->ServicesActive());
  ShowLevel(5);  // two stages
  StartFromMenu();
  ASSERT_NO_FATAL_FAILURE(WinStageByTheLeftTower());
  ASSERT_TRUE(StepUntil([&] { return level->StageNumber == 1 && level->State == LevelState::WaitingForPath; }, 60));
  EXPECT_THAT(LevelReports(), testing::ElementsAre("level_started 6.1", "level_victory 6.1", "level_started 6.2"));
}

// Nothing takes a stage number past the level's stages for a stage: the frame's work waits, with
// one warning for the level rather than an error every frame.
TEST_F(LevelScenario, AStageNumberPastTheLevelsStagesIsWarnedOnceNotEveryFrame) {
  StartFromMenu();
  ASSERT_EQ(level->Stages.size(), 1u);
  engine::LogCapture log;
  level->StageNumber = 1;
  Step(30);
  EXPECT_EQ(level->StageInPlay(), nullptr);
  std::vector<engine::LogLine> complaints;
  for (const engine::LogLine& line : log.Lines())
    if (line.level >= engine::LogLevel::Warning) complaints.push_back(line);
  ASSERT_EQ(complaints.size(), 1u);
  EXPECT_EQ(complaints[0].text, "Stage 1 is not one of the level's 1 stages");
  EXPECT_EQ(game->GameState(), GameState::Gameplay);
}

// The cheat panel's level change: the level of the stored number is built at once behind the
// menu, without a change of state, and the menu's tap plays it.
TEST_F(LevelScenario, ReloadLevelBuildsTheStoredLevelWithoutAChangeOfState) {
  ASSERT_EQ(StageZ(), (std::vector<float>{-11}));
  game->Progress.Level = 5;
  engine::LogCapture log;
  game->ReloadLevel();
  Step();
  EXPECT_EQ(StageZ(), (std::vector<float>{-11, 14}));
  EXPECT_EQ(game->GameState(), GameState::Menu);
  EXPECT_FALSE(log.Contains(engine::LogLevel::Info, "GameManager state change"));
  StartFromMenu();
  EXPECT_EQ(level->Stages.size(), 2u);
}

}  // namespace
}  // namespace tt

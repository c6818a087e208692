// Battles at the enemy group and what a stage's end brings: coins, the next stage, the win or the loss.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "flow/playable_bounds.h"
#include "foundation/gameplay_configuration.h"
#include "foundation/message.h"
#include "foundation/messenger.h"
#include "level_fixture.h"
#include "level/stage_layout.h"

namespace tt {
namespace {

class BattleTest : public test::LevelTest {
 protected:
  static constexpr int kCap = 100;
  // The remote values the level reads, as a fetch would leave them.
  BattleTest() {
    services.remoteConfig.SetDefaults({{std::string(RemoteConfig::EndOfLevelMaxCoins), std::int64_t{kCap}},
                                       {std::string(RemoteConfig::EndOfLevelMultiplier), std::int64_t{5}}});
    level->OnRemoteConfigLoaded();
  }
  // An ordinary soldier of this power walking into the enemy group.
  PlayerUnit& Fighter(int power) {
    PlayerUnit& unit = pools->SpawnUnit(0, nullptr);
    unit.PowerLevel = power;
    level->AddUnit(unit);
    enemies->AddUnit(unit);
    return unit;
  }
  // Moves the enemies away so every fight runs to its one-second limit.
  void PushEnemiesBack() {
    for (const engine::Ref<EnemyUnit>& enemy : enemies->EnemiesInside)
      enemy->transform().SetPosition(enemy->transform().position() + glm::vec3(0, 0, 6));
  }
  std::vector<int> Attackers() const {
    std::vector<int> attackers;
    for (const engine::Ref<EnemyUnit>& enemy : enemies->EnemiesInside) attackers.push_back(enemy->Attackers);
    return attackers;
  }
};

TEST_F(BattleTest, TheWeakestFreeSoldierGoesAtTheWeakestEnemyThatStillNeedsAttackersThenTheFirstLevelIsWon) {
  SetUpStage({8, 3, 5});
  game->Progress.startingUnits = 0;
  Play();
  level->State = LevelState::MovingOnPath;
  PushEnemiesBack();
  for (int power : {10, 4, 4}) Fighter(power);
  ASSERT_EQ(ArmyPower(), 18);
  EXPECT_FALSE(enemies->PlayedBattleCry());

  // One pair a frame: 4 at the 3 (now full), 4 at the 5 (not yet), 10 at the 5 as well.
  const std::vector<std::vector<int>> expected{{4, 0, 0}, {4, 4, 0}, {4, 14, 0}, {4, 14, 0}};
  for (const std::vector<int>& attackers : expected) {
    Step();
    EXPECT_EQ(Attackers(), attackers);
  }
  EXPECT_TRUE(enemies->PlayedBattleCry());
  EXPECT_EQ(enemies->PowerLevel, 16);

  struct Heard {
    int stageWon = -1;
    int yardstickStarts = 0;
    void OnStage(const int& stage) { stageWon = stage; }
    void OnYardstick() { ++yardstickStarts; }
  } heard;
  Messenger<int>::AddListener(Message::OnStageCompleted, &heard, &Heard::OnStage);
  Messenger<>::AddListener(Message::OnYardstickStart, &heard, &Heard::OnYardstick);
  ASSERT_TRUE(StepUntil([&] { return level->State != LevelState::MovingOnPath; }, 5));
  Messenger<int>::RemoveListener(Message::OnStageCompleted, &heard, &Heard::OnStage);
  Messenger<>::RemoveListener(Message::OnYardstickStart, &heard, &Heard::OnYardstick);
  // Each fight costs both sides the weaker side's power: 18 against 16 leaves 2.
  EXPECT_TRUE(enemies->EnemiesInside.empty());
  EXPECT_EQ(ArmyPower(), 2);
  EXPECT_EQ(heard.stageWon, 0);
  EXPECT_EQ(level->State, LevelState::StageChange) << "level number 0 has no yardstick";
  EXPECT_EQ(level->CoinsThisLevel(), GameplayConfiguration::instance().CoinsPerStageWin[0]);

  Step(25);
  EXPECT_EQ(game->GameState(), GameState::Gameplay) << "the win comes 0.5 s later";
  Step(10);
  EXPECT_EQ(game->GameState(), GameState::GameOverWin);
  EXPECT_EQ(heard.yardstickStarts, 0);
}

TEST_F(BattleTest, BonusSoldiersFirstInLinePauseThePairingUntilAnOrdinarySoldierArrives) {
  SetUpStage({3});
  Play();
  level->SetPath(Route({start, tower, enemies}));
  PushEnemiesBack();
  enemies->EnemiesInside.front()->PowerLevel = 2;
  Step(5);
  EXPECT_EQ(Attackers(), std::vector<int>{0});
  EXPECT_EQ(enemies->PowerLevel, 3) << "nor is the enemy power refreshed";

  Fighter(5);
  Step();  // the bonus soldiers join the army and now fight like the rest
  EXPECT_EQ(Attackers(), std::vector<int>{1});
  EXPECT_EQ(enemies->PowerLevel, 2);
}

TEST_F(BattleTest, CoinsOfEverySourceStopAtTheCap) {
  Play();
  level->AddCoins(kCap - 10);
  level->AddCoins(25);
  EXPECT_EQ(level->CoinsThisLevel(), kCap);
}

TEST_F(BattleTest, TheLevelsCoinsSaturateBetweenNothingAndTheCap) {
  struct Case {
    std::int64_t cap;
    int start, amount, expected;
  };
  // The largest cap the remote values accept, with amounts at the int limits.
  constexpr int kTop = kMostCoinsOfALevel;
  for (const Case c : {Case{kTop, kTop - 5, 10, kTop}, {kTop, 10, INT_MAX, kTop}, {kCap, 90, INT_MAX, kCap},
                       {kTop, 50, INT_MIN, 0}}) {
    services.remoteConfig.SetDefaults({{std::string(RemoteConfig::EndOfLevelMaxCoins), c.cap}});
    level->OnRemoteConfigLoaded();
    level->AddCoins(-level->CoinsThisLevel());
    level->AddCoins(c.start);
    level->AddCoins(c.amount);
    EXPECT_EQ(level->CoinsThisLevel(), c.expected) << "cap " << c.cap << ": " << c.start << " + " << c.amount;
  }
}

class TwoStageTest : public BattleTest {
 protected:
  void SetUp() override {
    SetUpStage({1});
    second = &BuildStage(StageOrigin(1), {1});
    const std::vector<glm::vec3> walk{stage->EndPoint->transform().position(), second->StartPoint->transform().position()};
    level->BetweenStagesPaths.push_back(std::make_shared<const engine::CurvePath>(engine::BezierPath::FromAnchors(walk)));
    game->Progress.startingUnits = 3;
  }
  LevelStageManager* second = nullptr;
};

TEST_F(TwoStageTest, AWonStagePaysItsCoinsTheArmyWalksToTheNextStageAndDyingOutThereLosesTheLevel) {
  Play();
  level->State = LevelState::MovingOnPath;
  std::vector<engine::Ref<PlayerUnit>> army = level->PlayerUnits.ToList();
  for (const engine::Ref<PlayerUnit>& unit : army) {
    start->RemoveUnit(*unit);
    enemies->AddUnit(*unit);
  }
  ASSERT_TRUE(StepUntil([&] { return level->State == LevelState::StageChange; }, 3));
  EXPECT_EQ(level->CoinsThisLevel(), GameplayConfiguration::instance().CoinsPerStageWin[0]);
  EXPECT_EQ(ArmyPower(), 2);

  ASSERT_TRUE(StepUntil([&] { return level->StageNumber == 1; }, 2));
  EXPECT_FALSE(stage->EndPoint->CurentStage);
  EXPECT_TRUE(second->EndPoint->CurentStage);
  ASSERT_TRUE(StepUntil([&] { return level->State == LevelState::WaitingForPath; }, 20));
  EXPECT_EQ(second->StartPoint->NumberOfUnitsInside(), 2);

  // An army that dies out on the move loses the stage, and with it the level.
  for (const engine::Ref<PlayerUnit>& unit : level->PlayerUnits.ToList()) unit->RemoveUnit(false);
  level->State = LevelState::MovingOnPath;
  Step();
  EXPECT_EQ(game->GameState(), GameState::GameOverLose);
  EXPECT_EQ(level->State, LevelState::StageChange);
}

}  // namespace
}  // namespace tt

// The real game's lose screen, tapped with the pointer as a player taps it.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "content/main_scene_fixture.h"
#include "foundation/message.h"
#include "foundation/messenger.h"
#include "level/level_stage_manager.h"
#include "level/path_point.h"
#include "platform/log/log_capture.h"
#include "services/ads_manager.h"
#include "ui/lose_gui_panel.h"
#include "units/enemy_group_point.h"
#include "units/player_unit.h"
#include "units/pool_manager.h"

namespace tt {
namespace {

// What the screen told the rest of the game.
struct Heard {
  int rvAdWatched = 0;
  void OnRvAdWatched() { ++rvAdWatched; }
};

class LoseScreenTest : public test::MainSceneTest {
 protected:
  void SetUp() override {
    MainSceneTest::SetUp();
    if (HasFatalFailure()) return;
    lose = world.FindObjectOfType<LoseGuiPanel>();
    ASSERT_NE(lose, nullptr);
    Messenger<>::AddListener(Message::RvAdWatched, &heard, &Heard::OnRvAdWatched);
    services.ads.OnRewardedDisplayed().Add([this](const std::string&) { ++adsShown; });
  }
  void TearDown() override { Messenger<>::RemoveListener(Message::RvAdWatched, &heard, &Heard::OnRvAdWatched); }

  // Plays the level of this index until its army is gone: the stage is lost.
  void LoseLevel(int index) {
    ShowLevel(index);
    StartFromMenu();
    for (const engine::Ref<PlayerUnit>& unit : level->PlayerUnits.ToList()) unit->RemoveUnit(false);
    level->State = LevelState::MovingOnPath;
    Step();
    ASSERT_EQ(game->GameState(), GameState::GameOverLose);
  }
  // Levels from the second on offer rewarded ads; one has loaded by then.
  void LoseWithAnAdReady() {
    game->Progress.Level = 1;
    ASSERT_TRUE(StepUntil([] { return AdsManager::instance()->IsRewardedADReady(); }, 5));
    ASSERT_NO_FATAL_FAILURE(LoseLevel(1));
  }
  // The screen shows after its own delay; a player taps once it takes taps.
  void Tap(const engine::Button& button) {
    ASSERT_TRUE(StepUntil([&] { return button.IsInteractable() && button.gameObject().activeInHierarchy(); }, 3));
    TapOn(button.gameObject());
  }
  bool NoThanksShown() const { return lose->NoThanksButtonView->activeSelf(); }

  LoseGuiPanel* lose = nullptr;
  Heard heard;
  int adsShown = 0;
};

TEST_F(LoseScreenTest, TheReviveLabelNamesTheRemoteReviveArmy) {
  EXPECT_EQ(lose->RvButtonText->text(), "START WITH +15");
}

TEST_F(LoseScreenTest, WithAnAdReadyNoThanksWaitsForTheDelayOfGameTimeFromTheStateChange) {
  ASSERT_NO_FATAL_FAILURE(LoseWithAnAdReady());
  ASSERT_FLOAT_EQ(lose->ShowNoThanksAfter, 2.0f) << "the remote default";
  EXPECT_TRUE(lose->RvButton->interactable());
  EXPECT_FALSE(NoThanksShown());
  const double lostAt = world.time().time();
  ASSERT_TRUE(StepUntil([&] { return NoThanksShown(); }, 3));
  EXPECT_NEAR(world.time().time() - lostAt, 2.0, 1.5 / 60);
}

TEST_F(LoseScreenTest, WithoutAnAdNoThanksShowsAtOnceAndLeadsToTheSameLevelInTheMenu) {
  ASSERT_NO_FATAL_FAILURE(LoseLevel(0));  // the first level offers no rewarded ads
  EXPECT_TRUE(NoThanksShown());
  EXPECT_FALSE(lose->RvButton->interactable());
  ASSERT_NO_FATAL_FAILURE(Tap(*lose->NoThanksButton));
  ASSERT_TRUE(StepUntil([&] { return game->GameState() == GameState::Menu; }, 1));
  EXPECT_EQ(game->Progress.Level, 0);
  EXPECT_EQ(adsShown, 0);
}

// A tap on the revive button during the delay: the ad plays, pays, and the level plays on, while
// no-thanks never appears.
TEST_F(LoseScreenTest, AWatchedAdRevivesAndNoThanksNeverShows) {
  ASSERT_NO_FATAL_FAILURE(LoseWithAnAdReady());
  ASSERT_NO_FATAL_FAILURE(Tap(*lose->RvButton));
  bool shown = false;
  ASSERT_TRUE(StepUntil([&] {
    shown = shown || NoThanksShown();
    return game->GameState() == GameState::Gameplay;
  }, 15));
  Step(180);
  EXPECT_FALSE(shown || NoThanksShown());
  EXPECT_TRUE(game->IsRevive);
  EXPECT_EQ(heard.rvAdWatched, 1);
  EXPECT_EQ(adsShown, 1);
}

TEST_F(LoseScreenTest, TwoQuickTapsOnReviveRequestOneAd) {
  ASSERT_NO_FATAL_FAILURE(LoseWithAnAdReady());
  ASSERT_TRUE(StepUntil([&] { return lose->RvButton->IsInteractable() && lose->RvButton->gameObject().activeInHierarchy(); }, 3));
  engine::LogCapture log;
  const engine::RectTransform& face = *lose->RvButton->GetComponent<engine::RectTransform>();
  const glm::vec2 middle = ((*face.PixelCorners())[0] + (*face.PixelCorners())[2]) * 0.5f;
  const std::int64_t frame = world.time().frameCount();
  pointer.Press(frame + 1, middle).Release(frame + 2).Press(frame + 3, middle).Release(frame + 4);
  Step(6);
  ASSERT_TRUE(StepUntil([&] { return game->GameState() == GameState::Gameplay; }, 15));
  EXPECT_EQ(adsShown, 1);
  EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "Rewarded Ad is not ready!")) << "no second request";
}

// The player closes the ad before its countdown ends: no reward, back to the menu. A reward paid
// on an earlier lose of the same level does not count for it.
TEST_F(LoseScreenTest, ADismissedAdLeadsToTheMenuWithoutARevive) {
  for (const bool revivedBefore : {false, true}) {
    SCOPED_TRACE(revivedBefore ? "after a revive" : "first lose");
    if (revivedBefore) {
      ASSERT_NO_FATAL_FAILURE(LoseWithAnAdReady());
      ASSERT_NO_FATAL_FAILURE(Tap(*lose->RvButton));
      ASSERT_TRUE(StepUntil([&] { return game->GameState() == GameState::Gameplay; }, 15));
      ASSERT_TRUE(StepUntil([&] { return AdsManager::instance()->IsRewardedADReady(); }, 5));
      for (const engine::Ref<PlayerUnit>& unit : level->PlayerUnits.ToList()) unit->RemoveUnit(false);
      level->State = LevelState::MovingOnPath;
      Step();
      ASSERT_EQ(game->GameState(), GameState::GameOverLose);
    } else {
      ASSERT_NO_FATAL_FAILURE(LoseWithAnAdReady());
    }
    const int watched = heard.rvAdWatched;
    ASSERT_NO_FATAL_FAILURE(Tap(*lose->RvButton));
    ASSERT_TRUE(StepUntil([&] { return services.ads.IsShowing(); }, 2));
    Step(30);
    ASSERT_TRUE(services.ads.Close()) << "closed before the countdown ends";
    ASSERT_TRUE(StepUntil([&] { return game->GameState() == GameState::Menu; }, 2));
    EXPECT_EQ(heard.rvAdWatched, watched);
    Step(60);
    EXPECT_EQ(game->GameState(), GameState::Menu);
  }
}

// A real defeat on the second level: its weak road halves the one soldier away. The revive
// rebuilds that stage with its first army plus the revive soldiers, and they win it.
TEST_F(LoseScreenTest, ARevivedStagePlaysOnWithItsFirstArmyAndTheReviveSoldiers) {
  ShowLevel(1);  // fork_in_the_road: the left tower adds six, the right one halves
  ASSERT_TRUE(StepUntil([] { return AdsManager::instance()->IsRewardedADReady(); }, 5));
  StartFromMenu();
  const int coinsBefore = level->CoinsThisLevel();
  auto tower = [&](bool left) -> PathPoint& {
    for (const engine::Ref<PathPoint>& point : level->CurrentStage().PathPoints)
      if (point->gameObject().name() == (left ? "left" : "right")) return *point;
    throw std::logic_error("no such tower");
  };
  const std::vector<int> began{level->PlayerUnits.front()->PowerLevel};
  ASSERT_EQ(level->PlayerUnits.size(), 1u);
  level->SetPath({level->CurrentStage().StartPoint, tower(false), level->CurrentStage().EndPoint});
  ASSERT_TRUE(StepUntil([&] { return game->GameState() == GameState::GameOverLose; }, 20));

  ASSERT_NO_FATAL_FAILURE(Tap(*lose->RvButton));
  ASSERT_TRUE(StepUntil([&] { return game->GameState() == GameState::Gameplay; }, 15));
  const int reviveArmy = RemoteConfig::GetInt(RemoteConfig::ReviveArmyAdded);
  ASSERT_EQ(static_cast<int>(level->PlayerUnits.size()), 1 + reviveArmy);
  int power = 0;
  for (const engine::Ref<PlayerUnit>& unit : level->PlayerUnits) power += unit->PowerLevel;
  EXPECT_EQ(static_cast<int>(level->PlayerPowerLevel()), power);
  EXPECT_EQ(level->PlayerUnits.front()->PowerLevel, began.front());
  EXPECT_EQ(level->StageNumber, 0);
  EXPECT_EQ(level->CoinsThisLevel(), coinsBefore);
  LevelStageManager& stage = level->CurrentStage();
  EXPECT_EQ(stage.StartPoint->NumberOfUnitsInside(), 1 + reviveArmy);
  EXPECT_EQ(stage.EndPoint->NumberOfUnitsInside(), 0) << "the failed attempt's reward soldiers are gone";
  int lentOut = 0;
  for (const auto& pool : PoolManager::instance()->PlayerUnitPool) lentOut += pool->SpawnedCount();
  EXPECT_EQ(lentOut, 1 + reviveArmy) << "no soldier of the lost attempt is still out";
  for (const engine::Ref<PathPoint>& point : stage.PathPoints)
    if (point != stage.StartPoint) {
      EXPECT_EQ(point->NumberOfUnitsInside(), 0) << point->gameObject().name();
    }

  level->SetPath({stage.StartPoint, tower(true), stage.EndPoint});
  EXPECT_TRUE(StepUntil([&] { return game->GameState() == GameState::GameOverWin; }, 60));
}

}  // namespace
}  // namespace tt

/*
 * Plays the real game scene and checks its gameplay screen: stage markers, buttons, coin pops, the
 * enemy label and the power badges. The fixture records sounds and button messages, and its
 * helpers turn both, along with the markers' tints, into values that are easy to compare. Most
 * tests show a level, start it from the menu, and then either tap elements, broadcast messages or
 * call the screen directly. Game time passes only as frames are stepped, so waits and the order of
 * steps decide what a test sees.
 */
#include "content/gameplay_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "content/main_scene_fixture.h"
#include "foundation/message.h"
#include "foundation/messenger.h"
#include "level/level_stage_manager.h"
#include "platform/audio/audio.h"
#include "platform/audio/recording_backend.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/tween/case_name.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/badge_punch.h"
#include "ui/button_type.h"
#include "ui/gameplay_menu_panel.h"
#include "units/enemy_group_point.h"
#include "units/player_unit.h"

namespace tt {
namespace {

// The real game with its gameplay screen, sounds recorded.
class GameplayScreenTest : public test::MainSceneTest {
 protected:
  void SetUp() override {
    // Opened before the base set-up, so that sounds started there already go to the recorder.
    world.system<engine::Audio>().Open(engine::Audio::Mode::Recording);
    MainSceneTest::SetUp();
    // A fatal failure in the base set-up returns only from that function, so it has to be checked
    // before going on.
    if (HasFatalFailure()) return;
    hud = GameplayMenuPanel::instance();
    ASSERT_NE(hud, nullptr);
    Messenger<ButtonType>::AddListener(Message::OnButtonClick, &RecordClick);
    // The list is static and outlives a test, so clicks from an earlier one are dropped here.
    clicks().clear();
  }
  void TearDown() override { Messenger<ButtonType>::RemoveListener(Message::OnButtonClick, &RecordClick); }

  // Static because the listener is a plain function with no fixture to write to. TearDown has to
  // remove that same function, or later tests would record each click more than once.
  static std::vector<ButtonType>& clicks() {
    static std::vector<ButtonType> recorded;
    return recorded;
  }
  static void RecordClick(ButtonType type) { clicks().push_back(type); }

  engine::GameObject& Element(const char* path) { return HudElement(path); }
  void Tap(const char* path) { TapHud(path); }
  bool ConfirmationShown() { return Element("View/ConfirmationPanel").activeSelf(); }
  // At 60 frames to the second, 0.8 s is 48 steps; a part of a frame is cut off.
  void WaitGameSeconds(float seconds) { Step(static_cast<int>(seconds * 60)); }
  int OneShotsOf(const std::string& clip) {
    int count = 0;
    // The comparison adds 1 for a one-shot of this clip and 0 for any other record.
    for (const engine::AudioRecord& record : world.system<engine::Audio>().recorder()->records())
      count += record.kind == engine::AudioRecord::Kind::OneShot && record.clip == clip;
    return count;
  }

  // Each marker as a letter: A active, W waiting, D done, - hidden; stage dots first, then the boss star.
  std::string Markers() const {
    std::string letters;
    // Tints are compared exactly with the screen's own three colours. Any other tint gives '?',
    // which no expected string contains, so it shows up in the failure.
    auto letter = [&](const engine::Ref<engine::Image>& marker) {
      if (!marker->gameObject().activeSelf()) return '-';
      const glm::vec4 tint = marker->color();
      if (tint == hud->StageActiveColor) return 'A';
      if (tint == hud->StageDoneColor) return 'D';
      if (tint == hud->StageWaitingColor) return 'W';
      return '?';
    };
    for (const engine::Ref<engine::Image>& marker : hud->Stages) letters += letter(marker);
    letters += letter(hud->BossStage);
    return letters;
  }
  // Announces a won stage without fighting it, so the markers can be tested apart from the battle.
  void CompleteStage(int stage) { Messenger<int>::Broadcast(Message::OnStageCompleted, stage); }

  GameplayMenuPanel* hud = nullptr;
};

using test::kHome;
using test::kNo;
using test::kRestart;
using test::kSkip;
using test::kYes;

struct MarkerCase {
  const char* name;
  int level;      // level number from 0
  int completed;  // stages won so far
  const char* markers;
};

// Found by GoogleTest through its name, so a failing case prints its name instead of its raw
// bytes.
void PrintTo(const MarkerCase& row, std::ostream* out) { *out << row.name; }

class StageMarkers : public GameplayScreenTest, public ::testing::WithParamInterface<MarkerCase> {};

// Level 9 is two stages and a boss stage; level 0 one ordinary stage.
TEST_P(StageMarkers, TheMarkersFollowTheWonStages) {
  const MarkerCase& row = GetParam();
  ShowLevel(row.level);
  StartFromMenu();
  // Stages are announced in order from 0, as in play: two wins on level 9 send 0 and then 1.
  for (int stage = 0; stage < row.completed; ++stage) CompleteStage(stage);
  EXPECT_EQ(Markers(), row.markers);
}

// With two ordinary stages the first two letters are used, the next two dots stay hidden and the
// last letter is the boss star. After one win the first dot is done and the second active,
// "DA--W"; after two the star is active, "DD--A". Without a boss stage the star is hidden too,
// "D----".
INSTANTIATE_TEST_SUITE_P(Levels, StageMarkers,
                         ::testing::Values(MarkerCase{"BossLevelAtStart", 9, 0, "AW--W"},
                                           MarkerCase{"BossLevelAfterTheFirstStage", 9, 1, "DA--W"},
                                           MarkerCase{"BossLevelAfterTheSecondStage", 9, 2, "DD--A"},
                                           MarkerCase{"BossLevelWon", 9, 3, "DD--D"},
                                           MarkerCase{"OneStageLevelWon", 0, 1, "D----"}),
                         engine::testing::CaseName());

TEST_F(GameplayScreenTest, PreparingALevelHidesTheMarkersAndAReviveKeepsTheTintsOfTheFailedAttempt) {
  ShowLevel(9);
  StartFromMenu();
  CompleteStage(0);
  ASSERT_EQ(Markers(), "DA--W");
  // The army dies out on the way.
  for (const engine::Ref<PlayerUnit>& unit : level->PlayerUnits.ToList()) unit->RemoveUnit(false);
  // With no units left, the next step on the path loses the level, which the revive needs.
  level->State = LevelState::MovingOnPath;
  Step();
  ASSERT_EQ(game->GameState(), GameState::GameOverLose);
  game->Revive();
  // Preparing comes first and hides the markers; their tints are checked once play is back.
  ASSERT_TRUE(StepUntil([&] { return game->GameState() == GameState::PreGameplay; }, 1));
  EXPECT_EQ(Markers(), "-----");
  ASSERT_TRUE(StepUntil([&] { return game->GameState() == GameState::Gameplay; }, 1));
  EXPECT_EQ(Markers(), "DA--W");
  CompleteStage(1);
  EXPECT_EQ(Markers(), "DD--A") << "the stage being played when the army was lost is still the current one";
}

TEST_F(GameplayScreenTest, TheLevelNumbersFlankTheMarkers) {
  ShowLevel(9);
  StartFromMenu();
  // Level numbers count from 0 inside the game and from 1 on screen, so 9 reads "10" with "11"
  // next.
  EXPECT_EQ(hud->CurrentLevelText->text(), "10");
  EXPECT_EQ(hud->NextLevelText->text(), "11");
}

TEST_F(GameplayScreenTest, TheButtonsIgnoreTapsForTheFirstSecondOfPlayThenHomeAsksFirst) {
  ShowLevel(1);
  StartFromMenu();
  // The screen itself takes taps after its fade-in; the buttons wait a whole second of game time.
  WaitGameSeconds(0.8f);
  Tap(kHome);
  Tap(kRestart);
  EXPECT_FALSE(ConfirmationShown());
  EXPECT_TRUE(clicks().empty());
  EXPECT_EQ(game->GameState(), GameState::Gameplay);

  // Together with the 0.8 s before, this makes the full second: 48 + 12 = 60 frames.
  WaitGameSeconds(0.2f);
  Tap(kHome);
  EXPECT_TRUE(ConfirmationShown());
  EXPECT_EQ(clicks(), std::vector<ButtonType>{ButtonType::HomeScreen});
  Step(15);  // the input lock after a press
  Tap(kNo);
  EXPECT_FALSE(ConfirmationShown());
  EXPECT_EQ(game->GameState(), GameState::Gameplay);

  // The answer was a press too, so its input lock has to pass before the next tap.
  Step(15);
  Tap(kHome);
  Step(15);
  Tap(kYes);
  ASSERT_TRUE(StepUntil([&] { return game->GameState() == GameState::Menu; }, 1));
  EXPECT_EQ(game->Progress.Level, 1) << "leaving is not winning";
}

TEST_F(GameplayScreenTest, RestartPlaysTheLevelAgainFromItsStart) {
  ShowLevel(1);
  StartFromMenu();
  WaitGameSeconds(1.1f);
  Tap(kRestart);
  EXPECT_EQ(clicks(), std::vector<ButtonType>{ButtonType::Restart});
  // Waiting for the preparing state first matters: the old attempt is still in Gameplay, so
  // waiting for that alone could succeed before any restart.
  ASSERT_TRUE(StepUntil([&] { return game->GameState() == GameState::PreGameplay; }, 1));
  ASSERT_TRUE(StepUntil([&] { return game->GameState() == GameState::Gameplay; }, 1));
  EXPECT_EQ(game->Progress.Level, 1);
  EXPECT_EQ(Markers(), "A----");
}

TEST_F(GameplayScreenTest, TheYardstickLocksTheButtonsAndGreysTheSkipButton) {
  ShowLevel(1);
  StartFromMenu();
  // Gets past the first second of play, so a tap ignored below is ignored because of the
  // yardstick.
  WaitGameSeconds(1.1f);
  Messenger<>::Broadcast(Message::OnYardstickStart);
  Tap(kHome);
  EXPECT_FALSE(ConfirmationShown());
  for (const engine::Ref<engine::Graphic>& graphic : hud->SkipButtonGraphics) EXPECT_EQ(graphic->color(), hud->InactiveColor);
}

TEST_F(GameplayScreenTest, ARewardForTheSkipAdGoesToTheNextLevelWithoutItsCoins) {
  ShowLevel(3);  // rewarded ads start from the second level
  StartFromMenu();
  // Taken before the level earns its 40, so equal totals at the end show that those were not paid
  // out.
  const int coins = game->Progress.coins;
  level->AddCoins(40);  // earned in the level so far
  WaitGameSeconds(1.1f);
  Tap(kSkip);
  EXPECT_EQ(clicks(), std::vector<ButtonType>{ButtonType::SkipLevel_RV});
  ASSERT_TRUE(StepUntil([&] { return game->GameState() == GameState::Menu; }, 60));
  EXPECT_EQ(game->Progress.Level, 4);
  EXPECT_EQ(game->Progress.GUILevel(), 5);
  EXPECT_EQ(game->Progress.coins, coins);
}

TEST_F(GameplayScreenTest, TenCoinPopsWithinASecondPlayTheCollectSoundOnceAndTheCoinsGo) {
  ShowLevel(1);
  StartFromMenu();
  const int before = OneShotsOf("collect_chime");
  const glm::vec3 at = level->CurrentStage().EndPoint->transform().position();
  // Ten pops 5 frames apart put the last one at frame 45, or 0.75 s after the first.
  for (int i = 0; i < 10; ++i) {
    hud->AddCoinOnPosition(at, 0);
    Step(5);
  }
  EXPECT_EQ(OneShotsOf("collect_chime") - before, 1);
  // The first coin is 50 frames old here and still present, so the coins do outlast the pops.
  EXPECT_EQ(hud->CoinsHolderPanel->transform().childCount(), 10);
  WaitGameSeconds(2);
  hud->AddCoinOnPosition(at, 0);
  EXPECT_EQ(OneShotsOf("collect_chime") - before, 2) << "a second later it plays again";
  Step(3);
  // The ten old coins are gone; the one left is the coin just added.
  EXPECT_EQ(hud->CoinsHolderPanel->transform().childCount(), 1) << "the coins remove themselves";
}

TEST_F(GameplayScreenTest, TheEnemyLabelHidesAtZeroAndAnyOtherNumberShowsIt) {
  ShowLevel(1);
  StartFromMenu();
  engine::GameObject& badge = hud->EnemyPowerPanel->UiPanel->gameObject();
  EXPECT_TRUE(badge.activeSelf()) << "the enemy group of the first stage";
  // The -3 shows that only zero itself hides the label, not everything below one, and the second
  // zero hides it after it was shown.
  for (const auto& [power, shown] : std::vector<std::pair<int, bool>>{{0, false}, {7, true}, {0, false}, {-3, true}, {12, true}}) {
    hud->UpdateEnemyLevel(power);
    EXPECT_EQ(badge.activeSelf(), shown) << power;
    if (shown) {
      EXPECT_EQ(hud->EnemyPowerTxt->text(), std::to_string(power));
    }
  }
}

// A falling number swells its badge; a rising or a first one does not. A flood of falls keeps it
// pulsing within its swell, and it always settles exactly at its resting size.
TEST_F(GameplayScreenTest, ThePowerBadgesSwellWhenTheirNumbersFallAndSettleAtTheirSize) {
  ShowLevel(1);
  StartFromMenu();
  struct Badge {
    const char* name;
    std::function<void(int)> show;
    BadgePunch* punch;
  };
  for (const Badge& badge : {Badge{"player", [&](int n) { hud->UpdatePowerLevel(n); }, hud->PlayerPowerPunch.Get()},
                             Badge{"enemy", [&](int n) { hud->UpdateEnemyLevel(n); }, hud->EnemyPowerPunch.Get()}}) {
    SCOPED_TRACE(badge.name);
    ASSERT_NE(badge.punch, nullptr);
    Step(30);
    // Taken after half a second of rest, as a size read during a swell would spoil the comparisons
    // below.
    const glm::vec3 rest = badge.punch->transform().localScale();
    // 5000 and 6000 are rises and must not swell the badge; 5999 is a fall by one, which is
    // enough.
    for (const auto& [number, punches] : std::vector<std::pair<int, bool>>{{5000, false}, {6000, false}, {5999, true}}) {
      Step(30);
      badge.show(number);
      EXPECT_EQ(badge.punch->isPunching(), punches) << number;
    }
    float largest = 0;
    for (int frame = 0; frame < 30; ++frame) {
      // Each frame shows 33 falling numbers: frame 0 runs from 5000 to 4968 and frame 1 starts at
      // 4960, so no call is ever a rise.
      for (int i = 0; i < 1000 / 30; ++i) badge.show(5000 - frame * 40 - i);
      Step();
      // Measured against the resting size, so the badge's own scale does not matter.
      largest = std::max(largest, badge.punch->transform().localScale().x / rest.x);
    }
    EXPECT_GT(largest, 1.1f);
    // Falls that come during a swell must not add up beyond the swell of a single one.
    EXPECT_LE(largest, 1 + BadgePunch::kSwell + 1e-4f);
    Step(30);
    EXPECT_FALSE(badge.punch->isPunching());
    // Compared exactly, so even a tiny drift left by the many restarts would fail.
    EXPECT_EQ(badge.punch->transform().localScale(), rest);
  }
  // Hidden mid-swell, as when the last enemy falls: it shows again at its size.
  BadgePunch& enemy = *hud->EnemyPowerPunch;
  const glm::vec3 rest = enemy.transform().localScale();
  // The loop left the enemy number at 3808, so 3 is a fall and starts a swell.
  hud->UpdateEnemyLevel(3);
  Step(5);
  ASSERT_TRUE(enemy.isPunching());
  hud->UpdateEnemyLevel(0);
  // No step follows the hiding call, so the call itself has to put the size back.
  EXPECT_EQ(enemy.transform().localScale(), rest);
}

}  // namespace
}  // namespace tt

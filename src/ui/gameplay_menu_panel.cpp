/*
 * Drives the gameplay screen from three messages and a set of direct calls. Awake subscribes and
 * wires the buttons; OnGameStateChange then resets the screen on PreGameplay and, on Gameplay,
 * lays out the stage markers and unlocks the buttons a second later. Stage progress is kept in
 * _currentStage, which SetupProgressPanel zeroes and OnStageCompleted advances, so the layout has
 * to come before the first completed stage. Power numbers go through ShowNumber, which remembers
 * what is on the label. Coin pops are tweened objects under CoinsHolderPanel, and the kind that
 * credits coins does so at its very end.
 */
#include "ui/gameplay_menu_panel.h"

#include <optional>
#include <string>

#include "flow/game_manager.h"
#include "flow/playable_bounds.h"
#include "foundation/component_extensions.h"
#include "foundation/gui_configuration.h"
#include "foundation/message.h"
#include "foundation/messenger.h"
#include "level/level_manager.h"
#include "level/level_stage_manager.h"
#include "platform/core/world.h"
#include "platform/log/format.h"
#include "platform/log/log.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/tween/transform_tweens.h"
#include "platform/ui/rect_layout.h"
#include "platform/ui/ui_tweens.h"
#include "presentation/audio_manager.h"
#include "services/ads_manager.h"
#include "ui/canvas_point.h"
#include "ui/gui_helper.h"

namespace tt {
namespace {

// A coin pop: it rises this far (canvas units) in the first step, each step lasting this long.
constexpr float kCoinRise = 50;
constexpr float kCoinStepSeconds = 0.3f;
// The balance sits this many window pixels in from the top-right corner.
constexpr float kCoinEndInset = 150;

void PlayButtonSound() {
  if (AudioManager* audio = AudioManager::instance()) audio->PlayButtonSound();
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

// `shown` is the caller's memory of the number on the label, with -1 for none yet. Going from -1
// to 50 only writes the text, 50 to 40 also punches the badge, and 40 to 45 writes without a
// punch.
void ShowNumber(const engine::Ref<engine::Text>& text, int value, int& shown, const engine::Ref<BadgePunch>& punch) {
  // A fight changes the number every frame; an unchanged one is not laid out again.
  if (!text || value == shown) return;
  if (punch && shown >= 0 && value < shown) punch->Punch();
  shown = value;
  text->SetText(std::to_string(value));
}

}  // namespace

void GameplayMenuPanel::Awake() {
  Messenger<GameState, GameState>::AddListener(Message::PostGameStateChange, this, &GameplayMenuPanel::OnGameStateChange);
  Messenger<int>::AddListener(Message::OnStageCompleted, this, &GameplayMenuPanel::OnStageCompleted);
  Messenger<>::AddListener(Message::OnYardstickStart, this, &GameplayMenuPanel::OnYardstickStart);
  _listening = true;

  // The action, then the press report, then the click sound.
  if (HomeButton) {
    HomeButton->onClick().AddListener([this] { SetActive(ConfirmationPanel, true); });
    HomeButton->onClick().AddListener([] { GuiHelper::OnButtonClick(ButtonType::HomeScreen); });
    HomeButton->onClick().AddListener(PlayButtonSound);
  }
  if (RestartButton) {
    // The game manager is looked up at each press, not captured here, so the listener holds no
    // pointer that could go stale.
    RestartButton->onClick().AddListener([] {
      if (GameManager* game = GameManager::instance()) game->RestartLevel();
    });
    RestartButton->onClick().AddListener([] { GuiHelper::OnButtonClick(ButtonType::Restart); });
    RestartButton->onClick().AddListener(PlayButtonSound);
  }
  if (SkipButton) {
    SkipButton->onClick().AddListener([this] { SkipLevel(); });
    SkipButton->onClick().AddListener([] { GuiHelper::OnButtonClick(ButtonType::SkipLevel_RV); });
    SkipButton->onClick().AddListener(PlayButtonSound);
  }
  if (SpeedUpButton) {
    SpeedUpButton->onDown().AddListener([this] { OnSpeedupDown(); });
    SpeedUpButton->onUp().AddListener([this] { OnSpeedupUp(); });
  }
  if (ConfirmationYesButton) {
    ConfirmationYesButton->onClick().AddListener([] {
      if (GameManager* game = GameManager::instance()) game->GoToMenu();
    });
    ConfirmationYesButton->onClick().AddListener(PlayButtonSound);
  }
  if (ConfirmationNoButton) {
    ConfirmationNoButton->onClick().AddListener([this] { SetActive(ConfirmationPanel, false); });
    ConfirmationNoButton->onClick().AddListener(PlayButtonSound);
  }
}

void GameplayMenuPanel::OnDestroy() {
  // A panel destroyed before it ever woke has nothing to remove.
  if (!_listening) return;
  Messenger<GameState, GameState>::RemoveListener(Message::PostGameStateChange, this,
                                                  &GameplayMenuPanel::OnGameStateChange);
  Messenger<int>::RemoveListener(Message::OnStageCompleted, this, &GameplayMenuPanel::OnStageCompleted);
  Messenger<>::RemoveListener(Message::OnYardstickStart, this, &GameplayMenuPanel::OnYardstickStart);
}

void GameplayMenuPanel::OnGameStateChange(const GameState& state, const GameState& /*previous*/) {
  switch (state) {
    case GameState::PreGameplay:
      // A new level's first numbers are no fall, whatever the last level ended on.
      _shownPower = -1;
      _shownEnemyPower = -1;
      // The banner and the unlocking of the buttons belong to the attempt that started them.
      StopAllRoutines();
      // A banner routine that was stopped never reaches its own hiding step, so the panel is
      // hidden here.
      SetActive(PerfectPanel, false);
      SetButtonsInteractable(false);
      SetActive(SpeedUpPanel, false);
      ShowPlayerPowerLevel(true);
      HideStageMarkers();
      SetActive(ConfirmationPanel, false);
      break;
    case GameState::Gameplay:
      SetActive(SpeedUpPanel, false);
      // PreGameplay hid all the markers; this shows again the ones the level needs.
      SetupProgressPanel();
      // Kept through a win or a loss; the yardstick or the next attempt locks them again.
      ComponentExtensions::Invoke(*this, [this] { EnableButtons(); }, 1.0f);
      break;
    default:
      // Any other state closes the confirmation, so an open question does not stay up once play
      // has ended.
      SetActive(ConfirmationPanel, false);
      break;
  }
}

void GameplayMenuPanel::UpdatePowerLevel(int powerLevel) { ShowNumber(PlayerPowerTxt, powerLevel, _shownPower, PlayerPowerPunch); }

void GameplayMenuPanel::UpdateEnemyLevel(int powerLevel) {
  const LevelManager* level = LevelManager::instance();
  // With no level the target is an empty reference, and the panel is still told to show or hide.
  const engine::Ref<engine::GameObject> target = level ? level->EnemyArmyPos : engine::Ref<engine::GameObject>();
  if (powerLevel == 0) {
    // Returns before ShowNumber, so a 0 is never written to the label and _shownEnemyPower keeps
    // the last number shown.
    if (EnemyPowerPanel) EnemyPowerPanel->Show(false, target);
    return;
  }
  if (EnemyPowerPanel) EnemyPowerPanel->Show(true, target);
  ShowNumber(EnemyPowerTxt, powerLevel, _shownEnemyPower, EnemyPowerPunch);
}

void GameplayMenuPanel::ShowPlayerPowerLevel(bool show) {
  const LevelManager* level = LevelManager::instance();
  if (PlayerPowerPanel) PlayerPowerPanel->Show(show, level ? level->PlayerArmyPos : engine::Ref<engine::GameObject>());
}

void GameplayMenuPanel::SetupProgressPanel() {
  // Cleared on each setup, because MarkerOf reads it and the last level may have had a boss.
  _isBoss = false;
  if (const GameManager* game = GameManager::instance()) {
    if (CurrentLevelText) CurrentLevelText->SetText(std::to_string(game->Progress.GUILevel()));
    if (NextLevelText) NextLevelText->SetText(std::to_string(game->Progress.NextGUILevel()));
  }
  const LevelManager* level = LevelManager::instance();
  if (!level) return;
  const int count = static_cast<int>(level->Stages.size());
  if (count > static_cast<int>(Stages.size()))
    engine::log::Warning(engine::Format("The HUD has {0} stage markers for a level of {1} stages", Stages.size(), count));
  // A revive replays the failed stage: the markers keep the tints of that attempt.
  const GameManager* game = GameManager::instance();
  const bool revive = game && game->IsRevive;
  // On a revive the count is kept too, so the next completed stage tints the marker of the stage
  // being replayed.
  if (!revive) _currentStage = 0;
  for (int i = 0; i < count; ++i) {
    const LevelStageManager* stage = level->Stages[static_cast<std::size_t>(i)].Get();
    const bool boss = stage && stage->IsBoss;
    if (boss) _isBoss = true;
    // A boss stage takes the boss marker in place of the plain one at its index, which stays
    // hidden. With three stages and the boss last, the row is Stages[0], Stages[1], BossStage. A
    // plain stage beyond the end of the list gets null and is skipped.
    engine::Image* marker = boss ? BossStage.Get()
                                 : (i < static_cast<int>(Stages.size()) ? Stages[static_cast<std::size_t>(i)].Get() : nullptr);
    if (!marker) continue;
    marker->gameObject().SetActive(true);
    PlaceMarker(*marker, i, count);
    if (!revive) marker->SetColor(StageWaitingColor);
  }
  if (!revive && !Stages.empty()) Tint(Stages[0].Get(), StageActiveColor);
}

void GameplayMenuPanel::PlaceMarker(engine::Image& marker, int index, int shown) const {
  engine::RectTransform* rect = marker.gameObject().GetComponent<engine::RectTransform>();
  if (StageSpacing <= 0 || !rect) return;
  // Centres the row on x = 0. With three markers and a spacing of 100 the positions are -100, 0
  // and 100; with two they are -50 and 50. The height set in the layout is kept.
  const float x = (static_cast<float>(index) - 0.5f * static_cast<float>(shown - 1)) * StageSpacing;
  rect->SetAnchoredPosition({x, rect->anchoredPosition().y});
}

// Depends on _isBoss from SetupProgressPanel. An index without a marker gives null, which Tint
// accepts, so callers need no range check.
engine::Image* GameplayMenuPanel::MarkerOf(int stage) const {
  const LevelManager* level = LevelManager::instance();
  const int count = level ? static_cast<int>(level->Stages.size()) : 0;
  if (stage == count - 1 && _isBoss) return BossStage.Get();
  if (stage < 0 || stage >= static_cast<int>(Stages.size())) return nullptr;
  return Stages[static_cast<std::size_t>(stage)].Get();
}

void GameplayMenuPanel::Tint(engine::Image* marker, glm::vec4 color) {
  if (marker) marker->SetColor(color);
}

void GameplayMenuPanel::OnStageCompleted(int /*stage*/) {
  // Counts on its own: the markers follow the stages this panel has seen completed.
  Tint(MarkerOf(_currentStage), StageDoneColor);
  ++_currentStage;
  const LevelManager* level = LevelManager::instance();
  // In a level of three stages the first completion makes marker 0 done and marker 1 active; the
  // third raises the count to 3 and stops here, as no stage is left to activate.
  if (!level || _currentStage >= static_cast<int>(level->Stages.size())) return;
  Tint(MarkerOf(_currentStage), StageActiveColor);
}

void GameplayMenuPanel::OnYardstickStart() {
  SetButtonsInteractable(false);
  TintSkipButton(InactiveColor);
}

// Hides every marker, not just those of the last level, since SetupProgressPanel only switches
// markers on and a shorter level would otherwise show leftovers.
void GameplayMenuPanel::HideStageMarkers() {
  for (const engine::Ref<engine::Image>& marker : Stages)
    if (marker) marker->gameObject().SetActive(false);
  if (BossStage) BossStage->gameObject().SetActive(false);
}

void GameplayMenuPanel::SetButtonsInteractable(bool interactable) {
  for (const engine::Ref<engine::Button>* button : {&HomeButton, &RestartButton, &SkipButton})
    if (*button) (*button)->SetInteractable(interactable);
}

// The skip button's graphics are coloured separately from its interactable flag; EnableButtons
// sets them back to white.
void GameplayMenuPanel::TintSkipButton(glm::vec4 color) {
  for (const engine::Ref<engine::Graphic>& graphic : SkipButtonGraphics)
    if (graphic) graphic->SetColor(color);
}

void GameplayMenuPanel::EnableButtons() {
  SetButtonsInteractable(true);
  TintSkipButton({1, 1, 1, 1});
}

void GameplayMenuPanel::SkipLevel() {
  AdsManager* ads = AdsManager::instance();
  if (!ads) return;
  // No ad ready: only opened(false) arrives and the player stays in the level.
  ads->OpenRewardedAD([](bool) {},
      [](int) {
        // Sent before the game manager is looked up, so listeners hear of the watched ad even when
        // there is no game to advance.
        Messenger<>::Broadcast(Message::RvAdWatched);
        GameManager* game = GameManager::instance();
        if (!game) return;
        // The skipped level's coins are not banked; the highest level plays again, as after a win.
        if (game->Progress.Level < kHighestLevel) game->Progress.Level += 1;
        // Runs after the level number was raised and before the menu is entered, so both calls
        // work with the new level.
        game->UpdateProgress();
        game->GoToMenu();
      },
      [] {});
}

void GameplayMenuPanel::AddCoinOnPosition(glm::vec3 worldPos, int coinValue) {
  // The timer limits the sound only; coins that come while it holds back still pop and pay.
  if (_audioTimer.Check(world().time()))
    if (AudioManager* audio = AudioManager::instance()) audio->PlaySfx(Sound::Collect);
  const engine::Camera* camera = engine::Camera::main();
  const std::optional<glm::vec3> screen = camera ? camera->WorldToScreenPoint(worldPos) : std::nullopt;
  if (!screen || !CoinsHolderPanel || !UICoinTemplate.build) return;
  engine::RectTransform* coin =
      world().Instantiate(UICoinTemplate, &CoinsHolderPanel->transform()).GetComponent<engine::RectTransform>();
  if (!coin) return;
  const glm::vec2 start = CoinHolderPosition(glm::vec2(*screen));
  coin->SetAnchoredPosition(start);
  // Two steps of 0.3 s, rise and then shrink, so the coins reach the balance 0.6 s of tween time
  // after the pop starts. The callback holds a reference, as the coin may be destroyed during the
  // rise.
  engine::AnchorMoveTo(*coin, start + glm::vec2(0, kCoinRise), kCoinStepSeconds)
      .OnComplete([coin = engine::Ref<engine::RectTransform>(*coin), coinValue] {
        if (!coin) return;
        engine::ScaleTo(coin->transform(), 0.0f, kCoinStepSeconds).OnComplete([coinValue] {
          if (GameManager* game = GameManager::instance()) game->AddCoins(coinValue);
        });
      });
}

void GameplayMenuPanel::SpendCoinOnPosition(glm::vec3 worldPos) {
  const engine::Camera* camera = engine::Camera::main();
  const std::optional<glm::vec3> screen = camera ? camera->WorldToScreenPoint(worldPos) : std::nullopt;
  if (!screen || !CoinsHolderPanel || !UICoinTemplate.build) return;
  engine::RectTransform* coin =
      world().Instantiate(UICoinTemplate, &CoinsHolderPanel->transform()).GetComponent<engine::RectTransform>();
  if (!coin) return;
  const glm::vec2 start = CoinEndPos();
  // The target is fixed before the coin starts, so a camera that moves during the flight does not
  // shift it.
  const glm::vec2 end = CoinHolderPosition(glm::vec2(*screen));
  coin->SetAnchoredPosition(start);
  engine::AnchorMoveTo(*coin, start + glm::vec2(0, kCoinRise), kCoinStepSeconds)
      .OnComplete([coin = engine::Ref<engine::RectTransform>(*coin), end] {
        if (coin)
          engine::AnchorMoveTo(*coin, end, GUIConfiguration::instance().CoinAnimTime).SetEase(engine::Ease::InQuart);
      });
}

// PixelToLocal's result is not yet measured from the anchor, so the anchor's own place in the
// holder is subtracted. RectLayout{} stands for the layout of a fresh coin. A pixel that cannot be
// converted gives the holder's centre.
glm::vec2 GameplayMenuPanel::CoinHolderPosition(glm::vec2 pixel) const {
  // A fresh coin is anchored at the holder's centre.
  const std::optional<glm::vec2> local = PixelToLocal(*CoinsHolderPanel, pixel);
  return local ? *local - engine::AnchorReference(CoinsHolderPanel->rect(), engine::RectLayout{}) : glm::vec2(0);
}

glm::vec2 GameplayMenuPanel::CoinEndPos() const {
  const glm::vec2 screen = world().system<engine::Screen>().size();
  // Window pixels count down from the top, so the small y is near the upper edge: a window of 1080
  // by 1920 gives pixel (930, 150).
  return CoinHolderPosition({screen.x - kCoinEndInset, kCoinEndInset});
}

void GameplayMenuPanel::ShowPerfect(int pathLength) { StartRoutine(PerfectSequence(pathLength)); }

engine::Routine GameplayMenuPanel::PerfectSequence(int pathLength) {
  if (PerfectText) {
    PerfectText->SetText(engine::Format("Perfect! +{0}", pathLength));
    // Shrunk to nothing before the panel is activated, so the text does not appear at full size
    // before it bounces in.
    PerfectText->transform().SetLocalScale(glm::vec3(0));
    engine::ScaleTo(PerfectText->transform(), 1.0f, kCoinStepSeconds).SetEase(engine::Ease::OutBounce);
  }
  SetActive(PerfectPanel, true);
  co_await engine::Seconds(1.0f);
  // The first of overlapping banners to end hides the panel.
  SetActive(PerfectPanel, false);
}

void GameplayMenuPanel::OnSpeedupDown() { world().time().SetTimeScale(2); }

void GameplayMenuPanel::OnSpeedupUp() { world().time().SetTimeScale(1); }

}  // namespace tt

/*
 * Runs the win screen from the change to GameOverWin until the return to the menu. Entering that
 * state starts the roulette and delays the no-thanks button when a rewarded ad is ready, and
 * otherwise shows that button at once. Both buttons check and set `_buttonClicked`, so one choice
 * is taken per win. Either choice ends in PayOut, directly or through ad callbacks, which flies
 * the coins and schedules the credit and the menu. Update swings the arrow and keeps
 * `_currentMultiplier` in step with it; a rewarded claim pays the level's coins times that value.
 */
#include "ui/win_gui_panel.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "flow/game_manager.h"
#include "flow/remote_config.h"
#include "foundation/component_extensions.h"
#include "foundation/gui_configuration.h"
#include "foundation/message.h"
#include "foundation/messenger.h"
#include "level/level_manager.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/math/random.h"
#include "platform/tween/ease.h"
#include "platform/ui/ui_tweens.h"
#include "presentation/audio_manager.h"
#include "presentation/haptics_manager.h"
#include "services/ads_manager.h"
#include "ui/flying_coin.h"
#include "ui/gui_helper.h"
#include "ui/rate_me.h"

namespace tt {
namespace {

// Seconds added to the coins' flight time before the return to the menu.
constexpr float kMenuDelay = 0.3f;

int CoinsThisLevel() {
  const LevelManager* level = LevelManager::instance();
  return level ? level->CoinsThisLevel() : 0;
}

// Multiplies in 64 bits, as the product of two ints may not fit in one, then holds the result
// between 0 and the largest int: 1,000,000 coins times 5,000 is 5,000,000,000 and comes back as
// 2,147,483,647.
int Multiplied(int coins, int multiplier) {
  const std::int64_t product = static_cast<std::int64_t>(coins) * multiplier;
  return static_cast<int>(std::clamp<std::int64_t>(product, 0, std::numeric_limits<int>::max()));
}

std::string CoinsLabel(int coins) { return std::to_string(coins) + " <sprite name=\"Coin\">"; }

void PlayButtonSound() {
  if (AudioManager* audio = AudioManager::instance()) audio->PlayButtonSound();
}

}  // namespace

void WinGuiPanel::Awake() {
  Messenger<GameState, GameState>::AddListener(Message::PostGameStateChange, this, &WinGuiPanel::OnGameStateChange);
  Messenger<>::AddListener(Message::RemoteConfigsLoaded, this, &WinGuiPanel::OnRemoteConfigsLoaded);
  _listening = true;
  // The configuration may have arrived before this panel began to listen, so a value already
  // fetched is read at once.
  if (RemoteConfig::DataFetched) OnRemoteConfigsLoaded();
  if (RvButton) {
    RvButton->onClick().AddListener([this] { ShowRv(); });
    RvButton->onClick().AddListener([] { GuiHelper::OnButtonClick(ButtonType::Roulette_RV); });
    RvButton->onClick().AddListener(&PlayButtonSound);
  }
  if (NoThanksButton) {
    NoThanksButton->onClick().AddListener([this] { NoThanksClick(); });
    NoThanksButton->onClick().AddListener(&PlayButtonSound);
  }
}

void WinGuiPanel::OnDestroy() {
  // If Awake has not run, there are no listeners to remove.
  if (!_listening) return;
  Messenger<GameState, GameState>::RemoveListener(Message::PostGameStateChange, this, &WinGuiPanel::OnGameStateChange);
  Messenger<>::RemoveListener(Message::RemoteConfigsLoaded, this, &WinGuiPanel::OnRemoteConfigsLoaded);
  _listening = false;
}

void WinGuiPanel::OnRemoteConfigsLoaded() { ShowNoThanksAfter = RemoteConfig::GetFloat(RemoteConfig::RvNoThanksDelay); }

void WinGuiPanel::OnGameStateChange(const GameState& state, const GameState& /*previous*/) {
  if (state == GameState::GameOverWin) EnterWin();
}

void WinGuiPanel::EnterWin() {
  // Cleared before anything else, because ShowNoThanks returns early while the choice made at the
  // last win still stands.
  _buttonClicked = false;
  // The level number still names the level just won.
  if (const GameManager* game = GameManager::instance();
      RateBox && game && game->Progress.GUILevel() >= RemoteConfig::GetInt(RemoteConfig::RateUsAfterLevel))
    RateBox->Show();
  const AdsManager* ads = AdsManager::instance();
  if (ads && ads->IsRewardedADReady()) {
    _rouletteActive = true;
    _rouletteClockwise = true;
    // A starting value, so that a multiplier is set even before the first swing finds the arrow's
    // sector.
    if (!Multipliers.empty()) _currentMultiplier = Multipliers.front();
    if (RvButton) RvButton->SetInteractable(true);
    SetNoThanksVisible(false);
    ComponentExtensions::Invoke(*this, [this] { ShowNoThanks(); }, ShowNoThanksAfter);
  } else {
    if (RvButton) RvButton->SetInteractable(false);
    _rouletteActive = false;
    ShowNoThanks();
  }
}

void WinGuiPanel::ShowNoThanks() {
  // The delayed call from EnterWin may run after the player has claimed, when the other choice
  // must no longer appear.
  if (_buttonClicked) return;
  SetNoThanksVisible(true);
  if (NoThanksCoinsText) NoThanksCoinsText->SetText("No, thanks\n" + CoinsLabel(CoinsThisLevel()));
}

void WinGuiPanel::SetNoThanksVisible(bool visible) {
  if (!NoThanksButton) return;
  GuiHelper::ButtonRoot(*NoThanksButton).SetActive(visible);
}

void WinGuiPanel::Update() {
  if (_rouletteActive) SwingRoulette();
}

void WinGuiPanel::SwingRoulette() {
  if (!Arrow) return;
  engine::Transform& arrow = Arrow->transform();
  const float z = arrow.localEulerAngles().z;
  const float target = _rouletteClockwise ? -MaxAngle : MaxAngle;
  // With the default speed of 120, a frame of 0.02 seconds allows a turn of 2.4 degrees. With the
  // default limit of 60, the direction flips once the angle reaches -59 or 59.
  const float angle = SwingArrow(z, target, ArrowSpeed * world().time().deltaTime());
  // Within a degree of the limit: the float turn may never land on it exactly.
  if (_rouletteClockwise && angle <= 1 - MaxAngle) _rouletteClockwise = false;
  else if (!_rouletteClockwise && angle >= MaxAngle - 1) _rouletteClockwise = true;
  arrow.SetLocalEulerAngles({0, 0, angle});

  const RouletteMultiplier* sector = SectorAt(Multipliers, angle);
  // Sectors are compared by their multiplier, so crossing between two of equal value neither
  // recolours a label nor plays a haptic. When no sector is found, the last selection stays.
  if (sector && sector->Multiplier != _currentMultiplier.Multiplier) {
    // Every label, not only the last selection's: a new win starts from the first sector while
    // the label tinted at the end of the last win may be another one.
    for (const RouletteMultiplier& other : Multipliers)
      if (other.Text) other.Text->SetColor(MultiplierInactiveColor);
    _currentMultiplier = *sector;
    if (_currentMultiplier.Text) _currentMultiplier.Text->SetColor(MultiplierActiveColor);
    if (HapticsManager* haptics = HapticsManager::instance()) haptics->PlayGuiHaptic();
  }
  if (MultiplierText) MultiplierText->SetText("CLAIM " + std::to_string(_currentMultiplier.Multiplier) + "X");
  if (MultipliedCoinsText)
    MultipliedCoinsText->SetText(CoinsLabel(Multiplied(CoinsThisLevel(), _currentMultiplier.Multiplier)));
}

void WinGuiPanel::ShowRv() {
  if (_buttonClicked) return;
  _buttonClicked = true;
  // Stops the swing at the tap, so that OnRewarded later pays the multiplier the player saw.
  _rouletteActive = false;
  AdsManager* ads = AdsManager::instance();
  if (!ads) {
    ProceedWithNoReward();
    return;
  }
  // The ad answers on later frames, when this screen may be gone.
  engine::Ref<WinGuiPanel> self(*this);
  // The three callbacks take the opening result, the reward and the closing. The first clears
  // `_rvWatched` and OnRewarded sets it, so the closing pays the plain coins only if no reward has
  // come before it.
  ads->OpenRewardedAD(
      [self](bool opened) {
        if (!self) return;
        self->_rvWatched = false;
        if (!opened) self->ProceedWithNoReward();
      },
      [self](int /*amount*/) {
        if (self) self->OnRewarded();
      },
      [self] {
        if (self && !self->_rvWatched) self->ProceedWithNoReward();
      });
}

void WinGuiPanel::OnRewarded() {
  _rvWatched = true;
  Messenger<>::Broadcast(Message::RvAdWatched);
  const int coins = Multiplied(CoinsThisLevel(), _currentMultiplier.Multiplier);
  // Integer division drops the remainder. An amount below `kCoinsPerFlyingCoin` flies no coin
  // here, unlike in ProceedWithNoReward, but is still credited in full.
  PayOut(coins, coins >= kCoinsPerFlyingCoin ? coins / kCoinsPerFlyingCoin : 0);
}

void WinGuiPanel::NoThanksClick() {
  if (_buttonClicked) return;
  _buttonClicked = true;
  engine::Ref<WinGuiPanel> self(*this);
  // The argument is ignored: the plain payout follows whether or not an interstitial was shown.
  // The reference is tested because the callback may run after the panel is gone.
  const auto proceed = [self](bool /*shown*/) {
    if (self) self->ProceedWithNoReward();
  };
  if (AdsManager* ads = AdsManager::instance()) ads->OpenInterstitialAD(proceed, [] {});
  else proceed(false);
}

void WinGuiPanel::ProceedWithNoReward() {
  // After the no-thanks button the roulette may still be swinging; a claim has already stopped it.
  _rouletteActive = false;
  const int coins = CoinsThisLevel();
  // At least one coin flies, however little was won.
  PayOut(coins, std::max(1, coins / kCoinsPerFlyingCoin));
}

void WinGuiPanel::PayOut(int coins, int flyingCoins) {
  const glm::vec2 from = NoThanksPosition();
  // The cap limits only how many coins are seen flying; the credit below uses the full `coins`.
  for (int i = 0; i < std::min(flyingCoins, kMostFlyingCoins); ++i) {
    const glm::vec3 spread = engine::Random::InsideUnitSphere() * kFlyingCoinSpread;
    AddCoinOnPosition(from + glm::vec2(spread));
  }
  // Both calls below are timed from this moment, not from each other. With a flight of 1 second,
  // the menu follows after 1.3 seconds.
  const float flight = GUIConfiguration::instance().CoinAnimTime;
  // The amount is copied into the call, so a later change to the level's count cannot alter the
  // credit.
  ComponentExtensions::Invoke(
      *this,
      [coins] {
        if (GameManager* game = GameManager::instance()) game->AddCoins(coins);
      },
      flight + kCreditAfterFlight);
  ComponentExtensions::Invoke(
      *this,
      [] {
        if (GameManager* game = GameManager::instance()) game->GoToMenu();
      },
      flight + kMenuDelay);
}

glm::vec2 WinGuiPanel::NoThanksPosition() const {
  const engine::RectTransform* button = NoThanksButton ? NoThanksButton->GetComponent<engine::RectTransform>() : nullptr;
  // Without a button rectangle or a holder, the coins start from the holder's middle, the origin
  // of its coordinates.
  if (!button || !CoinsHolderPanel) return glm::vec2(0);
  return PositionInHolder(*button, *CoinsHolderPanel);
}

void WinGuiPanel::AddCoinOnPosition(glm::vec2 uiPos) {
  if (CoinsHolderPanel) FlyCoin(CoinTemplate, *CoinsHolderPanel, uiPos, _audioTimer, _audio2Timer);
}

}  // namespace tt

/*
 * Offers the two ways out of a lost game: a revive for a rewarded ad, or the menu. Awake wires the
 * buttons and registers for messages until OnDestroy. Every entry into GameOverLose resets the
 * screen and decides from ad readiness when the no-thanks button appears. Both buttons share
 * _buttonClicked, so one press per entry counts.
 */
#include "ui/lose_gui_panel.h"

#include "flow/game_manager.h"
#include "flow/remote_config.h"
#include "foundation/component_extensions.h"
#include "foundation/message.h"
#include "foundation/messenger.h"
#include "platform/log/format.h"
#include "presentation/audio_manager.h"
#include "services/ads_manager.h"
#include "ui/gui_helper.h"

namespace tt {
namespace {

void PlayButtonSound() {
  if (AudioManager* audio = AudioManager::instance()) audio->PlayButtonSound();
}

void GoToMenu() {
  if (GameManager* game = GameManager::instance()) game->GoToMenu();
}

}  // namespace

void LoseGuiPanel::Awake() {
  if (RvButton) {
    RvButton->onClick().AddListener([this] { ShowRv(); });
    RvButton->onClick().AddListener([] { GuiHelper::OnButtonClick(ButtonType::Revive_RV); });
    RvButton->onClick().AddListener(PlayButtonSound);
  }
  if (NoThanksButton) {
    NoThanksButton->onClick().AddListener([this] { NoThanksClick(); });
    NoThanksButton->onClick().AddListener(PlayButtonSound);
  }
  if (RvButtonText)
    RvButtonText->SetText(engine::Format("START WITH +{0}", RemoteConfig::GetInt(RemoteConfig::ReviveArmyAdded)));
  Messenger<GameState, GameState>::AddListener(Message::PostGameStateChange, this, &LoseGuiPanel::OnGameStateChange);
  Messenger<>::AddListener(Message::RemoteConfigsLoaded, this, &LoseGuiPanel::OnRemoteConfigLoaded);
  _listening = true;
  // The configuration may have arrived before this screen existed, in which case its broadcast was
  // missed.
  if (RemoteConfig::DataFetched) OnRemoteConfigLoaded();
}

void LoseGuiPanel::OnDestroy() {
  if (!_listening) return;
  Messenger<GameState, GameState>::RemoveListener(Message::PostGameStateChange, this, &LoseGuiPanel::OnGameStateChange);
  Messenger<>::RemoveListener(Message::RemoteConfigsLoaded, this, &LoseGuiPanel::OnRemoteConfigLoaded);
  _listening = false;
}

// The delay is read on entering the lose state, so a value that arrives later applies from the
// next loss.
void LoseGuiPanel::OnRemoteConfigLoaded() { ShowNoThanksAfter = RemoteConfig::GetFloat(RemoteConfig::RvNoThanksDelay); }

void LoseGuiPanel::OnGameStateChange(const GameState& state, const GameState& /*previous*/) {
  if (state != GameState::GameOverLose) return;
  _buttonClicked = false;
  // The delayed call carries its own number: after a revive and a second loss within the delay,
  // the first call holds 1 while _entries is 2, so it does nothing and the second loss gets its
  // full wait.
  const std::uint64_t entry = ++_entries;
  const AdsManager* ads = AdsManager::instance();
  const bool adReady = ads && ads->IsRewardedADReady();
  // Without an ad the revive button stays in place but takes no press, and no-thanks shows at once
  // as the way out.
  if (RvButton) RvButton->SetInteractable(adReady);
  SetNoThanksShown(!adReady);
  // Counted from the state change, not from the moment the screen shows.
  if (adReady) ComponentExtensions::Invoke(*this, [this, entry] { ShowNoThanks(entry); }, ShowNoThanksAfter);
}

void LoseGuiPanel::ShowNoThanks(std::uint64_t entry) {
  // After a press on the revive button, no-thanks stays hidden for the rest of this entry.
  if (!_buttonClicked && entry == _entries) SetNoThanksShown(true);
}

void LoseGuiPanel::SetNoThanksShown(bool shown) {
  if (NoThanksButtonView) NoThanksButtonView->SetActive(shown);
}

void LoseGuiPanel::ShowRv() {
  if (_buttonClicked) return;
  _buttonClicked = true;
  // A reward paid on an earlier lose must not count for this ad.
  _rvWatched = false;
  AdsManager* ads = AdsManager::instance();
  if (!ads) {
    GoToMenu();
    return;
  }
  // The ads manager outlives the scene; its callbacks check that this screen is still there.
  const engine::Ref<LoseGuiPanel> self(*this);
  // An ad that fails to open leads to the menu, a reward revives, and the last callback leads to
  // the menu only if no reward was recorded.
  ads->OpenRewardedAD(
      [self](bool opened) {
        if (!self) return;
        self->_rvWatched = false;
        if (!opened) GoToMenu();
      },
      [self](int /*amount*/) {
        if (!self) return;
        Messenger<>::Broadcast(Message::RvAdWatched);
        // Set before Revive, so the last callback does not send a revived player to the menu.
        self->_rvWatched = true;
        if (GameManager* game = GameManager::instance()) game->Revive();
      },
      [self] {
        if (self && !self->_rvWatched) GoToMenu();
      });
}

// The callbacks here need no check that the screen still exists, because GoToMenu uses nothing of
// it.
void LoseGuiPanel::NoThanksClick() {
  if (_buttonClicked) return;
  _buttonClicked = true;
  AdsManager* ads = AdsManager::instance();
  if (!ads) {
    GoToMenu();
    return;
  }
  // Nothing is ever shown: the answer comes before the call returns.
  ads->OpenInterstitialAD([](bool shown) { if (!shown) GoToMenu(); }, GoToMenu);
}

}  // namespace tt

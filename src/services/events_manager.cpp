/*
 * Listens to game messages and forwards them as analytics events and attribution tokens. OnEnable
 * loads the token tables and registers the handlers, and OnDisable unregisters the same set. Two
 * handlers lean on state left by an earlier message: OnCurrencyUpdated compares with a coin total
 * that is also set on entering the menu, and the button stored by OnButtonClick names the event
 * that OnRvAdWatched logs.
 */
#include "services/events_manager.h"

#include <cstdint>

#include "flow/game_manager.h"
#include "foundation/assets_configuration.h"
#include "foundation/message.h"
#include "foundation/messenger.h"
#include "platform/core/world.h"
#include "platform/log/format.h"
#include "platform/log/log.h"
#include "platform/services/services.h"
#include "services/attribution_tokens.h"
#include "services/sdk_manager.h"

namespace tt {
namespace {

engine::Services& Services() { return engine::Application::Current().services(); }
PlayerProgress& Progress() { return GameManager::instance()->Progress; }

// Goes by the enumerator's spelling: UnlockSkin_RV matches, UnlockSkin_VC does not. A new rewarded
// button must keep the ending to be reported as one.
bool IsRewardedAdButton(ButtonType button) { return ButtonTypeName(button).ends_with("RV"); }

}  // namespace

void EventsManager::OnEnable() {
  world().DontDestroyOnLoad(gameObject());

  // The settings are read before any listener is added. A refused table throws out of here with
  // _listening still false, so OnDisable then removes nothing.
  const engine::DeploymentSettings& settings = Services().settings;
  A_LevelReachedTokensDictionary = AttributionTokens::ReadLevelReached(settings);
  A_SkinUnlockedTokens = AttributionTokens::ReadSkinUnlocked(settings);
  A_CollectedCoinsTokensDictionary = AttributionTokens::ReadCollectedCoins(settings);
  A_RVWatched = settings.GetString("attribution_rv_watched_token");
  A_AllSkinsUnlocked = settings.GetString("attribution_all_skins_unlocked_token");
  // Needs an entry for each ButtonType, because the handlers look names up with at(), which throws
  // std::out_of_range for a missing key.
  ButtonDictionary = {
      {ButtonType::ShopOpen, "shop_button"},
      {ButtonType::Restart, "restart_button"},
      {ButtonType::HomeScreen, "home_screen_button_tap"},
      {ButtonType::UnlockSkin_VC, "unlock_skin_vc_shop"},
      {ButtonType::SkipLevel_RV, "skip_level_RV"},
      {ButtonType::Revive_RV, "revive_RV"},
      {ButtonType::Roulette_RV, "roulette_RV"},
      {ButtonType::AddCoins_RV, "add_coins_skin_shop_RV"},
      {ButtonType::UnlockSkin_RV, "unlock_skin_shop_RV"},
      {ButtonType::RateBoxRate, "Rate_Box_tap"},
      {ButtonType::RateBoxClose, "Rate_Box_close"},
  };

  Messenger<GameState, GameState>::AddListener(Message::PostGameStateChange, this, &EventsManager::OnGameStateChange);
  Messenger<int>::AddListener(Message::OnStageCompleted, this, &EventsManager::OnStageCompleted);
  Messenger<ButtonType>::AddListener(Message::OnButtonClick, this, &EventsManager::OnButtonClick);
  Messenger<>::AddListener(Message::RvAdWatched, this, &EventsManager::OnRvAdWatched);
  Messenger<int>::AddListener(Message::SkinUnlocked, this, &EventsManager::OnSkinUnlocked);
  Messenger<bool>::AddListener(Message::SoundToggle, this, &EventsManager::OnSoundToggle);
  Messenger<bool>::AddListener(Message::HapticsToggle, this, &EventsManager::OnHapticsToggle);
  Messenger<>::AddListener(Message::OnCurrencyUpdated, this, &EventsManager::OnCurrencyUpdated);
  _listening = true;
}

void EventsManager::OnDisable() {
  if (!_listening) return;
  _listening = false;
  Messenger<GameState, GameState>::RemoveListener(Message::PostGameStateChange, this,
                                                  &EventsManager::OnGameStateChange);
  Messenger<int>::RemoveListener(Message::OnStageCompleted, this, &EventsManager::OnStageCompleted);
  Messenger<ButtonType>::RemoveListener(Message::OnButtonClick, this, &EventsManager::OnButtonClick);
  Messenger<>::RemoveListener(Message::RvAdWatched, this, &EventsManager::OnRvAdWatched);
  Messenger<int>::RemoveListener(Message::SkinUnlocked, this, &EventsManager::OnSkinUnlocked);
  Messenger<bool>::RemoveListener(Message::SoundToggle, this, &EventsManager::OnSoundToggle);
  Messenger<bool>::RemoveListener(Message::HapticsToggle, this, &EventsManager::OnHapticsToggle);
  Messenger<>::RemoveListener(Message::OnCurrencyUpdated, this, &EventsManager::OnCurrencyUpdated);
}

// Without an SDKManager instance the answer is false, and the gated handlers drop their message;
// nothing is queued for later.
bool EventsManager::ServicesActive() const {
  const SDKManager* sdk = SDKManager::instance();
  return sdk && sdk->ServicesActive();
}

void EventsManager::OnGameStateChange(GameState gameState, GameState) {
  if (!ServicesActive()) return;
  const int level = Progress().GUILevel();
  switch (gameState) {
    case GameState::Gameplay:
      // Entering gameplay starts the first stage, so level 7 logs "7.1"; OnStageCompleted logs the
      // starts of later stages.
      Services().analytics.LogEvent("level_started", "Level_id", engine::Format("{0}.{1}", level, 1));
      break;
    case GameState::GameOverWin: {
      Services().analytics.LogEvent("level_victory", "Level_id", engine::Format("{0}", level));
      // Winning a level means reaching the next one: a win at level 4 looks up 5. Numbers between
      // milestones, such as 51, have no token and are passed over.
      const auto reached = A_LevelReachedTokensDictionary.find(level + 1);
      if (reached != A_LevelReachedTokensDictionary.end()) Services().attribution.TrackEvent(reached->second);
      break;
    }
    case GameState::Menu:
      // Baseline for OnCurrencyUpdated: the next update skips milestones at or below this total.
      _currencyCollectedBefore = Progress().allCoinsCollected;
      break;
    default:
      break;
  }
}

void EventsManager::OnStageCompleted(int stage) {
  if (!ServicesActive()) return;
  const int level = Progress().GUILevel();
  // The message counts stages from 0 and the report from 1, so stage 0 of level 7 is logged as
  // "7.1".
  Services().analytics.LogEvent("level_victory", "Level_id", engine::Format("{0}.{1}", level, stage + 1));
  // Until the level sets StageCount it is unknown whether a stage follows, so no start is guessed.
  if (StageCount && stage < StageCount() - 1) {
    // With three stages in level 7, finishing stage 0 or 1 announces "7.2" or "7.3"; after stage 2
    // none follows.
    Services().analytics.LogEvent("level_started", "Level_id", engine::Format("{0}.{1}", level, stage + 2));
  }
}

void EventsManager::OnButtonClick(ButtonType button) {
  // The timer is asked only while services are active, and a click it turns down does not replace
  // _lastButtonClicked.
  if (!ServicesActive() || !_buttonEventTimer.Check(world().time())) return;
  engine::log::Info(engine::Format("OnButtonClick {0}", ButtonTypeName(button)));
  if (IsRewardedAdButton(button)) {
    // The button's own name is held back until the video has been watched; see OnRvAdWatched.
    Services().analytics.LogEvent("rv_button_click");
  } else if (button == ButtonType::UnlockSkin_VC) {
    const auto skins = static_cast<std::int64_t>(Progress().SkinsData().UnlockedItems.size());
    Services().analytics.LogEvent(ButtonDictionary.at(button), "skins_unlocked", skins);
  } else {
    Services().analytics.LogEvent(ButtonDictionary.at(button));
  }
  _lastButtonClicked = button;
}

void EventsManager::OnRvAdWatched() {
  Services().attribution.TrackEvent(A_RVWatched);
  Services().analytics.LogEvent("rewarded_video_shown");
  // Covers the initial ShopOpen too: unless the last accepted click was a rewarded button, only
  // the general event above is logged.
  if (!IsRewardedAdButton(_lastButtonClicked)) return;
  const std::string& name = ButtonDictionary.at(_lastButtonClicked);
  Services().analytics.LogEvent(name);
  engine::log::Info(engine::Format("OnRvWatched {0}", name));
}

void EventsManager::OnSkinUnlocked(int skins) {
  if (!ServicesActive()) return;
  // 2 skins give index 0 and 17 give 15, the last; 1 or 18 fall outside and send no milestone
  // token.
  const int index = skins - 2;
  if (index >= 0 && index < static_cast<int>(A_SkinUnlockedTokens.size())) {
    Services().attribution.TrackEvent(A_SkinUnlockedTokens[static_cast<std::size_t>(index)]);
  }
  if (skins == static_cast<int>(AssetsConfiguration::instance().AllShopItems.size())) {
    Services().analytics.LogEvent("unlock_all_skins_shop");
    Services().attribution.TrackEvent(A_AllSkinsUnlocked);
  }
}

void EventsManager::OnSoundToggle(bool on) {
  if (ServicesActive()) Services().analytics.LogEvent(on ? "sound_enabled" : "sound_disabled");
}

void EventsManager::OnHapticsToggle(bool on) {
  if (ServicesActive()) Services().analytics.LogEvent(on ? "vibration_enabled" : "vibration_disabled");
}

void EventsManager::OnCurrencyUpdated() {
  if (!ServicesActive()) return;
  const int collected = Progress().allCoinsCollected;
  // The map runs in ascending order, so the first milestone above the total ends the search. Going
  // from 950 to 1250 sends the tokens for 1000 and 1200: 900 was passed before, and 1400 stops the
  // loop.
  for (const auto& [milestone, token] : A_CollectedCoinsTokensDictionary) {
    if (collected < milestone) break;
    if (_currencyCollectedBefore < milestone) Services().attribution.TrackEvent(token);
  }
  // Moving the baseline keeps the next update from sending the same tokens again.
  _currencyCollectedBefore = collected;
}

}  // namespace tt

/*
 * Drives a panel of cheats that a remote switch enables and a run of quick taps opens. Awake wires
 * the buttons to their methods, Update clears the tap count after a pause, and the skin, coin and
 * level actions work on GameManager and its progress. Typed numbers go through ParseWholeNumber,
 * and an action whose input cannot be read does nothing.
 */
#include "ui/cheat_panel.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "flow/game_manager.h"
#include "flow/playable_bounds.h"
#include "flow/remote_config.h"
#include "foundation/assets_configuration.h"
#include "foundation/message.h"
#include "foundation/messenger.h"
#include "platform/core/world.h"
#include "ui/ads_debug_panel.h"
#include "ui/gui_menu_panel.h"

namespace tt {

std::optional<int> ParseWholeNumber(std::string_view text) {
  const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!text.empty() && space(text.front())) text.remove_prefix(1);
  while (!text.empty() && space(text.back())) text.remove_suffix(1);
  // from_chars takes no leading plus, so "+5" loses it here; "+-5" keeps it and is refused.
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // Refuses partial and oversized input: "12a" stops before the end, and 3000000000 does not fit a
  // 32-bit int.
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

void CheatPanel::Awake() {
  Messenger<>::AddListener(Message::RemoteConfigsLoaded, this, &CheatPanel::GetRemoteConfig);
  _listening = true;
  const auto wire = [this](const engine::Ref<engine::Button>& button, void (CheatPanel::*action)()) {
    if (button) button->onClick().AddListener([this, action] { (this->*action)(); });
  };
  wire(OpenPanelButton, &CheatPanel::OpenPanelClick);
  wire(AllSkinsButton, &CheatPanel::UnlockAllSkins);
  wire(VcButton, &CheatPanel::AddVc);
  wire(LevelButton, &CheatPanel::ChangeLevel);
  wire(AdsDebugButton, &CheatPanel::ShowAdsDebug);
  if (CloseButton) {
    CloseButton->onClick().AddListener([this] {
      if (Panel) Panel->SetActive(false);
    });
  }
  // The message may have gone out before this panel woke; the fetched value is then read here.
  if (RemoteConfig::DataFetched) GetRemoteConfig();
}

void CheatPanel::OnDestroy() {
  if (_listening) Messenger<>::RemoveListener(Message::RemoteConfigsLoaded, this, &CheatPanel::GetRemoteConfig);
}

// Switched off, the opener is taken away as well, so its corner starts the level like the rest
// of the menu.
void CheatPanel::GetRemoteConfig() {
  _cheatButtonEnabled = RemoteConfig::GetInt(RemoteConfig::IsCheatButtonEnabled) == 1;
  if (OpenPanelButton) OpenPanelButton->gameObject().SetActive(_cheatButtonEnabled);
}

void CheatPanel::Update() {
  // A gap longer than kTapGap ends the run of taps, and the next tap counts as the first.
  if (_clickTimer.TimeFromNow(world().time()) > kTapGap) {
    _clickCounter = 0;
    _clickTimer.Reset();
  }
}

void CheatPanel::OpenPanelClick() {
  if (!_cheatButtonEnabled) return;
  _clickCounter += 1;
  _clickTimer.Set(static_cast<float>(world().time().realtimeSinceStartup()));
  // Equality, so only the tap that reaches the count opens the panel; further taps in the same run
  // do not open it again.
  if (_clickCounter == kTapsToOpen && Panel) Panel->SetActive(true);
}

void CheatPanel::UnlockAllSkins() {
  GameManager* game = GameManager::instance();
  if (!game) return;
  std::vector<int>& unlocked = game->Progress.SkinsData().UnlockedItems;
  for (const ShopItemSO& item : AssetsConfiguration::instance().AllShopItems)
    if (std::find(unlocked.begin(), unlocked.end(), item.ID) == unlocked.end()) unlocked.push_back(item.ID);
  // One broadcast with the final total, so listeners hear the end count and not each skin added.
  Messenger<int>::Broadcast(Message::SkinUnlocked, static_cast<int>(unlocked.size()));
}

// A negative number spends coins, so the balance never drops below 0 and the total ever
// collected is not lowered.
void CheatPanel::AddVc() {
  GameManager* game = GameManager::instance();
  const std::optional<int> coins = VcInputField ? ParseWholeNumber(VcInputField->text()) : std::nullopt;
  if (!game || !coins) return;
  // Negating the lowest int would overflow, so that value is spent as the highest int instead.
  if (*coins >= 0)
    game->AddCoins(*coins);
  else
    game->SpendCoins(*coins == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : -*coins);
}

void CheatPanel::ChangeLevel() {
  GameManager* game = GameManager::instance();
  const std::optional<int> number = LevelInputField ? ParseWholeNumber(LevelInputField->text()) : std::nullopt;
  if (!game || !number) return;
  // Typed levels count from 1 and Level from 0: 5 becomes 4, and 0 or less becomes 0. The lower
  // limit is applied before the subtraction, so even the lowest int cannot overflow.
  game->Progress.Level = std::min(std::max(*number, 1) - 1, kHighestLevel);
  game->ReloadLevel();
  if (GuiMenuPanel* menu = GuiMenuPanel::instance()) menu->OnLevelReload();
}

void CheatPanel::ShowAdsDebug() {
  if (AdsDebugPanel) AdsDebugPanel->Show();
}

}  // namespace tt

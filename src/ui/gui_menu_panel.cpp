/*
 * Wires the menu's buttons and refreshes its content whenever the game enters the Menu state.
 * Awake attaches the button actions once; OnEnable and OnDisable bound the time in which state
 * changes are heard. Entering Menu brings back the tap prompt, the level number and the shop mark,
 * and StartLevel takes the prompt away again before handing over to GameManager.
 */
#include "ui/gui_menu_panel.h"

#include <string>

#include "flow/game_manager.h"
#include "foundation/message.h"
#include "foundation/messenger.h"
#include "platform/log/log.h"
#include "presentation/audio_manager.h"
#include "ui/gui_helper.h"
#include "ui/shop_item_group.h"

namespace tt {
namespace {

void PlayButtonSound() {
  if (AudioManager* audio = AudioManager::instance()) audio->PlayButtonSound();
}

}  // namespace

void GuiMenuPanel::Awake() {
  // Buttons must be set before Awake, since a null one gets no listeners; the panels and the mark
  // are looked up at the press and may be set later.
  if (StartButton) StartButton->onClick().AddListener([this] { StartLevel(); });
  if (ShopButton) {
    ShopButton->onClick().AddListener([this] {
      if (ShopPanel) ShopPanel->OpenPanel();
    });
    ShopButton->onClick().AddListener([] { GuiHelper::OnButtonClick(ButtonType::ShopOpen); });
    ShopButton->onClick().AddListener(PlayButtonSound);
    // Opening the shop clears the mark until the next menu entry, which works it out again from
    // the coins.
    ShopButton->onClick().AddListener([this] {
      if (ShopNotification) ShopNotification->SetActive(false);
    });
  }
  if (SettingsButton) {
    SettingsButton->onClick().AddListener([this] {
      if (SettingsPanel) SettingsPanel->OpenPanel();
    });
    SettingsButton->onClick().AddListener(PlayButtonSound);
  }
}

void GuiMenuPanel::OnEnable() {
  Messenger<GameState, GameState>::AddListener(Message::PostGameStateChange, this, &GuiMenuPanel::OnGameStateChange);
  _listening = true;
  // Shown while already in the menu (the game's first menu): fill in as on entering it.
  if (const GameManager* game = GameManager::instance(); game && game->GameState() == GameState::Menu)
    OnGameStateChange(GameState::Menu, game->PreviousGameState());
}

void GuiMenuPanel::OnDisable() {
  if (!_listening) return;
  Messenger<GameState, GameState>::RemoveListener(Message::PostGameStateChange, this,
                                                  &GuiMenuPanel::OnGameStateChange);
  _listening = false;
}

void GuiMenuPanel::OnGameStateChange(const GameState& state, const GameState& /*previous*/) {
  if (state != GameState::Menu) return;
  // From here a tap anywhere starts the level (tools/boot_time.sh waits for this line).
  engine::log::Debug("Menu takes taps");
  // StartLevel switched the prompt off, so each entry has to switch it on again.
  if (TapToPlayPanel) TapToPlayPanel->SetActive(true);
  ShowLevelNumber();
  ShowShopNotification();
}

void GuiMenuPanel::StartLevel() {
  GameManager* game = GameManager::instance();
  // Drops taps that arrive once the state has left Menu, such as the second of a double tap after
  // the first has started the level.
  if (!game || game->GameState() != GameState::Menu) return;
  if (TapToPlayPanel) TapToPlayPanel->SetActive(false);
  game->StartFirstLevel();
}

// Refreshes the number alone; the prompt and the shop mark wait for the next menu entry.
void GuiMenuPanel::OnLevelReload() { ShowLevelNumber(); }

void GuiMenuPanel::ShowLevelNumber() {
  const GameManager* game = GameManager::instance();
  if (!game || !LevelNumberText) return;
  LevelNumberText->SetText("LEVEL " + std::to_string(game->Progress.GUILevel()));
}

// On the price alone, whether or not a skin is still locked.
void GuiMenuPanel::ShowShopNotification() {
  const GameManager* game = GameManager::instance();
  const ShopItemGroup* shop = ShopItemGroup::instance();
  if (!ShopNotification) return;
  // The exact price is enough: at a cost of 500, 500 coins show the mark and 499 hide it. Without
  // a game or a shop it is hidden.
  ShopNotification->SetActive(game && shop && game->Progress.coins >= shop->GetSkinCost());
}

}  // namespace tt

#pragma once

#include "flow/game_state.h"
#include "flow/singleton_behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "ui/settings_panel.h"
#include "ui/shop_panel.h"

namespace tt {

// The menu screen's content: the next level's number, the tap-to-play area that starts it, the
// shop's button with its mark while a skin is affordable, and the button of the settings window.
// It fills the screen in on entering the menu; showing the screen is the panel system's.
class GuiMenuPanel : public SingletonBehaviour<GuiMenuPanel> {
 public:
  engine::Ref<engine::GameObject> TapToPlayPanel;
  engine::Ref<engine::Button> StartButton;
  engine::Ref<engine::Button> SettingsButton;
  engine::Ref<engine::Button> ShopButton;
  engine::Ref<engine::GameObject> ShopNotification;
  engine::Ref<tt::ShopPanel> ShopPanel;
  engine::Ref<tt::SettingsPanel> SettingsPanel;
  engine::Ref<engine::Text> LevelNumberText;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // Nothing outside the menu state; otherwise hides the prompt and starts the level behind it.
  void StartLevel();
  // After the level was changed from elsewhere.
  void OnLevelReload();

 private:
  void OnGameStateChange(const GameState& state, const GameState& previous);
  void ShowLevelNumber();
  void ShowShopNotification();

  bool _listening = false;
};

}  // namespace tt

#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "flow/game_state.h"
#include "foundation/once_in_seconds.h"
#include "platform/core/component.h"
#include "ui/button_type.h"

namespace tt {

// Turns what is heard on the event bus into analytics events and attribution tokens. Nothing in
// the game calls it or waits for it. Most reports wait for ServicesActive; rewarded videos do not.
// Kept across the change of scene.
class EventsManager : public engine::Component {
 public:
  std::map<ButtonType, std::string> ButtonDictionary;
  std::map<int, std::string> A_LevelReachedTokensDictionary;
  std::vector<std::string> A_SkinUnlockedTokens;
  std::map<int, std::string> A_CollectedCoinsTokensDictionary;
  static inline std::string A_RVWatched;
  static inline std::string A_AllSkinsUnlocked;
  // The number of stages of the level being played; the level sets it as it gathers them.
  std::function<int()> StageCount;

  // Rebuilds the tables from the deployment settings, then listens.
  void OnEnable() override;
  void OnDisable() override;

  bool ServicesActive() const;

 private:
  void OnGameStateChange(GameState gameState, GameState previousGameState);
  void OnStageCompleted(int stage);
  void OnButtonClick(ButtonType button);
  void OnRvAdWatched();
  void OnSkinUnlocked(int skins);
  void OnSoundToggle(bool on);
  void OnHapticsToggle(bool on);
  void OnCurrencyUpdated();

  int _currencyCollectedBefore = 0;
  ButtonType _lastButtonClicked = ButtonType::ShopOpen;
  OnceInSeconds _buttonEventTimer{0.2f};
  // False after an activation whose settings were refused: there is nothing to unregister.
  bool _listening = false;
};

}  // namespace tt

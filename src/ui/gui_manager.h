#pragma once

#include "flow/game_state.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace tt {

// Opens the screen of each game state, on the root of the screens' canvas. It switches on
// "PreGameStateChange", so a screen starts to change before the listeners of
// "PostGameStateChange" run.
class GUIManager : public engine::Component {
 public:
  // The first one created; a later one destroys its own object and does nothing else.
  static GUIManager* instance() { return _instance.Get(); }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  void OpenMenuPanel();
  void OpenGameplayPanel();
  void OpenGameOverWinPanel();
  // After losePanelDelay seconds of game time, if the game is still lost by then: a restart or
  // the way home taken meanwhile keeps the lose screen from covering what followed.
  void OpenGameOverLoosePanel();
  void OpenSettingsPanel();
  void CloseSettingsPanel();
  void OpenPausePanel();
  void ClosePausePanel();
  void CloseGameOverWinPanel();
  // For every screen button: the short input lock after a press.
  void ButtonOnClick();
  // The whole interface shown or hidden by the GUI configuration's GuiVisible, through a
  // canvas group on this object.
  void OnGUIChangeVisibility();

 private:
  void OnGameStatePreChange(const GameState& state, const GameState& previous);

  // The state of the last change this manager saw.
  GameState _gameState = GameState::SplashScreen;
  bool _duplicate = false;
  bool _listening = false;

  static inline engine::Ref<GUIManager> _instance;
};

}  // namespace tt

/*
 * Turns game state changes into panel requests. The PreGameStateChange handler records the new
 * state and calls the open method that belongs to it, which asks GUISystem for the panel by id;
 * with no GUISystem the request is dropped. Awake decides which instance is live, and the later
 * lifecycle methods depend on that.
 */
#include "ui/gui_manager.h"

#include "foundation/component_extensions.h"
#include "foundation/gui_configuration.h"
#include "foundation/message.h"
#include "foundation/messenger.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/ui/canvas_group.h"
#include "ui/gui_event_system_lock.h"
#include "ui/gui_system.h"

namespace tt {
namespace {

void Open(PanelNameID id, bool addToHistory, bool closeOtherPanels) {
  if (GUISystem* system = GUISystem::instance()) system->OpenPanel(id, addToHistory, closeOtherPanels);
}

void CloseSafe(PanelNameID id, bool removeFromHistory) {
  if (GUISystem* system = GUISystem::instance()) system->ClosePanelSafe(id, removeFromHistory);
}

}  // namespace

void GUIManager::Awake() {
  if (_instance && _instance.Get() != this) {
    // A destroyed object lives on until the end of the frame, so its OnEnable and Start can still
    // run; the flag keeps them from registering or touching a canvas group.
    _duplicate = true;
    world().Destroy(gameObject());
    return;
  }
  _instance = *this;
}

void GUIManager::OnEnable() {
  if (_duplicate) return;
  Messenger<GameState, GameState>::AddListener(Message::PreGameStateChange, this, &GUIManager::OnGameStatePreChange);
  _listening = true;
}

void GUIManager::OnDisable() {
  if (!_listening) return;
  Messenger<GameState, GameState>::RemoveListener(Message::PreGameStateChange, this,
                                                  &GUIManager::OnGameStatePreChange);
  _listening = false;
}

void GUIManager::Start() {
  if (!_duplicate) OnGUIChangeVisibility();
}

void GUIManager::OnGameStatePreChange(const GameState& state, const GameState& /*previous*/) {
  // Recorded for states that open nothing too, because the delayed lose screen compares against it
  // when its wait ends.
  _gameState = state;
  switch (state) {
    case GameState::Settings: OpenSettingsPanel(); break;
    case GameState::Gameplay: OpenGameplayPanel(); break;
    case GameState::Pause: OpenPausePanel(); break;
    case GameState::Menu: OpenMenuPanel(); break;
    case GameState::GameOverWin: OpenGameOverWinPanel(); break;
    case GameState::GameOverLose: OpenGameOverLoosePanel(); break;
    case GameState::SplashScreen:
    case GameState::PreGameplay:
    case GameState::PostGameplay: break;
  }
}

void GUIManager::OpenMenuPanel() { Open(PanelNameID::Menu, true, true); }

void GUIManager::OpenGameplayPanel() { Open(PanelNameID::Gameplay, true, true); }

void GUIManager::OpenGameOverWinPanel() { Open(PanelNameID::GameoverWin, true, true); }

void GUIManager::OpenGameOverLoosePanel() {
  ComponentExtensions::Invoke(*this, [this] {
    if (_gameState == GameState::GameOverLose) Open(PanelNameID::GameoverLose, true, true);
  }, GUIConfiguration::instance().losePanelDelay);
}

void GUIManager::OpenSettingsPanel() { Open(PanelNameID::Settings, false, true); }

void GUIManager::CloseSettingsPanel() {
  // The explicit close also hides a Settings panel that is still fading in, which closeOtherPanels
  // in the next call would skip.
  CloseSafe(PanelNameID::Settings, false);
  Open(PanelNameID::Menu, true, true);
}

void GUIManager::OpenPausePanel() { Open(PanelNameID::Pause, false, true); }

void GUIManager::ClosePausePanel() {
  // Closing takes currentPanel from the history, which gives Menu for [Menu, Gameplay]; opening
  // Gameplay afterwards makes it Gameplay again.
  CloseSafe(PanelNameID::Pause, false);
  Open(PanelNameID::Gameplay, true, true);
}

void GUIManager::CloseGameOverWinPanel() {
  // With history [Menu, Gameplay, GameoverWin] this leaves [Menu, Gameplay] and currentPanel
  // Gameplay, but shows no panel in its place.
  if (GUISystem* system = GUISystem::instance()) system->ClosePanel(PanelNameID::GameoverWin, true);
}

void GUIManager::ButtonOnClick() {
  if (GUIEventSystemLock* lock = GUIEventSystemLock::instance()) lock->LockForTime();
}

void GUIManager::OnGUIChangeVisibility() {
  engine::CanvasGroup* group = gameObject().GetComponent<engine::CanvasGroup>();
  if (!group) group = &gameObject().AddComponent<engine::CanvasGroup>();
  // GuiVisible is read once per call, so a later change shows when this runs again.
  group->SetAlpha(GUIConfiguration::instance().GuiVisible ? 1.0f : 0.0f);
}

}  // namespace tt

/*
 * Connects the settings switches to the player's progress and announces their changes. Awake
 * attaches the listeners; OpenPanel then loads the saved values into the switches, and a later
 * flip goes through a toggle handler into the progress and out as a message. The frame number
 * stored at opening separates these two directions.
 */
#include "ui/settings_panel.h"

#include "flow/game_manager.h"
#include "foundation/message.h"
#include "foundation/messenger.h"
#include "platform/core/world.h"
#include "presentation/audio_manager.h"
#include "ui/show_canvas_group.h"

namespace tt {
namespace {

void PlayButtonSound() {
  if (AudioManager* audio = AudioManager::instance()) audio->PlayButtonSound();
}

}  // namespace

void SettingsPanel::Awake() {
  if (ExitButton) {
    ExitButton->onClick().AddListener([this] { ClosePanel(); });
    ExitButton->onClick().AddListener(PlayButtonSound);
  }
  // The setting first, so switching the sound off is silent and switching it on clicks.
  if (SoundToggle) {
    SoundToggle->onValueChanged().AddListener([this](bool on) { ToggleSound(on); });
    SoundToggle->onValueChanged().AddListener([](bool) { PlayButtonSound(); });
  }
  if (HapticsToggle) {
    HapticsToggle->onValueChanged().AddListener([this](bool on) { ToggleHaptics(on); });
    HapticsToggle->onValueChanged().AddListener([](bool) { PlayButtonSound(); });
  }
}

void SettingsPanel::OpenPanel() {
  // Must come before the SetIsOn calls below: their listeners compare against this frame to tell
  // loading from a player's flip.
  _framePanelOpen = world().time().frameCount();
  if (CanvasGroup) ShowCanvasGroup(*CanvasGroup, true);
  const GameManager* game = GameManager::instance();
  // Without a game manager the window still opens, with the switches as they were.
  if (!game) return;
  if (SoundToggle) SoundToggle->SetIsOn(game->Progress.sfxOn);
  if (HapticsToggle) HapticsToggle->SetIsOn(game->Progress.hapticOn);
}

void SettingsPanel::ClosePanel() {
  if (CanvasGroup) ShowCanvasGroup(*CanvasGroup, false);
}

bool SettingsPanel::OpenedThisFrame() const { return world().time().frameCount() == _framePanelOpen; }

void SettingsPanel::ToggleSound(bool on) {
  GameManager* game = GameManager::instance();
  if (OpenedThisFrame() || !game) return;
  // Stored before the broadcast, so a listener that reads the progress finds the new value.
  game->Progress.sfxOn = on;
  Messenger<bool>::Broadcast(Message::SoundToggle, on);
}

void SettingsPanel::ToggleHaptics(bool on) {
  GameManager* game = GameManager::instance();
  if (OpenedThisFrame() || !game) return;
  game->Progress.hapticOn = on;
  Messenger<bool>::Broadcast(Message::HapticsToggle, on);
}

}  // namespace tt

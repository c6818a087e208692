#pragma once

#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/toggle.h"

namespace tt {

// The settings window: the sound and vibration switches, kept in the player's progress. It is
// shown and hidden through its canvas group, never deactivated, and takes effect at once.
class SettingsPanel : public engine::Component {
 public:
  engine::Ref<engine::CanvasGroup> CanvasGroup;
  engine::Ref<engine::Button> ExitButton;
  engine::Ref<engine::Toggle> SoundToggle;
  engine::Ref<engine::Toggle> HapticsToggle;

  void Awake() override;

  // Shows the window with the switches set from the progress.
  void OpenPanel();
  void ClosePanel();

 private:
  // Both ignore the frame of an opening: setting the switches from the progress reports them.
  void ToggleSound(bool on);
  void ToggleHaptics(bool on);
  bool OpenedThisFrame() const;

  std::int64_t _framePanelOpen = -1;
};

}  // namespace tt

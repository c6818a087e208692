#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/ui/canvas_group.h"
#include "ui/view_fade.h"

namespace tt {

// Fades a part of a screen in and out: the canvas group viewCG, by default the first one
// below this object.
class GUICanvasGroupAnimator : public engine::Component {
 public:
  engine::Ref<engine::CanvasGroup> viewCG;
  // From the end of a fade-in to the end of a fade-out.
  bool isPanelVisible = false;

  void Awake() override;

  // Nothing when already active and fully opaque; otherwise from transparent to opaque over
  // showPopupTime, in real time with independentTimer, else in game time.
  void OpenPanel(bool independentTimer);
  // Nothing when already inactive and transparent; otherwise to transparent over
  // hidePopusTime of game time, then deactivated.
  void ClosePanel();

 private:
  ViewFade _fade;
};

}  // namespace tt

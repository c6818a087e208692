#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_event.h"
#include "ui/panel_name_id.h"
#include "ui/view_fade.h"

namespace tt {

// What a panel is set up with; the defaults are those of a full screen that starts hidden.
struct GUIPanelSettings {
  PanelNameID nameID = PanelNameID::Menu;
  PanelType panelType = PanelType::Screen;
  GUIPanelAnimType guiPanelAnimType = GUIPanelAnimType::Fade;
  // Deactivate the view once it is hidden.
  bool enabelAndDisableGO = true;
  // Before the first activation: whether the panel starts shown. Afterwards true from the end
  // of a fade-in to the end of a hide.
  bool isPanelVisible = false;
  // Not interactable while hidden; interactable showScreenTime seconds of real time after a show.
  bool switchInteractable = true;
};

// The root of one screen: shows and hides the screen's view (the first canvas group below
// it) with a fade, and keeps the view's interactable flag. Set the settings before the
// panel's object first becomes active; it registers with GUISystem when it first starts.
// A show during a fade-out, or a hide during a fade-in, takes over from that fade, whose end
// step (events, flags, deactivation) then never runs.
class GUIPanel : public engine::Component, public GUIPanelSettings {
 public:
  engine::UiEvent<> PreShowEvent;
  engine::UiEvent<> PostShowEvent;
  engine::UiEvent<> PreHideEvent;
  engine::UiEvent<> PostHideEvent;

  void Awake() override;
  void Start() override;

  // Nothing when the view is already active and fully opaque. The fade runs in game time; the
  // interactable step in real time, so a frozen game still gets its screen's buttons.
  void ShowPanel();
  // Nothing when the view is already inactive and transparent. Not interactable at once, and
  // the interactable step of a show still under way is cancelled.
  void HidePanel();
  // Only the opacity, over hidePopusTime; no activation, flags or events.
  void ChangeVisibilty(bool setVisible);
  void ChangeInteractable(bool interactable);
  void ChangeInteractableToOn() { ChangeInteractable(true); }
  // Not interactable, and interactable again 3 s of game time later.
  void ChangeInteractableOffForTime();
  // The view is active and its opacity exactly 1.
  bool IsPanelActiveAndVIsible() const;
  // For buttons of the screen: the short input lock after a press.
  void ButtonOnClick();

  // Null when the panel has no canvas group below it; such a panel is never shown or hidden.
  engine::CanvasGroup* view() const { return _view.Get(); }

 private:
  void FinishHide();

  engine::Ref<engine::CanvasGroup> _view;
  ViewFade _fade;
  // The pending interactable step of the last show; a hide cancels it.
  engine::Ref<engine::Tween> _interactableCall;
};

}  // namespace tt

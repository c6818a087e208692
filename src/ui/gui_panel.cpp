/*
 * Fades one screen's view in and out, with events before and after. Awake finds the view and puts
 * it in its starting state, and Start registers the panel so that GUISystem can open it by id.
 * ShowPanel and HidePanel share one fade and one pending interactable step, so the later call
 * wins; a hide ends in FinishHide, at once or after the fade.
 */
#include "ui/gui_panel.h"

#include "foundation/component_extensions.h"
#include "foundation/gui_configuration.h"
#include "platform/core/game_object.h"
#include "platform/log/log.h"
#include "platform/tween/delayed_call.h"
#include "platform/ui/ui_tweens.h"
#include "ui/gui_manager.h"
#include "ui/gui_system.h"

namespace tt {
namespace {

constexpr float kInteractableOffSeconds = 3;

}  // namespace

void GUIPanel::Awake() {
  _view = FirstCanvasGroupBelow(gameObject());
  if (!_view) {
    engine::log::Warning("GUI_Panel: CanvasGroup not found");
    return;
  }
  // The view lies below this object, so deactivating it leaves the panel itself active.
  _view->gameObject().SetActive(isPanelVisible);
  _view->SetAlpha(isPanelVisible ? 1.0f : 0.0f);
  if (switchInteractable) _view->SetInteractable(isPanelVisible);
}

void GUIPanel::Start() {
  if (GUISystem* system = GUISystem::instance()) system->ReportNewPanel(*this);
}

void GUIPanel::ShowPanel() {
  engine::CanvasGroup* view = _view.Get();
  // A view in mid-fade passes this test, so a repeated show restarts the fade and raises
  // PreShowEvent again.
  if (!view || IsPanelActiveAndVIsible()) return;
  const GUIConfiguration& config = GUIConfiguration::instance();
  if (engine::Tween* pending = _interactableCall.Get()) pending->Kill();
  engine::Ref<GUIPanel> self(*this);
  // The wait is showScreenTime for popups too: with 0.5 s for screens and 0.2 s for popups, a
  // popup is opaque after 0.2 s and interactable after 0.5 s at normal game speed.
  _interactableCall = engine::DelayedCall(
                          world(), config.showScreenTime,
                          [self] {
                            if (self && self->switchInteractable) self->ChangeInteractable(true);
                          },
                          true)
                          .SetTarget(Id());
  PreShowEvent.Invoke(*this, "PreShowEvent");
  view->gameObject().SetActive(true);
  const float seconds = panelType == PanelType::Screen ? config.showScreenTime : config.showPopupTime;
  _fade.Start(*view, 1, seconds, false, [self] {
    if (!self) return;
    // Set only now, so until the fade-in ends GUISystem does not count this panel among those to
    // hide.
    self->isPanelVisible = true;
    self->PostShowEvent.Invoke(*self, "PostShowEvent");
  });
}

void GUIPanel::HidePanel() {
  engine::CanvasGroup* view = _view.Get();
  if (!view || (!view->gameObject().activeSelf() && view->alpha() == 0)) return;
  // Left pending, this step would make the view interactable again during or after the hide.
  if (engine::Tween* pending = _interactableCall.Get()) pending->Kill();
  if (switchInteractable) view->SetInteractable(false);
  PreHideEvent.Invoke(*this, "PreHideEvent");
  if (guiPanelAnimType == GUIPanelAnimType::Pop) {
    // Pop affects hiding only. A fade-in still running has to stop first, or it would go on
    // changing the opacity set here.
    _fade.Stop();
    view->SetAlpha(0);
    FinishHide();
    return;
  }
  const GUIConfiguration& config = GUIConfiguration::instance();
  const float seconds = panelType == PanelType::Screen ? config.hideScreenTime : config.hidePopusTime;
  engine::Ref<GUIPanel> self(*this);
  _fade.Start(*view, 0, seconds, false, [self] {
    if (self) self->FinishHide();
  });
}

void GUIPanel::FinishHide() {
  if (enabelAndDisableGO && _view) _view->gameObject().SetActive(false);
  // Cleared before the event, so PostHideEvent listeners already see the panel as hidden.
  isPanelVisible = false;
  PostHideEvent.Invoke(*this, "PostHideEvent");
}

void GUIPanel::ChangeVisibilty(bool setVisible) {
  engine::CanvasGroup* view = _view.Get();
  if (!view || (!setVisible && !view->gameObject().activeSelf())) return;
  engine::FadeTo(*view, setVisible ? 1.0f : 0.0f, GUIConfiguration::instance().hidePopusTime);
}

void GUIPanel::ChangeInteractable(bool interactable) {
  if (_view) _view->SetInteractable(interactable);
}

void GUIPanel::ChangeInteractableOffForTime() {
  ChangeInteractable(false);
  ComponentExtensions::Invoke(*this, [this] { ChangeInteractable(true); }, kInteractableOffSeconds);
}

bool GUIPanel::IsPanelActiveAndVIsible() const {
  const engine::CanvasGroup* view = _view.Get();
  return view && view->gameObject().activeSelf() && view->alpha() == 1;
}

void GUIPanel::ButtonOnClick() {
  if (GUIManager* manager = GUIManager::instance()) manager->ButtonOnClick();
}

}  // namespace tt

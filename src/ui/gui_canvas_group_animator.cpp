/*
 * Opens and closes a canvas group by fading its alpha, with activation tied to the fade: the
 * object is switched on before a fade-in and off only after a fade-out.
 */
#include "ui/gui_canvas_group_animator.h"

#include "foundation/gui_configuration.h"
#include "platform/core/game_object.h"

namespace tt {

void GUICanvasGroupAnimator::Awake() {
  if (!viewCG) viewCG = FirstCanvasGroupBelow(gameObject());
}

void GUICanvasGroupAnimator::OpenPanel(bool independentTimer) {
  engine::CanvasGroup* view = viewCG.Get();
  // A view still fading in is below 1, so another call passes this check and starts again from 0.
  if (!view || (view->gameObject().activeSelf() && view->alpha() == 1)) return;
  view->SetAlpha(0);
  view->gameObject().SetActive(true);
  engine::Ref<GUICanvasGroupAnimator> self(*this);
  _fade.Start(*view, 1, GUIConfiguration::instance().showPopupTime, independentTimer, [self] {
    if (self) self->isPanelVisible = true;
  });
}

void GUICanvasGroupAnimator::ClosePanel() {
  engine::CanvasGroup* view = viewCG.Get();
  if (!view || (!view->gameObject().activeSelf() && view->alpha() == 0)) return;
  // The fade can end after this component is gone, so its callback checks a reference first.
  engine::Ref<GUICanvasGroupAnimator> self(*this);
  _fade.Start(*view, 0, GUIConfiguration::instance().hidePopusTime, false, [self] {
    if (!self) return;
    self->isPanelVisible = false;
    if (self->viewCG) self->viewCG->gameObject().SetActive(false);
  });
}

}  // namespace tt

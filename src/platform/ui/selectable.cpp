/*
 * Works out a control's state from its own flag, its canvas groups and the event system on each
 * call, and turns it into a tint for the target graphic. OnEnable sets the starting tint; Update
 * then moves it from from_ to to_.
 */
#include "platform/ui/selectable.h"

#include <algorithm>

#include "platform/core/world.h"
#include "platform/ui/event_system.h"
#include "platform/ui/ui_tree.h"

namespace engine {

bool Selectable::IsInteractable() const { return interactable_ && GroupStateOf(gameObject()).interactable; }

Graphic* Selectable::targetGraphic() const {
  if (Graphic* set = targetGraphic_.Get()) return set;
  return GetComponent<Graphic>();
}

SelectionState Selectable::state() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  const EventSystem& events = world().system<EventSystem>();
  const bool hovered = events.hovered() == &gameObject();
  // Pressed needs the pointer still over the control; moved off while held, it shows Normal.
  if (hovered && events.pressed() == &gameObject()) return SelectionState::Pressed;
  return hovered ? SelectionState::Highlighted : SelectionState::Normal;
}

glm::vec4 Selectable::TintOf(SelectionState state) const {
  switch (state) {
    case SelectionState::Normal:
      return colors_.normal;
    case SelectionState::Highlighted:
      return colors_.highlighted;
    case SelectionState::Pressed:
      return colors_.pressed;
    case SelectionState::Disabled:
      break;
  }
  return colors_.disabled;
}

// A control that appears shows its state at once; only changes while visible blend.
void Selectable::OnEnable() {
  tint_ = from_ = to_ = TintOf(state());
  blendSeconds_ = colors_.fadeDuration;
  if (Graphic* graphic = targetGraphic()) graphic->SetStateTint(tint_);
}

void Selectable::Update() {
  const glm::vec4 target = TintOf(state());
  if (target != to_) {
    // A change halfway through a blend starts from the tint now shown, so the colour does not
    // jump.
    from_ = tint_;
    to_ = target;
    blendSeconds_ = 0;
  }
  blendSeconds_ += world().time().unscaledDeltaTime();
  // With a fadeDuration of 0.1, 0.05 seconds give 0.5; a duration of zero skips the division and
  // reaches the target at once.
  const float progress = colors_.fadeDuration > 0 ? std::min(1.0f, blendSeconds_ / colors_.fadeDuration) : 1.0f;
  tint_ = from_ + (to_ - from_) * progress;
  if (Graphic* graphic = targetGraphic()) graphic->SetStateTint(tint_);
}

}  // namespace engine

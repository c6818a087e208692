/*
 * Passes a pointer click on to the listeners while interactable.
 */
#include "platform/ui/button.h"

namespace engine {

void Button::OnPointerClick(const PointerEventData& /*event*/) {
  if (IsInteractable()) onClick_.Invoke(*this, "onClick");
}

}  // namespace engine

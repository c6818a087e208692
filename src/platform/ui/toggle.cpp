/*
 * Keeps a graphic's enabled flag in step with the switch: each path that changes either ends in
 * ShowState.
 */
#include "platform/ui/toggle.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  // The value is stored and shown before the listeners run, so they already read it from isOn().
  SetIsOnWithoutNotify(on);
  onValueChanged_.Invoke(*this, "onValueChanged", on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  ShowState();
}

void Toggle::SetGraphic(Graphic* graphic) {
  graphic_ = graphic;
  ShowState();
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  ShowState();
}

void Toggle::OnPointerClick(const PointerEventData& /*event*/) {
  if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::ShowState() {
  if (Graphic* graphic = graphic_.Get()) graphic->SetEnabled(isOn_);
}

}  // namespace engine

#pragma once

#include "platform/core/ref.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace engine {

// A switch that a click flips while interactable. Its graphic (a check mark, say) is
// enabled only while it is on.
class Toggle final : public Selectable {
 public:
  bool isOn() const { return isOn_; }
  // Tells the onValueChanged listeners when the value changes.
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  UiEvent<bool>& onValueChanged() { return onValueChanged_; }

  void SetGraphic(Graphic* graphic);

  void OnEnable() override;
  void OnPointerClick(const PointerEventData& event) override;

 private:
  void ShowState();

  UiEvent<bool> onValueChanged_;
  PartRef<Graphic> graphic_;
  bool isOn_ = true;
};

}  // namespace engine

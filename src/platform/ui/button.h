#pragma once

#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace engine {

// Runs its onClick listeners, in the order added, when clicked while interactable.
class Button final : public Selectable {
 public:
  UiEvent<>& onClick() { return onClick_; }

  void OnPointerClick(const PointerEventData& event) override;

 private:
  UiEvent<> onClick_;
};

}  // namespace engine

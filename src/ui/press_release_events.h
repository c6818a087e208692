#pragma once

#include "platform/core/component.h"
#include "platform/ui/pointer_handlers.h"
#include "platform/ui/ui_event.h"

namespace tt {

// Reports the press and the release of a hold control (the release wherever the pointer is
// then), for actions that last as long as the finger stays down.
class PressReleaseEvents : public engine::Component, public engine::PointerHandler {
 public:
  engine::UiEvent<>& onDown() { return onDown_; }
  engine::UiEvent<>& onUp() { return onUp_; }

  void OnPointerDown(const engine::PointerEventData&) override { onDown_.Invoke(*this, "onDown"); }
  void OnPointerUp(const engine::PointerEventData&) override { onUp_.Invoke(*this, "onUp"); }

 private:
  engine::UiEvent<> onDown_;
  engine::UiEvent<> onUp_;
};

}  // namespace tt

#pragma once

#include <vector>

#include "platform/core/ref.h"
#include "platform/core/world.h"
#include "platform/ui/pointer_handlers.h"

namespace engine {

class Input;
class InputField;
class UiSystem;

// Turns the frame's pointer events and typing into interface events
// (world.system<EventSystem>(); a Canvas makes it). It runs in the input phase, right
// after Input, so components see this frame's clicks in their Update.
//
// A press goes to the top-most element hit: the last one in drawing order whose Graphic is
// enabled and a raycast target, on an active object, with its canvas groups blocking
// raycasts. From there the press and drag handlers are looked up (see pointer_handlers.h).
class EventSystem final : public WorldSystem {
 public:
  explicit EventSystem(World& world);
  EventSystem(const EventSystem&) = delete;
  EventSystem& operator=(const EventSystem&) = delete;
  ~EventSystem() override;

  // Off, nothing is delivered at all; switching off also drops the current press, drag,
  // hover and focus without telling anyone.
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // How far a press must move, in window pixels, before it becomes a drag.
  float dragThreshold() const { return dragThreshold_; }
  void SetDragThreshold(float pixels) { dragThreshold_ = pixels; }

  // The top-most element at a window pixel, or null.
  GameObject* Raycast(glm::vec2 pixel) const;

  // The element handling the current press, and the one with a PointerHandler under the
  // pointer; null when there is none.
  GameObject* pressed() const { return pressed_.Get(); }
  GameObject* hovered() const { return hovered_.Get(); }
  bool dragging() const { return dragging_; }

  // The text field taking the typing. Focusing another one ends the edit of the first.
  InputField* focused() const;
  void Focus(InputField& field);
  void Unfocus();

 private:
  void Process();
  void Press(glm::vec2 position);
  void Move(glm::vec2 position);
  void Release(glm::vec2 position);
  void DeliverTyping();
  void EndPress();

  World& world_;
  Input& input_;
  UiSystem& ui_;
  HookId hook_;
  Ref<GameObject> pressed_;
  Ref<GameObject> dragTarget_;
  Ref<GameObject> hovered_;
  Ref<InputField> focused_;
  std::vector<Ref<Component>> recipients_;
  glm::vec2 pressPosition_{0};
  glm::vec2 lastPosition_{0};
  float dragThreshold_ = 10;
  bool enabled_ = true;
  bool pressing_ = false;
  bool dragging_ = false;
  bool clickEligible_ = false;

  template <class Handler>
  GameObject* HandlerObject(GameObject* hit) const;
  template <class Handler, class Call>
  void Send(GameObject* target, const char* callback, Call&& call);
};

}  // namespace engine

/*
 * Turns the frame's pointer events and typed text into callbacks on interface objects. Process
 * replays the events in order through Press, Move and Release, then updates the hovered object and
 * hands typing to the focused field. Press picks the objects that receive the gesture, and later
 * steps keep to them even when the pointer leaves them. Raycast finds the hit object,
 * HandlerObject climbs from it to one that can respond, and Send makes the calls.
 */
#include "platform/ui/event_system.h"

#include "platform/input/input.h"
#include "platform/ui/graphic.h"
#include "platform/ui/input_field.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/ui_tree.h"

namespace engine {

EventSystem::EventSystem(World& world)
    : world_(world), input_(world.system<Input>()), ui_(world.system<UiSystem>()) {
  // Made after Input, so this hook runs after the input has been delivered.
  hook_ = world_.hooks().Add(FramePhase::Input, [this] { Process(); });
}

EventSystem::~EventSystem() { world_.hooks().Remove(hook_); }

void EventSystem::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (enabled) return;
  // The gesture and the focus are dropped silently: no OnPointerUp, OnEndDrag or EndEdit is sent.
  EndPress();
  hovered_.Reset();
  focused_.Reset();
}

GameObject* EventSystem::Raycast(glm::vec2 pixel) const {
  // Each match replaces the one before, so the last node visited wins; the result depends on the
  // walk reaching what is drawn on top last.
  GameObject* top = nullptr;
  ui_.ForEachCanvas([&](Canvas& canvas) {
    WalkCanvas(canvas, [&](const UiNode& node) {
      if (!node.group.blocksRaycasts) return;
      const Graphic* graphic = node.object.GetComponent<Graphic>();
      if (graphic && graphic->isActiveAndEnabled() && graphic->raycastTarget() && node.frame.ContainsPixel(pixel)) {
        top = &node.object;
      }
    });
  });
  return top;
}

InputField* EventSystem::focused() const { return focused_.Get(); }

void EventSystem::Focus(InputField& field) {
  if (focused_.Get() == &field) return;
  Unfocus();
  focused_ = field;
}

void EventSystem::Unfocus() {
  InputField* field = focused_.Get();
  // Cleared before EndEdit, so that code it sets off already sees no focus and a nested Unfocus
  // does nothing.
  focused_.Reset();
  if (field) field->EndEdit();
}

void EventSystem::Process() {
  if (!enabled_) return;
  for (const PointerEvent& event : input_.pointerEvents()) {
    switch (event.action) {
      case PointerAction::Down:
        Press(event.position);
        break;
      case PointerAction::Move:
        Move(event.position);
        break;
      case PointerAction::Up:
        Release(event.position);
        break;
      case PointerAction::Leave:
        break;
    }
  }
  // Worked out after the events, so that it reflects whatever their callbacks changed.
  hovered_ = input_.pointerPresent() ? HandlerObject<PointerHandler>(Raycast(input_.pointerPosition())) : nullptr;
  DeliverTyping();
}

void EventSystem::Press(glm::vec2 position) {
  GameObject* hit = Raycast(position);
  pressing_ = true;
  dragging_ = false;
  clickEligible_ = true;
  pressPosition_ = lastPosition_ = position;
  pressed_ = HandlerObject<PointerHandler>(hit);
  dragTarget_ = HandlerObject<DragHandler>(hit);
  // A press on empty space leaves pressed_ empty and so ends the edit too. This comes before
  // OnPointerDown, so the old field is finished when the new object reacts.
  if (InputField* field = focused_.Get(); field && &field->gameObject() != pressed_.Get()) Unfocus();
  Send<PointerHandler>(pressed_.Get(), "OnPointerDown",
                       [&](PointerHandler& handler) { handler.OnPointerDown({position, {0, 0}, position}); });
}

void EventSystem::Move(glm::vec2 position) {
  if (!pressing_) return;
  if (dragging_) {
    Send<DragHandler>(dragTarget_.Get(), "OnDrag", [&](DragHandler& handler) {
      handler.OnDrag({position, position - lastPosition_, pressPosition_});
    });
  } else if (dragTarget_ && glm::distance(position, pressPosition_) > dragThreshold_) {
    dragging_ = true;
    // A drag taken by a different object cancels the click, while an object that handles both can
    // still be clicked after a drag.
    if (dragTarget_ != pressed_) clickEligible_ = false;
    // The first delta covers the whole way from the press, so the distance under the threshold is
    // not lost: with a threshold of 10, moving from x 100 to 104 and then 112 begins the drag with
    // 12.
    Send<DragHandler>(dragTarget_.Get(), "OnBeginDrag", [&](DragHandler& handler) {
      handler.OnBeginDrag({position, position - pressPosition_, pressPosition_});
    });
  }
  lastPosition_ = position;
}

void EventSystem::Release(glm::vec2 position) {
  if (!pressing_) return;
  const PointerEventData data{position, position - lastPosition_, pressPosition_};
  Send<PointerHandler>(pressed_.Get(), "OnPointerUp", [&](PointerHandler& handler) { handler.OnPointerUp(data); });
  // The raycast is repeated because the pointer or the interface may have moved since the press.
  // Testing pressed_ first keeps an empty reference from matching a release over nothing.
  if (clickEligible_ && pressed_ && HandlerObject<PointerHandler>(Raycast(position)) == pressed_.Get()) {
    Send<PointerHandler>(pressed_.Get(), "OnPointerClick",
                         [&](PointerHandler& handler) { handler.OnPointerClick(data); });
  }
  if (dragging_) {
    Send<DragHandler>(dragTarget_.Get(), "OnEndDrag", [&](DragHandler& handler) { handler.OnEndDrag(data); });
  }
  EndPress();
}

void EventSystem::EndPress() {
  pressing_ = dragging_ = clickEligible_ = false;
  pressed_.Reset();
  dragTarget_.Reset();
}

// Typing and backspaces go in the order they were made; Return ends the edit.
void EventSystem::DeliverTyping() {
  const std::string_view text = input_.text();
  // Counts how much of the text is delivered. For "abc" with a backspace at textOffset 2, the
  // field gets "ab", then the deletion, then "c".
  std::size_t done = 0;
  const auto typeUpTo = [&](std::size_t end) {
    if (end > done) {
      if (InputField* field = focused_.Get()) field->Insert(text.substr(done, end - done));
      done = end;
    }
  };
  for (const KeyPress& key : input_.keys()) {
    if (!focused_) return;
    typeUpTo(key.textOffset);
    // Looked up again because Insert may have ended the focus or destroyed the field.
    InputField* field = focused_.Get();
    if (!field) return;
    if (key.key == Key::Backspace) field->DeleteBackward();
    if (key.key == Key::Submit) Unfocus();
  }
  typeUpTo(text.size());
}

// Upwards from the hit element to its canvas, the first one with an enabled handler.
template <class Handler>
GameObject* EventSystem::HandlerObject(GameObject* hit) const {
  for (GameObject* at = hit; at; at = at->transform().parent() ? &at->transform().parent()->gameObject() : nullptr) {
    for (const auto& component : at->components()) {
      if (component->isActiveAndEnabled() && dynamic_cast<Handler*>(component.get())) return at;
    }
    // Checked after the components, so a handler on the canvas object itself still counts.
    if (at->GetComponent<Canvas>()) break;
  }
  return nullptr;
}

// The handlers are gathered first: a callback may add, remove or destroy components. The
// list is used as a stack so that a callback that starts another delivery is safe too.
template <class Handler, class Call>
void EventSystem::Send(GameObject* target, const char* callback, Call&& call) {
  if (!target) return;
  const size_t begin = recipients_.size();
  for (const auto& component : target->components()) {
    if (component->isActiveAndEnabled() && dynamic_cast<Handler*>(component.get())) {
      recipients_.emplace_back(component.get());
    }
  }
  for (size_t i = begin; i < recipients_.size(); ++i) {
    Component* component = recipients_[i].Get();
    // An earlier callback may have destroyed or disabled this recipient.
    if (!component || !component->isActiveAndEnabled()) continue;
    world_.Guarded(*component, callback, [&] { call(*dynamic_cast<Handler*>(component)); });
  }
  // Cuts back only to this delivery's start, leaving the entries of an outer Send in place for its
  // loop.
  recipients_.resize(begin);
}

}  // namespace engine

/*
 * Collects one frame's pointer, key and text events into state that the rest of the frame reads.
 * The hook added in the constructor clears the per-frame state, then lets each source call back
 * into the Apply overloads, which update the flags and lists. Whether the pointer is held or
 * present, and its position, carry over between frames.
 */
#include "platform/input/input.h"

#include <algorithm>

namespace engine {

Input::Input(World& world) : world_(world) {
  hook_ = world_.hooks().Add(FramePhase::Input, [this] {
    BeginFrame();
    for (auto& source : sources_) source->Deliver(world_.time().frameCount(), *this);
  });
}

// The hook captures this, so it must not outlive the object.
Input::~Input() { world_.hooks().Remove(hook_); }

bool Input::KeyDown(Key key) const {
  return std::any_of(keys_.begin(), keys_.end(), [key](const KeyPress& press) { return press.key == key; });
}

void Input::BeginFrame() {
  pointerEvents_.clear();
  keys_.clear();
  text_.clear();
  pointerDown_ = false;
  pointerUp_ = false;
}

void Input::Apply(const PointerEvent& event) {
  switch (event.action) {
    case PointerAction::Down:
      if (pointerHeld_) return;
      pointerDown_ = pointerHeld_ = pointerPresent_ = true;
      break;
    case PointerAction::Up:
      if (!pointerHeld_) return;
      pointerHeld_ = false;
      pointerUp_ = true;
      break;
    case PointerAction::Move:
      pointerPresent_ = true;
      // Merging only with the last entry keeps moves before and after a press apart.
      if (!pointerEvents_.empty() && pointerEvents_.back().action == PointerAction::Move) {
        pointerEvents_.back().position = event.position;
        pointerPosition_ = event.position;
        return;
      }
      break;
    case PointerAction::Leave:
      if (!pointerPresent_) return;
      pointerPresent_ = false;
      // Reports the last seen position, since the event's own may be unset.
      pointerEvents_.push_back({PointerAction::Leave, pointerPosition_});
      return;
  }
  pointerPosition_ = event.position;
  pointerEvents_.push_back(event);
}

// Typing "ab", Backspace, then "c" records offset 2, while the frame's text ends as "abc".
void Input::Apply(const KeyEvent& event) { keys_.push_back({event.key, text_.size()}); }

void Input::Apply(const TextEvent& event) { text_ += event.text; }

void Input::Apply(const InputEvent& event) {
  std::visit([this](const auto& e) { Apply(e); }, event);
}

}  // namespace engine

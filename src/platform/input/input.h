#pragma once

#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/world.h"
#include "platform/input/input_events.h"
#include "platform/input/input_source.h"

namespace engine {

// A key pressed this frame; `textOffset` is how much of the frame's typed text came before
// it, so that a text field can replay typing and backspaces in their real order.
struct KeyPress {
  Key key;
  std::size_t textOffset;
};

// The primary pointer (left mouse button or first finger), the keys and the typed text of
// the current frame (world.system<Input>()). At the start of each frame's input phase the
// per-frame state is cleared and every source delivers its events, so the state is complete
// before any component or the event system looks at it.
class Input final : public WorldSystem {
 public:
  explicit Input(World& world);
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;
  ~Input() override;

  // Sources deliver in the order they were added; the world's Input owns them.
  template <class T, class... Args>
  T& AddSource(Args&&... args) {
    auto source = std::make_unique<T>(std::forward<Args>(args)...);
    T& result = *source;
    sources_.push_back(std::move(source));
    return result;
  }

  bool pointerDown() const { return pointerDown_; }  // went down this frame
  bool pointerHeld() const { return pointerHeld_; }  // down after this frame's events
  bool pointerUp() const { return pointerUp_; }      // came up this frame
  // Where the pointer was last seen, in window pixels; kept after a release.
  glm::vec2 pointerPosition() const { return pointerPosition_; }
  // Over the window: after a press or move, until it leaves (a touch leaves when it ends).
  bool pointerPresent() const { return pointerPresent_; }
  bool backDown() const { return KeyDown(Key::Back); }
  bool KeyDown(Key key) const;
  const std::string& text() const { return text_; }

  // This frame's pointer events in order. A press that ends in the same frame shows as a
  // Down then an Up; moves in a row are merged into the last.
  std::span<const PointerEvent> pointerEvents() const { return pointerEvents_; }
  std::span<const KeyPress> keys() const { return keys_; }

  // For sources, during the input phase. A press while held and a release while up are
  // ignored, so the pointer state always alternates.
  void Apply(const PointerEvent& event);
  void Apply(const KeyEvent& event);
  void Apply(const TextEvent& event);
  void Apply(const InputEvent& event);

 private:
  void BeginFrame();

  World& world_;
  HookId hook_;
  std::vector<std::unique_ptr<InputSource>> sources_;
  std::vector<PointerEvent> pointerEvents_;
  std::vector<KeyPress> keys_;
  std::string text_;
  glm::vec2 pointerPosition_{0};
  bool pointerDown_ = false;
  bool pointerHeld_ = false;
  bool pointerUp_ = false;
  bool pointerPresent_ = false;
};

}  // namespace engine

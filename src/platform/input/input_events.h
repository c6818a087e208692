#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include <glm/vec2.hpp>

namespace engine {

// What the window (or a script) reports, free of any windowing library. Positions are window
// pixels with the origin at the top left.

enum class PointerAction : std::uint8_t {
  Down,
  Move,
  Up,
  Leave,  // the pointer left the window, or a touch ended: nothing is hovered any more
};

struct PointerEvent {
  PointerAction action = PointerAction::Move;
  glm::vec2 position{0};
};

enum class Key : std::uint8_t {
  Back,       // Escape on a desktop, the system back button on a phone
  Backspace,
  Submit,     // Return
};

struct KeyEvent {
  Key key = Key::Back;
};

struct TextEvent {
  std::string text;  // UTF-8
};

using InputEvent = std::variant<PointerEvent, KeyEvent, TextEvent>;

}  // namespace engine

#pragma once

#include <optional>
#include <string_view>

#include <glm/vec2.hpp>

namespace engine {
class GameObject;
}

namespace tt {

// The root of the registered screen of this name ("Menu", "GameoverWin"), shown or not; null
// when the scene has none.
engine::GameObject* PanelNamed(std::string_view name);

// Whether an object of this name below `root` is shown (active, as are all above it).
bool IsShown(engine::GameObject& root, std::string_view name);

// Where a player taps the button of the object named `name` below `root`: the middle of the
// button's face, in window pixels. None while there is no such object, or it or its button is
// hidden, the button does not take presses (itself or through its canvas groups), it is off the
// canvas, or something above its middle would take the tap.
std::optional<glm::vec2> ButtonTapPoint(engine::GameObject& root, std::string_view name);

}  // namespace tt

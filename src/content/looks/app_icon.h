#pragma once

#include <string_view>

#include <glm/vec2.hpp>

#include "platform/core/game_object.h"

namespace tt {

// The name of the game's icon in the ads settings' AppIcon.
inline constexpr std::string_view kAppIconName = "AppIcon";

// The game's icon from the interface's own shapes: three soldiers on a rounded tile, the
// middle one leading. Built inactive; returns its root, `size` canvas units square.
engine::GameObject& BuildAppIcon(engine::GameObject& parent, glm::vec2 position, float size);

}  // namespace tt

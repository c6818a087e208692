#pragma once

#include <string_view>

#include "platform/core/game_object.h"

namespace tt {

// Fills `root` with the look of the shop skin of this template name: one or two meshes sized
// for a level-0 soldier, placed so that root's origin sits on the bone the skin is worn on
// (hats on the head's centre, shirts on the chest's, items in the hand). Throws
// std::invalid_argument naming an unknown template.
void BuildSkinModel(engine::GameObject& root, std::string_view skinTemplate);

}  // namespace tt

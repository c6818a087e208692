#pragma once

#include <string>

#include "platform/core/game_object.h"

namespace tt {

// A big white cartoon hand under `root`, pointing down with its index finger: the fingertip is at
// root's origin, the hand above it leaning back, about 1.6 units tall.
void BuildHintHand(engine::GameObject& root);

// A line of advice under `root` (which gets its own Canvas), on a dark rounded band near the
// bottom of the screen, under the starting point and clear of the labels over the stage.
void BuildHintText(engine::GameObject& root, std::string text);

}  // namespace tt

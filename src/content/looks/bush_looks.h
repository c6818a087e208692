#pragma once

#include "platform/core/game_object.h"

namespace tt {

// A bush standing on the ground at root's origin, about 1 unit across and 0.7 high: twice a
// level-0 soldier's height, so a passing soldier seems to walk into it.

// Round and bright green, dotted with yellow flowers: something good hides in it.
void BuildGoodBushLook(engine::GameObject& root);
// Dark and purplish, bristling with red thorns: it will cost soldiers.
void BuildBadBushLook(engine::GameObject& root);

}  // namespace tt

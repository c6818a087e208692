#pragma once

#include "platform/core/game_object.h"

namespace tt {

// A content-building tool: destroys at once every collider on `myObject` and on its active
// descendants (an inactive object and everything below it keep theirs).
void DestroyColliders(engine::GameObject& myObject);

}  // namespace tt

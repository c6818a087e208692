#pragma once

#include "platform/core/prefab.h"

namespace tt {

// The soldier of one level, 0 to 5, as its pool copies it.
engine::Prefab SoldierTemplate(int level);

}  // namespace tt

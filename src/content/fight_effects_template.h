#pragma once

#include "platform/core/world.h"

namespace tt {

// The scene's FightEffects with its emitters and thrown figures, and the dust of the march.
void BuildFightEffects(engine::World& world);

}  // namespace tt

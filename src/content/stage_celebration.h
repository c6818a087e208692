#pragma once

#include "platform/core/game_object.h"
#include "presentation/enviro_controller.h"

namespace tt {

// A stage's banners and win burst on its ground piece, whose origin is the stage's: a pair of
// enemy banners at the back of the enemy group's spot, the player's in their places (hidden), and
// the burst's objects (inactive). Every stage has its enemy group on the same local spot, so these
// stand on it whichever stage a level puts there.
EnviroElements BuildStageCelebration(engine::GameObject& ground);

}  // namespace tt

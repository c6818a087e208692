#pragma once

#include "platform/core/game_object.h"

namespace tt {

inline constexpr int kEnvironmentVariants = 2;

// The land around a level's road, under `root`: a wide ground below the strips (its top 0.3
// under them) from z = -15 to 125, so a few stages and the yardstick stand on it, and a
// scattering of props beside the road (|x| from 6 to 11). Variant 0 is green meadow with trees
// and rocks, 1 is desert with cacti and sandstone. Built once; nothing in it moves. Throws
// std::invalid_argument for a variant outside 0..kEnvironmentVariants - 1.
void BuildEnvironment(engine::GameObject& root, int variant);

}  // namespace tt

#pragma once

#include "content/looks/stickman_builder.h"

namespace tt {

inline constexpr int kSoldierLevels = 6;

// A soldier grows, brightens from blue to gold and gains armour, a helmet and a shield as its
// level rises. Throws std::invalid_argument outside 0..kSoldierLevels - 1.
StickmanLook SoldierLook(int level);
// Enemies are red stickmen, a little bigger than a level-0 soldier, growing and darkening with
// the logarithm of their power (bosses reach the hundreds); strong ones wear armour.
StickmanLook EnemyLook(int powerLevel);

StickmanRig BuildSoldierModel(engine::GameObject& root, int level);
StickmanRig BuildEnemyModel(engine::GameObject& root, int powerLevel);

}  // namespace tt

#pragma once

#include "content/looks/stickman_builder.h"

namespace tt {

inline constexpr int kSoldierLevels = 6;

// Figures are drawn this many times larger than the bodies the game moves and collides, so that
// a soldier reads on a phone screen that shows a whole stage while the stages, the triggers and
// the fights keep their sizes.
inline constexpr float kFigureMagnification = 2.7f;

// A soldier grows, brightens from blue to gold and gains shoulder pads, a helmet, breastplate
// and belt, a shield and a glow at his feet, then banners on his back as his level rises:
// every level is clearly bigger and richer than the one below. Throws std::invalid_argument
// outside 0..kSoldierLevels - 1.
StickmanLook SoldierLook(int level);
// Enemies are red stickmen, a little bigger than a level-0 soldier, growing and darkening with
// the logarithm of their power (bosses reach the hundreds); strong ones wear armour.
StickmanLook EnemyLook(int powerLevel);

// Heights of the bodies that collide, world units: a fraction of what is drawn.
float SoldierBodyHeight(int level);
float EnemyBodyHeight(int powerLevel);

StickmanRig BuildSoldierModel(engine::GameObject& root, int level);
StickmanRig BuildEnemyModel(engine::GameObject& root, int powerLevel, StickmanBones bones = StickmanBones::Drawn);

}  // namespace tt

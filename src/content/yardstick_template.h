#pragma once

#include "platform/core/prefab.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace tt {

// A red stickman of the yardstick row: a trigger that soldiers fight on touch, and a ragdoll of
// seven jointed limbs kept kinematic until it is beaten. Named by the assets tuning.
engine::Prefab YardstickEnemyTemplate();

// The finale's row, its origin at the row's start: a runway from the last stage, ten segments
// with their "X" labels over the player's view, the enemies laid out and a floor the beaten ones
// land on. Returns the root, which carries the YardstickController.
engine::GameObject& BuildYardstick(engine::World& world);

}  // namespace tt

/*
 * The destructor is defined here, where GameObject is complete, because it destroys the roots.
 */
#include "platform/core/scene.h"

#include "platform/core/game_object.h"

namespace engine {

Scene::~Scene() = default;

}  // namespace engine

#include "content/main_scene.h"

#include "flow/economy_manager.h"
#include "platform/core/world.h"

namespace tt {

void BuildMainScene(engine::World& world) { world.CreateGameObject("EconomyManager").AddComponent<EconomyManager>(); }

}  // namespace tt

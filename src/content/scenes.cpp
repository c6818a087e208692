#include "content/scenes.h"

#include "content/loading_scene.h"
#include "content/main_scene.h"
#include "foundation/scene_names.h"
#include "platform/core/world.h"

namespace tt {

void RegisterScenes(engine::World& world) {
  world.RegisterScene(0, "Loading", BuildLoadingScene);
  world.RegisterScene(1, std::string(Scenes::MAIN), BuildMainScene);
}

}  // namespace tt

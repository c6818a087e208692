#include "content/scenes.h"

#include <memory>

#include "content/loading_scene.h"
#include "content/main_scene.h"
#include "content/main_scene_assets.h"
#include "foundation/scene_names.h"
#include "platform/core/world.h"

namespace tt {

void RegisterScenes(engine::World& world) {
  world.RegisterScene(0, "Loading", BuildLoadingScene);
  auto assets = std::make_shared<const MainSceneAssets>();
  world.RegisterScene(1, std::string(Scenes::MAIN), [assets](engine::World& main) { BuildMainScene(main, *assets); });
  // The ends of the loading scene's frames are idle while it waits: Main takes what it can
  // there, once, instead of in its own first frame.
  auto ahead = std::make_shared<engine::HookId>();
  *ahead = world.hooks().Add(engine::FramePhase::EndOfFrame, [&world, assets, ahead] {
    if (assets->TakeAhead(world)) world.hooks().Remove(*ahead);
  });
}

}  // namespace tt

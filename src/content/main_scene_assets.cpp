#include "content/main_scene_assets.h"

#include <filesystem>
#include <utility>

#include "level/level_loader.h"
#include "platform/audio/clip_library.h"

namespace tt {

MainSceneAssets::MainSceneAssets()
    : read_(std::async(std::launch::async, [stages = StagesFolder(), icons = SkinIconFiles()]() mutable {
        // The clips are the process's own, kept by the library once made.
        engine::ClipLibrary::Shared();
        ReadSkinIcons(icons);
        return Read{LoadStageFiles(stages), std::move(icons)};
      })) {}

}  // namespace tt

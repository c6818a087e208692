/*
 * The constructor starts one background task that loads the clips, pictures and stage files, and
 * its result is shared through a future. The getters block on that future, while TakeAhead only
 * polls it and can be called again until it returns true.
 */
#include "content/main_scene_assets.h"

#include <chrono>
#include <filesystem>
#include <utility>

#include "level/level_loader.h"
#include "platform/audio/clip_library.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/ui/ui_system.h"

namespace tt {

MainSceneAssets::MainSceneAssets()
    : read_(std::async(std::launch::async, [stages = StagesFolder(), icons = SkinIconFiles()]() mutable {
        // The clips are the process's own, kept by the library once made.
        engine::ClipLibrary::Shared();
        Read read;
        ReadSkinIcons(icons);
        read.icons = std::move(icons);
        try {
          read.stages = LoadStageFiles(stages);
        } catch (...) {
          // Kept in the result instead of escaping into the future, so a broken stage file fails
          // Stages() but leaves Icons() usable.
          read.stagesError = std::current_exception();
        }
        return read;
      })) {}

bool MainSceneAssets::ready() const { return read_.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }

const std::vector<StageData>& MainSceneAssets::Stages() const {
  const Read& read = read_.get();
  if (read.stagesError) std::rethrow_exception(read.stagesError);
  return read.stages;
}

bool MainSceneAssets::TakeAhead(engine::World& world) const {
  // Requested before the check, so physics does not wait for the files.
  world.system<engine::Physics>();
  if (!ready()) return false;
  AddSkinIcons(world.system<engine::UiSystem>().pictures(), Icons());
  return true;
}

}  // namespace tt

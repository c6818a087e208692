/*
 * Boots a whole game without a window and steps it frame by frame until a condition holds. The
 * constructor connects the services, sets the screen size, loads the configuration and settles
 * consent before it requests the first scene, so the scene starts with all of that in place.
 */
#include "app/autoplay/headless_game.h"

#include "content/scenes.h"
#include "flow/remote_config.h"
#include "foundation/configuration.h"
#include "foundation/messenger_internal.h"
#include "platform/render/screen.h"
#include "platform/storage/data_folder.h"
#include "services/gdpr_controller.h"

namespace tt {

HeadlessGame::HeadlessGame(const std::filesystem::path& resources, const std::filesystem::path& folder,
                           glm::ivec2 windowSize, bool consentAnswered)
    : app_(world_, engine::DataFolder(folder), resources), services_(world_, app_.persistentData(), app_.resources(), {}) {
  app_.SetServices(&services_);
  world_.SetWaitsForWork(true);
  world_.system<engine::Screen>().SetSize(windowSize);
  Configuration::LoadAll();
  if (consentAnswered) app_.prefs().SetInt(GDPRController::kConsentKey, 1);
  RegisterScenes(world_);
  world_.LoadSceneAsync(0);
}

// Runs before any member is destroyed, so quit handlers still find the application and services
// alive.
HeadlessGame::~HeadlessGame() { world_.NotifyApplicationQuit(); }

HeadlessGame::ProcessStateReset::~ProcessStateReset() {
  MessengerInternal::Cleanup();
  RemoteConfig::DataFetched = false;
}

bool HeadlessGame::StepUntil(const std::function<bool()>& done, int frames) {
  for (int i = 0; i < frames; ++i) {
    if (done()) return true;
    world_.Step(kFrame);
  }
  // The last step may have met the condition, so it is tested once more; with zero frames this is
  // the only test.
  return done();
}

bool HeadlessGame::StepToMenu(int frames) {
  return StepUntil([this] { return world_.activeScene().name() == "Main" && RemoteConfig::DataFetched; }, frames);
}

}  // namespace tt

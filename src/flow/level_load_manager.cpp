/*
 * Turns a level number into stage objects in the world. The remote level pattern and switch feed
 * the selection, which answers a number with stage names and positions; each name is then looked
 * up among the templates and copied under the level container. The LevelManager has to exist
 * before a level is loaded.
 */
#include "flow/level_load_manager.h"

#include <stdexcept>

#include "flow/remote_config.h"
#include "foundation/message.h"
#include "foundation/messenger.h"
#include "level/level_manager.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/log/log.h"
#include "presentation/enviro_controller.h"

namespace tt {

void LevelLoadManager::OnEnable() {
  Messenger<>::AddListener(Message::RemoteConfigsLoaded, this, &LevelLoadManager::OnRemoteConfigsLoaded);
  // Values fetched before this was enabled are read at once, without waiting for the message.
  if (RemoteConfig::DataFetched) OnRemoteConfigsLoaded();
}

void LevelLoadManager::OnDisable() {
  Messenger<>::RemoveListener(Message::RemoteConfigsLoaded, this, &LevelLoadManager::OnRemoteConfigsLoaded);
}

void LevelLoadManager::OnRemoteConfigsLoaded() {
  std::vector<int> pattern = RemoteConfig::GetLevelPattern();
  engine::log::Info("LEVEL PATTERN");
  engine::log::Info(RemoteConfig::GetString(RemoteConfig::LevelPattern));
  _selection.ReadRemoteValues(std::move(pattern), RemoteConfig::GetLevelSwitch());
}

void LevelLoadManager::LoadLevel(int levelNumber) {
  LevelManager& level = *LevelManager::instance();
  level.NextEnviro(levelNumber);
  const std::vector<StagePlacement> stages = _selection.LoadLevel(levelNumber);
  engine::log::Info("Spawning Lvl");
  for (const StagePlacement& stage : stages) {
    const auto found = StageTemplates.find(stage.Stage);
    // Names come from level data, so one without a template stops the load instead of leaving a
    // gap.
    if (found == StageTemplates.end()) throw std::runtime_error("No stage template named " + stage.Stage);
    // The quaternion is the identity, w first: stages are placed unrotated.
    world().Instantiate(found->second, &level.LevelContainer->transform(), stage.Position, glm::quat(1, 0, 0, 0));
  }
  // The menu shows the level before play is prepared: its own scenery, unwon, the yardstick out of the way.
  if (EnviroController* enviro = EnviroController::instance()) enviro->ShowNewLevel(stages.size());
}

}  // namespace tt

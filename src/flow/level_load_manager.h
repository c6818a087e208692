#pragma once

#include <string>
#include <unordered_map>

#include "flow/level_selection.h"
#include "flow/singleton_behaviour.h"
#include "platform/core/prefab.h"

namespace tt {

// Places the stages of a level behind the menu: which ones comes from the level selection, the
// copies go under the level manager's container.
class LevelLoadManager : public SingletonBehaviour<LevelLoadManager> {
 public:
  // Every stage template by name; set by the scene before the manager wakes.
  std::unordered_map<std::string, engine::Prefab> StageTemplates;

  void OnEnable() override;
  void OnDisable() override;
  void OnRemoteConfigsLoaded();

  // The caller removes the previous level first.
  void LoadLevel(int levelNumber);

 private:
  LevelSelection _selection;
};

}  // namespace tt

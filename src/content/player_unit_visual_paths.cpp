/*
 * Collects the stage managers under a root and joins their path lists into one vector, stage after
 * stage, sharing the paths instead of copying the curves.
 */
#include "content/player_unit_visual_paths.h"

#include "level/level_stage_manager.h"

namespace tt {

std::vector<std::shared_ptr<const engine::CurvePath>> CreateVisualPaths(engine::GameObject& root) {
  std::vector<LevelStageManager*> stages;
  root.GetComponentsInChildren<LevelStageManager>(stages, true);
  std::vector<std::shared_ptr<const engine::CurvePath>> paths;
  for (const LevelStageManager* stage : stages) paths.insert(paths.end(), stage->Paths.begin(), stage->Paths.end());
  return paths;
}

}  // namespace tt

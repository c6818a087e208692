/*
 * Moves a stage's curves to where the stage stands and finds the curve that joins two of its
 * points.
 */
#include "level/level_stage_manager.h"

#include "level/path_point.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"

namespace tt {

void LevelStageManager::Awake() {
  const glm::vec3 placement = transform().position();
  // Each curve is replaced by a moved copy, since the original is const and may be shared.
  for (std::shared_ptr<const engine::CurvePath>& path : Paths)
    path = std::make_shared<const engine::CurvePath>(path->Translated(placement));
}

std::shared_ptr<const engine::CurvePath> LevelStageManager::GetPath(int from, int to, bool& normalDirection) const {
  normalDirection = true;
  for (std::size_t k = 0; 2 * k + 1 < Connections.size() && k < Paths.size(); ++k) {
    const int a = Connections[2 * k];
    const int b = Connections[2 * k + 1];
    if (a == from && b == to) return Paths[k];
    // An edge can be walked either way: with Connections 0, 1, 1, 2, going from 2 to 1 gives
    // Paths[1] and normalDirection false.
    if (b == from && a == to) {
      normalDirection = false;
      return Paths[k];
    }
  }
  return nullptr;
}

void LevelStageManager::SetIndex(int index) {
  StageIndex = index;
  std::vector<PathPoint*> points;
  gameObject().GetComponentsInChildren(points);
  for (PathPoint* point : points) point->Stage = index;
}

}  // namespace tt

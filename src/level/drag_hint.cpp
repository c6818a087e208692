/*
 * Moves an object in a repeating gesture that shows how to drag a route: it lowers at the start
 * point, slides to the enemy group, and rises again. OnEnable records the stops and their total
 * length once, and Update turns the elapsed time into a height and a distance that PointAlong maps
 * onto the route. With no stops recorded, the object stays where it is.
 */
#include "level/drag_hint.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "level/level_manager.h"
#include "level/level_stage_manager.h"
#include "level/path_point.h"
#include "level/tower.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "units/enemy_group_point.h"

namespace tt {
namespace {

// A tower next to both the starting point and the enemy group, the route a first player should
// draw; none when the stage has no such tower.
const PathPoint* TowerOnTheWay(const LevelStageManager& stage) {
  // The first match in ConnectedTo order wins; without one the hint runs straight from start to
  // end.
  for (const engine::Ref<PathPoint>& neighbour : stage.StartPoint->ConnectedTo) {
    if (!dynamic_cast<const Tower*>(neighbour.Get())) continue;
    for (const engine::Ref<PathPoint>& next : neighbour->ConnectedTo)
      if (next.Get() == stage.EndPoint.Get()) return neighbour.Get();
  }
  return nullptr;
}

}  // namespace

void DragHint::OnEnable() {
  _time = 0;
  _stopCount = 0;
  _length = 0;
  const LevelManager* level = LevelManager::instance();
  if (!level || level->Stages.empty()) return;
  const LevelStageManager& stage = level->CurrentStage();
  if (!stage.StartPoint || !stage.EndPoint) return;
  _stops[static_cast<std::size_t>(_stopCount++)] = stage.StartPoint->transform().position();
  if (const PathPoint* tower = TowerOnTheWay(stage)) _stops[static_cast<std::size_t>(_stopCount++)] = tower->transform().position();
  _stops[static_cast<std::size_t>(_stopCount++)] = stage.EndPoint->transform().position();
  for (int i = 1; i < _stopCount; ++i)
    _length += glm::distance(_stops[static_cast<std::size_t>(i - 1)], _stops[static_cast<std::size_t>(i)]);
  // Places the object at once, so it is not seen at its old position until the next update.
  Update();
}

glm::vec3 DragHint::PointAlong(float distance) const {
  for (int i = 1; i < _stopCount; ++i) {
    const glm::vec3 from = _stops[static_cast<std::size_t>(i - 1)];
    const glm::vec3 to = _stops[static_cast<std::size_t>(i)];
    const float leg = glm::distance(from, to);
    // Legs of 4 and 6 with a distance of 7: the first leg is used up, and the remaining 3 lands
    // halfway along the second. The last leg takes any rounding excess, capped at its end, and a
    // leg of zero length is never divided by.
    if (distance <= leg || i == _stopCount - 1) return from + (to - from) * (leg > 0 ? std::min(distance / leg, 1.0f) : 1.0f);
    distance -= leg;
  }
  return _stops[0];
}

void DragHint::Update() {
  if (_stopCount == 0) return;
  // Speed must be above zero. A length of 10 at speed 5 drags for 2 seconds, so with presses of
  // 0.5 the cycle lasts 3, and at time 1.5 the object is 5 along.
  const float drag = _length / Speed;
  const float cycle = PressSeconds + drag + PressSeconds;
  // The remainder carries over, so the loop keeps its pace: 3.1 in a cycle of 3 continues from
  // 0.1.
  _time = std::fmod(_time + world().time().deltaTime(), cycle);
  float height = PressedHeight;
  float distance = 0;
  if (_time < PressSeconds) {
    height = glm::mix(RaisedHeight, PressedHeight, _time / PressSeconds);
  } else if (_time < PressSeconds + drag) {
    distance = (_time - PressSeconds) * Speed;
  } else {
    distance = _length;
    // Mirrors the press at the start, with the height going back up while the object rests on the
    // last stop.
    height = glm::mix(PressedHeight, RaisedHeight, (_time - PressSeconds - drag) / PressSeconds);
  }
  transform().SetPosition(PointAlong(distance) + glm::vec3(0, height, 0));
}

}  // namespace tt

#pragma once

#include <memory>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/curves/curve_path.h"

namespace tt {

class EnemyGroupPoint;
class PathPoint;

// One stage of a level: its points and the curves of its edges, on the root of the stage's copy.
class LevelStageManager : public engine::Component {
 public:
  float Length = 0.0f;  // as authored; stages stand a fixed 25 units apart whatever it says
  int StageIndex = 0;
  bool IsBoss = false;
  std::vector<engine::Ref<PathPoint>> PathPoints;
  // Edge k joins the points whose Index is entry 2k and 2k + 1; Paths[k] runs from the first to
  // the second. The template gives the curves relative to the stage; Awake moves them to where
  // the copy stands, so soldiers walk them in world space.
  std::vector<int> Connections;
  std::vector<std::shared_ptr<const engine::CurvePath>> Paths;
  engine::Ref<PathPoint> StartPoint;
  engine::Ref<EnemyGroupPoint> EndPoint;

  void Awake() override;

  // The curve between two points and whether it runs from `from` to `to`; null without an edge.
  std::shared_ptr<const engine::CurvePath> GetPath(int from, int to, bool& normalDirection) const;
  void SetIndex(int index);
};

}  // namespace tt

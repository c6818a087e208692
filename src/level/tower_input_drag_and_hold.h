#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/math/ray.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/color_gradient.h"
#include "platform/render/line_renderer.h"

namespace tt {

class PathPoint;

// Turns one press-drag-release of the primary pointer into a route for the army: press on a
// point holding soldiers, drag over neighbouring points, release on the enemy group or next to
// it. A line follows the finger from point to point; leaving the last point and coming back onto
// it takes it off again. An accepted route is traced by the marker particle, then handed to the
// level manager. Works only in Gameplay while the level waits for a route.
class TowerInputDragAndHold : public engine::Component {
 public:
  // Bit n for layer n: what places the line's free end, and the points' touch areas.
  std::uint32_t groundLayerMask = 0;
  std::uint32_t towerInputLayerMask = 0;
  // Traces an accepted route; inactive otherwise.
  engine::Ref<engine::GameObject> PerfectParticle;
  engine::Ref<engine::LineRenderer> lineRenderer;

  void Awake() override;
  void Start() override;
  void OnDisable() override;
  void Update() override;

 private:
  // True when the route was accepted and is being traced.
  bool Release();
  void Press(const engine::RaycastHit& hit);
  void Drag(const std::optional<engine::RaycastHit>& hit);
  void FollowFinger(glm::vec2 pointer);
  void Colour();
  void ClearSelection();
  // Back to no gesture, no route and an empty line.
  void Reset();
  void UpdateLine();
  bool CanBeAddedToPath(const PathPoint& point) const;
  static bool IsEndPointOrNeighbour(const PathPoint& point);
  std::optional<engine::RaycastHit> PerformRaycast(glm::vec2 screenPosition, std::uint32_t layerMask);
  engine::Routine PerfectParticleSequence();

  engine::Ref<engine::Camera> _camera;
  engine::Ray _ray;
  engine::Ref<PathPoint> _firstSelectedPathPoint;
  std::vector<engine::Ref<PathPoint>> _path;
  std::vector<glm::vec3> _linePoints;
  engine::ColorGradient _normalLineColor;
  engine::ColorGradient _perfectLineColor;
  bool _perfectColorShown = false;
  bool _leftLastPoint = false;
  engine::Ref<PathPoint> _recentlyRemoved;
  bool _pathIsSet = false;
};

}  // namespace tt

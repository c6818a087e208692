/*
 * Turns a held drag across path points into the army's route. Update polls the pointer: Press
 * starts at a point holding soldiers, Drag adds or takes back points, FollowFinger moves the
 * line's loose end, and Release accepts or drops the result. An accepted route is traced by
 * PerfectParticleSequence, which then hands it to LevelManager::SetPath; _pathIsSet keeps Update
 * out meanwhile. During a gesture _linePoints holds one vertex per route point plus a last one for
 * the finger, so _path and _linePoints must change together.
 */
#include "level/tower_input_drag_and_hold.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "flow/game_manager.h"
#include "foundation/assets_configuration.h"
#include "foundation/component_extensions.h"
#include "foundation/gameplay_configuration.h"
#include "level/level_manager.h"
#include "level/path_point.h"
#include "level/starting_point.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/math/motion.h"
#include "platform/physics/collider.h"
#include "ui/gameplay_menu_panel.h"
#include "units/enemy_group_point.h"

namespace tt {
namespace {

constexpr float kRayLength = 200.0f;        // world units
constexpr float kLineHeight = 0.5f;         // of the line's vertices over the ground, world units
constexpr float kParticleLift = 1.0f;       // above the first point, world units
constexpr float kParticleReach = 0.5f;      // counts as at a point within this, world units
constexpr float kParticleLinger = 0.4f;     // seconds of game time after the hand-over
constexpr std::size_t kRouteCapacity = 16;  // more than any stage has points

engine::ColorGradient LineGradient(const ColorGradient& gradient) {
  std::vector<engine::GradientKey> keys;
  for (const ColorGradient::Key& key : gradient.Keys) keys.push_back({key.time, key.color});
  return engine::ColorGradient(std::move(keys));
}

glm::vec3 LineVertex(const PathPoint& point) { return point.transform().position() + glm::vec3(0, kLineHeight, 0); }

}  // namespace

void TowerInputDragAndHold::Awake() {
  _path.reserve(kRouteCapacity);
  // One more than the route's capacity, for the vertex under the finger.
  _linePoints.reserve(kRouteCapacity + 1);
  if (lineRenderer) {
    lineRenderer->SetEnabled(false);
    lineRenderer->points.reserve(kRouteCapacity + 1);
    lineRenderer->points.assign(2, glm::vec3(0));
  }
  const AssetsConfiguration& assets = AssetsConfiguration::instance();
  _normalLineColor = LineGradient(assets.NormalInputLineColor);
  _perfectLineColor = LineGradient(assets.PerfectInputLineColor);
  if (lineRenderer) lineRenderer->colorGradient = _normalLineColor;
}

void TowerInputDragAndHold::Start() { _camera = engine::Camera::main(); }

// The tracing routine ends with the object; a gesture or a trace cut short starts over.
void TowerInputDragAndHold::OnDisable() { Reset(); }

void TowerInputDragAndHold::Reset() {
  // Must come before _path is cleared, since it walks _path to find the indicators and
  // InCurrentPath flags to take back.
  ClearSelection();
  _path.clear();
  _linePoints.clear();
  if (lineRenderer) lineRenderer->points.clear();
  _pathIsSet = false;
}

void TowerInputDragAndHold::Update() {
  const GameManager* game = GameManager::instance();
  const LevelManager* level = LevelManager::instance();
  if (!game || !level || game->GameState() != GameState::Gameplay || level->State != LevelState::WaitingForPath || _pathIsSet)
    return;
  // The stage went (a restart) while a finger was down.
  if (!_path.empty() && !_path.front()) Reset();
  const engine::Input& input = world().system<engine::Input>();
  // Lifting the finger is judged before any raycast, so a route can be accepted wherever the
  // finger is. After a refusal the rest of the frame runs with nothing selected.
  if (input.pointerUp() && !_path.empty() && Release()) return;
  const std::optional<engine::RaycastHit> hit = PerformRaycast(input.pointerPosition(), towerInputLayerMask);
  // During a gesture a miss goes on to Drag, which needs it to notice that the finger left a
  // point.
  if (!hit && !_firstSelectedPathPoint) return;
  if (input.pointerDown()) {
    if (hit) Press(*hit);
    return;
  }
  if (!input.pointerHeld() || !_firstSelectedPathPoint) return;
  Drag(hit);
  FollowFinger(input.pointerPosition());
}

bool TowerInputDragAndHold::Release() {
  PathPoint& last = *_path.back();
  // The first point is checked for soldiers again, as they may have gone since the press.
  const bool accepted = _path.size() >= 2 && _path.front()->NumberOfUnitsInside() > 0 && IsEndPointOrNeighbour(last);
  if (accepted) {
    if (!dynamic_cast<EnemyGroupPoint*>(&last)) {
      engine::Ref<PathPoint> end;
      for (const engine::Ref<PathPoint>& neighbour : last.ConnectedTo)
        if (dynamic_cast<EnemyGroupPoint*>(neighbour.Get())) end = neighbour;
      // Stopping next to the enemy group is enough: start, A becomes start, A, group. The group is
      // appended before ClearSelection so that its marks are cleared too.
      _path.push_back(end);
    }
    // Takes back the marks only; _path keeps its points for the tracing routine.
    ClearSelection();
    StartRoutine(PerfectParticleSequence());
    return true;
  }
  ClearSelection();
  _linePoints.clear();
  _path.clear();
  if (lineRenderer) lineRenderer->points.clear();
  return false;
}

void TowerInputDragAndHold::Press(const engine::RaycastHit& hit) {
  PathPoint* point = hit.collider->gameObject().GetComponent<PathPoint>();
  if (!point || point->NumberOfUnitsInside() == 0) return;
  if (!_firstSelectedPathPoint) {
    _firstSelectedPathPoint = point;
    if (point->SelectedIndicator) point->SelectedIndicator->SetActive(true);
    _path.emplace_back(*point);
    // Keeps the dead-end search from passing back through the route.
    point->InCurrentPath = true;
  }
  // Two vertices on the same spot: the first stays at the point, the second becomes the loose end.
  _linePoints.push_back(LineVertex(*_firstSelectedPathPoint));
  _linePoints.push_back(_linePoints.back());
  UpdateLine();
  if (lineRenderer) lineRenderer->SetEnabled(true);
}

void TowerInputDragAndHold::Drag(const std::optional<engine::RaycastHit>& hit) {
  if (!hit) {
    // Touching no point ends the block on the point just removed, and arms backtracking for the
    // last one.
    _recentlyRemoved = nullptr;
    _leftLastPoint = true;
    return;
  }
  PathPoint* point = hit->collider->gameObject().GetComponent<PathPoint>();
  // The finger still rests on a point it has just taken off, so without this test the next frame
  // would add it again.
  if (!point || point == _recentlyRemoved.Get()) return;
  PathPoint& last = *_path.back();
  if (point != &last) {
    if (!CanBeAddedToPath(*point)) return;
    _path.emplace_back(*point);
    if (point->SelectedIndicator) point->SelectedIndicator->SetActive(true);
    // The loose end is pinned to the new point and a copy becomes the new loose end: two points
    // and three vertices after the first addition.
    _linePoints.back() = LineVertex(*point);
    _linePoints.push_back(_linePoints.back());
    UpdateLine();
    _leftLastPoint = false;
    point->InCurrentPath = true;
  } else if (_leftLastPoint && point != _firstSelectedPathPoint.Get()) {
    // Backtracking: coming back onto the last point after leaving it takes it off the route.
    _recentlyRemoved = point;
    if (point->SelectedIndicator) point->SelectedIndicator->SetActive(false);
    point->InCurrentPath = false;
    // The first point is excluded by the condition above, so the route never becomes empty here.
    _path.pop_back();
    // Dropping the loose end leaves the removed point's vertex in its place, which FollowFinger
    // then moves.
    _linePoints.pop_back();
    UpdateLine();
    _leftLastPoint = false;
  }
}

void TowerInputDragAndHold::FollowFinger(glm::vec2 pointer) {
  const std::optional<engine::RaycastHit> ground = PerformRaycast(pointer, groundLayerMask);
  // Off the ground the loose end stays where it was last.
  if (!ground) return;
  _linePoints.back() = glm::vec3(ground->point.x, kLineHeight, ground->point.z);
  UpdateLine();
  Colour();
}

void TowerInputDragAndHold::Colour() {
  // Perfect means the route runs from the stage's starting point to the enemy group itself;
  // stopping at a neighbour of the group does not colour the line. Update calls this only with a
  // first point selected, so _path has a front and a back.
  const bool perfect = dynamic_cast<StartingPoint*>(_path.front().Get()) && dynamic_cast<EnemyGroupPoint*>(_path.back().Get());
  if (!lineRenderer || perfect == _perfectColorShown) return;
  _perfectColorShown = perfect;
  lineRenderer->colorGradient = perfect ? _perfectLineColor : _normalLineColor;
}

void TowerInputDragAndHold::ClearSelection() {
  for (const engine::Ref<PathPoint>& point : _path) {
    // The stage may have been removed during the gesture, leaving empty references.
    if (!point) continue;
    if (point->SelectedIndicator) point->SelectedIndicator->SetActive(false);
    point->InCurrentPath = false;
  }
  _firstSelectedPathPoint = nullptr;
}

void TowerInputDragAndHold::UpdateLine() {
  if (lineRenderer) lineRenderer->points = _linePoints;
}

bool TowerInputDragAndHold::CanBeAddedToPath(const PathPoint& point) const {
  // Measured from the last route point, so a fast drag cannot skip a point. The graph search in
  // IsNotDeadEnd comes last because it costs the most.
  const std::vector<int>& neighbours = _path.back()->Connections;
  return std::find(neighbours.begin(), neighbours.end(), point.Index) != neighbours.end() &&
         std::none_of(_path.begin(), _path.end(), [&](const engine::Ref<PathPoint>& in) { return in.Get() == &point; }) &&
         point.IsActiveForPath && point.IsNotDeadEnd();
}

bool TowerInputDragAndHold::IsEndPointOrNeighbour(const PathPoint& point) {
  if (dynamic_cast<const EnemyGroupPoint*>(&point)) return true;
  return std::any_of(point.ConnectedTo.begin(), point.ConnectedTo.end(),
                     [](const engine::Ref<PathPoint>& neighbour) { return dynamic_cast<EnemyGroupPoint*>(neighbour.Get()); });
}

std::optional<engine::RaycastHit> TowerInputDragAndHold::PerformRaycast(glm::vec2 screenPosition, std::uint32_t layerMask) {
  // Start may have found no main camera, so it is looked up again until there is one.
  if (!_camera) _camera = engine::Camera::main();
  if (!_camera) return std::nullopt;
  _ray = _camera->ScreenPointToRay(screenPosition);
  return world().system<engine::Physics>().Raycast(_ray, kRayLength, layerMask);
}

engine::Routine TowerInputDragAndHold::PerfectParticleSequence() {
  _pathIsSet = true;
  const GameplayConfiguration& config = GameplayConfiguration::instance();
  if (PerfectParticle) {
    PerfectParticle->SetActive(true);
    PerfectParticle->transform().SetPosition(_path.front()->transform().position() + glm::vec3(0, kParticleLift, 0));
  }
  // Position in _path of the point last reached; the marker heads for the one after it, and the
  // loop ends at the last point.
  std::size_t current = 0;
  _linePoints.clear();
  if (lineRenderer) lineRenderer->points.clear();
  const float acceleration = config.PerfectParticleAcceleration;
  const float topSpeed = config.PerfectParticleSpeed;
  float speed = acceleration * world().time().deltaTime();
  while (current + 1 < _path.size()) {
    if (!_path[current + 1]) {  // the stage went while the marker ran
      Reset();
      if (PerfectParticle) PerfectParticle->SetActive(false);
      co_return;
    }
    const float frameTime = world().time().deltaTime();
    // With acceleration 20, top speed 10 and frames of 0.1 s, speed starts at 2 and the first step
    // uses 4, then 6, 8 and 10.
    if (speed < topSpeed) speed = std::min(speed + acceleration * frameTime, topSpeed);
    if (PerfectParticle) {
      const glm::vec3 target = _path[current + 1]->transform().position();
      engine::Transform& at = PerfectParticle->transform();
      at.SetPosition(engine::MoveTowards(at.position(), target, speed * frameTime));
      // Moves on by at most one point per frame, within reach rather than on exact arrival.
      if (glm::distance(at.position(), target) < kParticleReach) ++current;
    } else {
      // Without a marker the route still advances, one point per frame, so the hand-over does not
      // depend on the effect.
      ++current;
    }
    co_await engine::NextFrame();
  }
  // Passes the number of legs, not points: start, A, group gives 2.
  if (GameplayMenuPanel* hud = GameplayMenuPanel::instance()) hud->ShowPerfect(static_cast<int>(_path.size()) - 1);
  // The route is handed over before it is cleared, and _pathIsSet falls last, which lets Update
  // take a new gesture.
  LevelManager::instance()->SetPath(_path);
  _path.clear();
  _pathIsSet = false;
  if (PerfectParticle)
    ComponentExtensions::Invoke(
        *this, [marker = PerfectParticle] {
          // The marker may be gone by the time the delay ends, so the captured reference is tested
          // first.
          if (marker) marker->SetActive(false);
        },
        kParticleLinger);
}

}  // namespace tt

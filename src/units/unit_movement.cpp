/*
 * Moves a unit each frame in one of three ways, in fixed order: at a target, along its curve, or
 * to rest. Other code steers it by setting target, path and enableMovement; StartWalking puts the
 * unit at the start of its curve and sets it going. Reaching the end of the curve hands a soldier
 * to its destination point, after which Settle walks it to its spot and keeps it idle there.
 */
#include "units/unit_movement.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "foundation/component_extensions.h"
#include "level/level_manager.h"
#include "level/path_point.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/math/motion.h"
#include "units/path_rotation.h"
#include "units/player_unit.h"
#include "units/yardstick_controller.h"

namespace tt {

void UnitMovement::Awake() {
  _unit = GetComponent<PlayerUnit>();
  // Unless its template wired it. A fresh copy wakes before its children are activated, so
  // look past their flags.
  if (!animator) animator = gameObject().GetComponentInChildren<engine::Animator>(true);
}

void UnitMovement::Start() {
  if (!autoStart) return;
  if (enableDelay > 0.0f) {
    // The lambda captures nothing on purpose: a coroutine keeps its parameters in its own frame,
    // while captures would die with the temporary lambda.
    StartRoutine([](UnitMovement& self, float delay) -> engine::Routine {
      co_await engine::RealSeconds(delay);
      self.StartWalking();
    }(*this, enableDelay));
  } else {
    StartWalking();
  }
}

void UnitMovement::StartWalking() {
  // Backwards the walk starts at the far end and startDistance is not used; without a path it
  // starts at 0.
  traveledDistance = normalDirection ? startDistance : (path ? path->Length() : 0.0f);
  enableMovement = true;
  StartWalkAnim();
}

void UnitMovement::StartWalkAnim() {
  if (animator && animator->gameObject().activeInHierarchy()) PlayState(true);
}

void UnitMovement::StartIdleAnim() {
  // Enemies keep the state they are in.
  if (!isEnemyUnit && animator && animator->gameObject().activeInHierarchy()) PlayState(false);
}

void UnitMovement::PlayState(bool run) {
  engine::Animator& model = *animator;
  // Looks the indices up again for a new animator, and on every call while either state is
  // missing.
  if (!(_states.of == animator) || _states.run < 0 || _states.idle < 0) {
    _states = {animator, model.StateIndex(kRunState), model.StateIndex(kIdleState)};
  }
  const int index = run ? _states.run : _states.idle;
  // A missing state is played by name, which reports it.
  if (index < 0)
    model.Play(run ? kRunState : kIdleState);
  else
    model.Play(index);
}

void UnitMovement::Update() {
  // Checked first, so a target interrupts a curve walk without losing its place: traveledDistance
  // stands still until the target is cleared.
  if (target)
    MoveToTarget(*target);
  else if (enableMovement)
    FollowPath();
  else
    Settle();
}

void UnitMovement::MoveToTarget(glm::vec3 goal) {
  engine::Transform& self = transform();
  // Stops within 0.3 but leaves the target set. Until someone clears it, the unit neither walks
  // its curve nor settles.
  if (glm::distance(self.position(), goal) <= 0.3f) return;
  self.LookAt(goal);
  StepTowards(goal, TargetSpeed() * world().time().deltaTime());
}

float UnitMovement::TargetSpeed() const {
  const LevelManager* level = LevelManager::instance();
  const YardstickController* yardstick = YardstickController::instance();
  // Needs the level, the yardstick and the finale state together; otherwise the unit's own speed
  // holds.
  if (level && yardstick && level->State == LevelState::Yardstick) return yardstick->GetYardstickSpeed();
  return speed;
}

void UnitMovement::StepTowards(glm::vec3 goal, float step) {
  engine::Transform& self = transform();
  self.SetPosition(engine::MoveTowards(self.position(), goal, step));
}

void UnitMovement::FollowPath() {
  if (!path || path->IsEmpty()) return;
  const float step = world().time().deltaTime() * speed;
  // Not clamped to the curve, which the arrival test relies on: on a length of 10, a step of 0.04
  // from 9.98 gives 10.02 and arrives. Backwards, 0.02 becomes -0.02.
  traveledDistance += normalDirection ? step : -step;
  engine::Transform& self = transform();
  // The offset turns with the walker as it stood before this frame's turn.
  const glm::vec3 offset = self.TransformVector(pathOffset);
  const engine::CurvePath::Pose along = path->PoseAtDistance(traveledDistance, endPathBehaviour);
  if (updateRotationOnPath) {
    self.SetPositionAndRotation(along.point + offset, along.rotation * PathCorrection(normalDirection));
  } else {
    self.SetPosition(along.point + offset);
  }
  // Enemies stop here, so their distance goes on counting past the end and endPathBehaviour
  // decides the pose.
  if (isEnemyUnit) return;
  const bool arrived = normalDirection ? traveledDistance >= path->Length() : traveledDistance <= 0.0f;
  if (arrived && _unit) _unit->AddToDestinationTower();
}

void UnitMovement::Settle() {
  // RemoveUnit clears both target and walk, so a dead soldier lands here each frame and must stay
  // where it fell.
  if (isEnemyUnit || !_unit || _unit->IsDead()) return;
  engine::Transform& self = transform();
  if (_unit->InTowerPos && glm::distance(self.position(), *_unit->InTowerPos) > 0.1f) {
    StartWalkAnim();
    self.LookAt(*_unit->InTowerPos);
    StepTowards(*_unit->InTowerPos, speed * world().time().deltaTime());
    return;
  }
  // Once within 0.1 the spot is forgotten, so the soldier is not drawn back to it if something
  // moves it later. From then on it only turns to face its point.
  _unit->InTowerPos.reset();
  if (_unit->CurrentPathPoint) self.LookAt(_unit->CurrentPathPoint->transform().position());
  StartIdleAnim();
}

}  // namespace tt

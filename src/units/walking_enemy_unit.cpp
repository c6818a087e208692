#include "units/walking_enemy_unit.h"

#include "flow/game_manager.h"
#include "level/level_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/tween/tweens.h"
#include "units/path_rotation.h"
#include "units/player_unit.h"
#include "units/unit_movement.h"

namespace tt {

void WalkingEnemyUnit::Awake() {
  if (Blood) _defaultBloodScale = Blood->transform().localScale().x;
  normalDirection = true;
}

void WalkingEnemyUnit::OnDestroy() {
  if (Blood) world().system<engine::Tweens>().KillAll(Blood->Id());
}

void WalkingEnemyUnit::Update() {
  // The patrol runs on play's clock: it starts where it was built when play starts, so how long
  // the menu stood before the tap never decides where it meets the army.
  const GameManager* game = GameManager::instance();
  if (_died || !game || game->GameState() != GameState::Gameplay) return;
  if (_isWaiting) {
    if (world().time().time() <= _waitEndTime) return;
    _isWaiting = false;
    PlayAnimation(kRunState);
  }
  if (Path) Walk();
}

void WalkingEnemyUnit::Walk() {
  const float step = world().time().deltaTime() * Speed;
  _distance += normalDirection ? step : -step;
  const glm::quat along = Path->RotationAtDistance(_distance, engine::EndOfPath::Stop);
  transform().SetLocalPosition(Path->PointAtDistance(_distance, engine::EndOfPath::Stop));
  transform().SetLocalRotation(along * PathCorrection(normalDirection));
  // It turns from wherever this step left it, a little past the end.
  if (normalDirection ? _distance >= Path->Length() : _distance <= 0.0f) TurnAround();
}

void WalkingEnemyUnit::TurnAround() {
  normalDirection = !normalDirection;
  _isWaiting = true;
  _waitEndTime = world().time().time() + WaitTime;
  PlayAnimation(kIdleState);
}

void WalkingEnemyUnit::PlayAnimation(const char* state) {
  if (Animator && Animator->gameObject().activeInHierarchy()) Animator->Play(state);
}

void WalkingEnemyUnit::OnTriggerEnter(engine::Collider& other) {
  PlayerUnit* unit = other.GetComponent<PlayerUnit>();
  if (_died || !unit || unit->IsDead()) return;
  const int p = unit->PowerLevel;
  if (p < 0) return;  // killed earlier and still on its way out
  const int e = PowerLevel;
  PowerLevel = e - p;
  unit->PowerLevel = p - e;
  if (e - p < 1) {
    EnableDieVisuals();
    _died = true;
  }
  LevelManager* level = LevelManager::instance();
  if (level) level->OnUnitHurt(e);
  // The army's total falls by p in all: e here, and what the soldier has left (p - e <= 0) as it goes.
  if (unit->PowerLevel < 1) {
    unit->EnableDieVisuals();
    unit->RemoveUnit(false);
  }
}

void WalkingEnemyUnit::EnableDieVisuals() {
  PlayDeathVisuals(*this, *this, _defaultBloodScale);
  if (Visual) Visual->SetActive(false);
  world().Destroy(gameObject(), 3.0f);
}

}  // namespace tt

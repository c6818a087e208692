/*
 * Carries a soldier from its pool through walking, fighting and death, and back. It never moves
 * itself on these paths: methods set a curve, a target or the movement flag on its UnitMovement,
 * which does the stepping. Attack records the enemy and wakes Update, which waits for the two to
 * meet or for time to run out and then has ResolveFight trade their powers. Death goes through
 * RemoveUnit to GiveBack, and OnDespawned wipes what a life left behind, so state added to the
 * class needs its reset there.
 */
#include "units/player_unit.h"

#include <string>

#include <glm/geometric.hpp>

#include "foundation/gameplay_configuration.h"
#include "foundation/message.h"
#include "foundation/messenger.h"
#include "level/level_manager.h"
#include "level/path_point.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/math/random.h"
#include "platform/physics/rigidbody.h"
#include "platform/tween/tweens.h"
#include "presentation/death_feedback.h"
#include "presentation/fight_effects.h"
#include "units/death_visuals.h"
#include "units/enemy_unit.h"
#include "units/pool_manager.h"
#include "units/unit_movement.h"
#include "units/unit_skin_controller.h"

namespace tt {
// Tells of the curve walk only; a run at a target does not set this flag.
bool PlayerUnit::IsMoving() const { return unitMovement && unitMovement->enableMovement; }

void PlayerUnit::Awake() {
  unitMovement = GetComponent<UnitMovement>();
  gameObject().SetName("PlayerUnit_" + std::to_string(ID++));
  PowerLevel = GameplayConfiguration::instance().PowerOfLevel(Level);
  _skinController = GetComponent<UnitSkinController>();
}

void PlayerUnit::OnEnable() {
  Messenger<GameState, GameState>::AddListener(Message::PreGameStateChange, this, &PlayerUnit::OnGameStatePreChange);
}

void PlayerUnit::OnDisable() {
  Messenger<GameState, GameState>::RemoveListener(Message::PreGameStateChange, this, &PlayerUnit::OnGameStatePreChange);
}

void PlayerUnit::OnSpawned() {
  if (_skinController) _skinController->SpawnSkin();
  if (Shadow) Shadow->SetActive(true);
}

void PlayerUnit::OnDespawned() {
  // Comes first because it fetches unitMovement again, which the lines below use without a check.
  Clear();
  if (DieParticle) {
    DieParticle->Stop();
    DieParticle->emissionEnabled = true;
    DieParticle->gameObject().SetActive(false);
  }
  if (Blood) Blood->SetActive(false);
  PowerLevel = GameplayConfiguration::instance().PowerOfLevel(Level);
  if (Visual) Visual->SetActive(true);
  _attackTarget.Reset();
  _dead = false;
  IsAttacking = false;
  unitMovement->target.reset();
  // Attack and GoToMergeLocation switch the collider off, and a soldier may come back from either.
  SetColliderEnabled(true);
  // The soldier is moved by code in every mode, so its body comes back kinematic whatever it was.
  if (unitMovement->rb) unitMovement->rb->isKinematic = true;
  IsBeingMerged = false;
  IsBonusUnit = false;
  // Every way back to the pool returns the skin, the level's sweep included, so no soldier
  // comes out wearing two.
  if (_skinController) _skinController->DespawnSkin();
}

// Ends the curve walk but leaves any target set; OnDespawned clears that itself.
void PlayerUnit::Clear() {
  unitMovement = GetComponent<UnitMovement>();
  destinationPathPoint.Reset();
  unitMovement->enableMovement = false;
}

void PlayerUnit::SetPathAndOffsetAndGo(std::shared_ptr<const engine::CurvePath> path, glm::vec3 offset,
                                       bool normalDirection) {
  if (!unitMovement) unitMovement = GetComponent<UnitMovement>();
  unitMovement->path = std::move(path);
  unitMovement->pathOffset = offset;
  // Path and direction must be in place before StartWalking, which reads both to pick the starting
  // distance: a curve 10 long walked backwards starts at 10.
  unitMovement->normalDirection = normalDirection;
  unitMovement->StartWalking();
}

void PlayerUnit::CopyPathAndGo(const PlayerUnit& copyFrom) {
  if (!unitMovement) unitMovement = GetComponent<UnitMovement>();
  // The copied soldier must already have its movement; it is not looked up here.
  const UnitMovement& other = *copyFrom.unitMovement;
  unitMovement->path = other.path;
  unitMovement->normalDirection = other.normalDirection;
  destinationPathPoint = copyFrom.destinationPathPoint;
  unitMovement->StartWalking();
  // Starting the walk puts it at the start of the curve; it belongs beside the soldier it copies.
  unitMovement->traveledDistance = other.traveledDistance;
  constexpr float kBeside = 0.3f;
  // Shifts sideways at random: a source offset of x = 0.2 gives -0.1 or 0.5.
  unitMovement->pathOffset = other.pathOffset + glm::vec3(engine::Random::Value() < 0.5f ? -kBeside : kBeside, 0, 0);
}

void PlayerUnit::SetDestinationPathPoint(PathPoint& point) { destinationPathPoint = point; }

void PlayerUnit::AddToDestinationTower() {
  if (destinationPathPoint) destinationPathPoint->AddUnit(*this);
  // With the flag off the next frame settles instead of following the curve, so the arrival is not
  // reported again.
  unitMovement->enableMovement = false;
  unitMovement->StartIdleAnim();
}

void PlayerUnit::SetColliderEnabled(bool enabled) {
  if (Collider) Collider->SetEnabled(enabled);
}

void PlayerUnit::Attack(EnemyUnit& enemyUnit) {
  SetColliderEnabled(false);
  _attackTarget = enemyUnit;
  IsAttacking = true;
  SetUpdateIdle(false);
  // A copy of the position at this moment; the run does not follow the enemy if it moves.
  unitMovement->target = enemyUnit.transform().position();
  unitMovement->StartWalkAnim();
  enemyUnit.Attack(*this);
  // Counts towards AttackersFull: against a power of 5, soldiers of 3 and 2 fill it.
  enemyUnit.Attackers += PowerLevel;
  // One second of game time at most, so a fight ends even if the two never meet or the enemy is
  // gone.
  _attackMaxTime = world().time().time() + 1.0;
}

void PlayerUnit::Update() {
  // Only a fight gives it work; Attack wakes it.
  if (_dead || !IsAttacking) {
    SetUpdateIdle(true);
    return;
  }
  const EnemyUnit* enemy = _attackTarget.Get();
  // Must stay above the 0.3 at which UnitMovement stops short of its target, or a soldier that got
  // there would wait for the time limit.
  const bool close = enemy && glm::distance(transform().position(), enemy->transform().position()) < 0.5f;
  if (close || world().time().time() > _attackMaxTime) ResolveFight();
}

// Both sides lose the other's power. Soldier 5 against enemy 3: the soldier keeps 2, the enemy
// dies and the soldier is free again. Soldier 3 against enemy 5: the soldier dies and the enemy
// keeps 2. Equal powers kill both.
void PlayerUnit::ResolveFight() {
  EnemyUnit* enemy = _attackTarget.Get();
  LevelManager* level = LevelManager::instance();
  // Another soldier may have finished this enemy first: there is nobody left to fight.
  if (enemy && enemy->PowerLevel > 0) {
    const int p = PowerLevel;
    const int e = enemy->PowerLevel;
    ShowClash(*enemy, p <= e, e <= p);
    PowerLevel = p - e;
    // Drops below zero when the soldier is stronger, which the check above reads as already beaten
    // when the next attacker arrives.
    enemy->PowerLevel = e - p;
    if (p - e <= 0) {
      if (level) level->OnUnitHurt(p);
      PowerLevel = 0;
      EnableDieVisuals();
      // Takes back what the soldier added in Attack, in step with the enemy's loss: power 5 with 3
      // and 2 sent becomes power 2 with 2 sent.
      enemy->Attackers -= p;
      RemoveUnit(false);
    } else if (level) {
      level->OnUnitHurt(e);
    }
    if (enemy->PowerLevel > 0) return;
    enemy->RemoveUnit();
    enemy->EnableDieVisuals();
    // After a draw the soldier is already removed; going on would switch a dead soldier's collider
    // back on.
    if (PowerLevel <= 0) return;
  }
  IsAttacking = false;
  _attackTarget.Reset();
  unitMovement->target.reset();
  SetColliderEnabled(true);
}

void PlayerUnit::ShowClash(const EnemyUnit& enemy, bool soldierDies, bool enemyDies) const {
  FightEffects* effects = FightEffects::instance();
  if (!effects) return;
  // World height of the model, or 1 for a unit without one.
  const auto scale = [](const UnitVisuals& unit) { return unit.Visual ? unit.Visual->transform().lossyScale().y : 1.0f; };
  effects->Clash(transform().position(), scale(*this), soldierDies, enemy.transform().position(), scale(enemy), enemyDies);
}

void PlayerUnit::RemoveUnit(bool immediate) {
  // Stops Update from fighting and UnitMovement from settling while the body waits for its pool.
  _dead = true;
  unitMovement->enableMovement = false;
  unitMovement->target.reset();
  if (Visual) Visual->SetActive(false);
  if (CurrentPathPoint) CurrentPathPoint->RemoveUnit(*this);
  if (LevelManager* level = LevelManager::instance()) level->RemoveUnit(*this);
  transform().SetParent(nullptr);
  PlayUnitDeathFeedback();
  if (immediate)
    ReturnToPoolImmediate();
  else
    ReturnToPool();
}

// The test is for an empty optional, not for a size of zero. The value outlives the trip through
// the pool, because OnDespawned leaves it alone.
void PlayerUnit::EnableDieVisuals() {
  // Only a death scales the mark, so before the first one it still has its authored size.
  if (!_defaultBloodScale) _defaultBloodScale = Blood ? Blood->transform().localScale().x : 1.0f;
  PlayDeathVisuals(*this, *this, *_defaultBloodScale);
}

void PlayerUnit::ReturnToPool() { GiveBack(2.0f); }

void PlayerUnit::ReturnToPoolImmediate() { GiveBack(0.0f); }

void PlayerUnit::GiveBack(float delaySeconds) {
  // OnDespawned asks for this again later, which does nothing once the skin is gone.
  if (_skinController) _skinController->DespawnSkin();
  unitMovement->enableMovement = false;
  if (Blood) world().system<engine::Tweens>().KillAll(Blood->Id());
  PoolManager::instance()->ReturnUnit(*this, delaySeconds);
}

void PlayerUnit::GoToYardstick(glm::vec3 destination) {
  if (unitMovement->rb) unitMovement->rb->isKinematic = true;
  // A target outranks the curve in UnitMovement, so the walk need not be switched off first.
  unitMovement->target = destination;
  unitMovement->StartWalkAnim();
}

void PlayerUnit::GoToMergeLocation(glm::vec3 location) {
  SetColliderEnabled(false);
  unitMovement->target = location;
  unitMovement->StartWalkAnim();
}

void PlayerUnit::OnGameStatePreChange(GameState newGameState, GameState) {
  if (newGameState != GameState::GameOverLose) return;
  if (IsBonusUnit) ReturnToPoolImmediate();
  // Soldiers still waiting out the 2 second delay are put at z = -50 instead of being returned
  // early.
  if (_dead) transform().SetPosition(glm::vec3(0.0f, 0.0f, -50.0f));
}

}  // namespace tt

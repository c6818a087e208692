#pragma once

#include <memory>

#include "platform/animation/animator.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/curves/curve_path.h"
#include "units/death_visuals.h"

namespace engine {
class Collider;
}

namespace tt {

// An enemy beside the army's routes that patrols its own curve back and forth, pausing at each
// end, and fights every soldier it touches by the power rule: the weaker side dies, the
// stronger loses the weaker's power, equal sides both die. Beating it earns nothing.
class WalkingEnemyUnit : public engine::Component, public UnitVisuals {
 public:
  // In the space of the enemy's parent (its stage), like the enemy's local position.
  std::shared_ptr<const engine::CurvePath> Path;
  float WaitTime = 0.0f;  // seconds of game time at each end
  float Speed = 0.0f;     // world units per second
  int PowerLevel = 1;
  // The model's: it runs while walking and idles while pausing.
  engine::Ref<engine::Animator> Animator;

  bool IsDead() const { return _died; }
  bool IsWaiting() const { return _isWaiting; }
  bool NormalDirection() const { return normalDirection; }
  float Distance() const { return _distance; }

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void OnTriggerEnter(engine::Collider& other) override;

  // Destroys the enemy's object 3 seconds later.
  void EnableDieVisuals();

 private:
  void Walk();
  void TurnAround();
  void PlayAnimation(const char* state);

  float _defaultBloodScale = 1.0f;
  bool _died = false;
  float _distance = 0.0f;
  bool normalDirection = true;
  bool _isWaiting = false;
  double _waitEndTime = 0.0;
};

}  // namespace tt

#pragma once

#include "platform/animation/animator.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "units/death_visuals.h"

namespace tt {

class CharacterRagdoll;

// One enemy of the yardstick. A soldier that touches it fights it by power; beaten, it is
// thrown away as a ragdoll, to the right and to the left in turn.
class YardstickEnemyUnit : public engine::Component, public UnitVisuals {
 public:
  // Side of the next throw: false is right (+X). Flips at every kill, for the whole program run.
  static inline bool LeftForce = false;

  engine::Ref<engine::Animator> Animator;
  engine::Ref<CharacterRagdoll> Ragdoll;
  int PowerLevel = 1;

  bool IsDead() const { return _died; }

  void Awake() override;
  void OnDestroy() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void EnableDieVisuals();

 private:
  float _defaultBloodScale = 1.0f;
  bool _died = false;
  int _killedByLevel = 0;  // the level of the soldier that beat it
};

}  // namespace tt

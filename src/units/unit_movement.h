#pragma once

#include <memory>
#include <optional>

#include <glm/vec3.hpp>

#include "platform/core/component.h"
#include "platform/animation/animator.h"
#include "platform/core/ref.h"
#include "platform/curves/curve_path.h"
#include "platform/physics/rigidbody.h"

namespace tt {

class PlayerUnit;

// The animator states the movement asks a unit's model for.
inline constexpr const char* kRunState = "metarig_Run";
inline constexpr const char* kIdleState = "metarig_Idle";

// Moves one soldier or enemy each frame: straight to a target when one is set, else along its
// curve with a sideways offset, else (soldiers only) to its resting spot in its point.
class UnitMovement : public engine::Component {
 public:
  // What every frame's step reads comes first, together.
  std::optional<glm::vec3> target;
  bool enableMovement = false;
  bool isEnemyUnit = false;  // enemies never arrive, settle or idle
  bool normalDirection = true;
  bool updateRotationOnPath = true;
  engine::EndOfPath endPathBehaviour = engine::EndOfPath::Stop;
  float speed = 2.0f;
  float traveledDistance = 0.0f;
  // In the walker's own axes: x sideways, z along its walk.
  glm::vec3 pathOffset{0.0f};
  std::shared_ptr<const engine::CurvePath> path;
  bool autoStart = false;
  float enableDelay = 0.0f;  // real seconds before an automatic start
  float startDistance = 0.0f;
  // Kinematic: the soldier is placed by this component in every mode.
  engine::PartRef<engine::Rigidbody> rb;
  // The model's, found among the unit's children when it is made.
  engine::PartRef<engine::Animator> animator;

  void Awake() override;
  void Start() override;
  void Update() override;

  void StartWalking();
  void StartWalkAnim();
  void StartIdleAnim();

 private:
  void MoveToTarget(glm::vec3 goal);
  // The yardstick sets the pace of every run at a target during the finale.
  float TargetSpeed() const;
  void FollowPath();
  void Settle();
  void StepTowards(glm::vec3 goal, float step);
  // Plays the run or the idle state by index: a resting soldier asks for its state every frame.
  void PlayState(bool run);

  // The animator's indices of the two states, found again for another animator or a missing state.
  struct StateIndices {
    engine::PartRef<engine::Animator> of;
    int run = -1;
    int idle = -1;
  };

  engine::PartRef<PlayerUnit> _unit;
  StateIndices _states;
};

}  // namespace tt

#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/physics/rigidbody.h"

class btConeTwistConstraint;
class btRigidBody;

namespace engine {

// Ties the Rigidbody on its object to `connectedBody` at `anchor`, as the limb of a ragdoll:
// it swings inside a cone about the object's local X axis and twists about it within limits.
// Without a connected body the object hangs from a fixed point of the world; with one that is
// gone or disabled the joint waits. The joint connects at the first step where both bodies are
// in the world and keeps the relative pose they had then.
class CharacterJoint final : public Component {
 public:
  CharacterJoint();
  ~CharacterJoint() override;

  PartRef<Rigidbody> connectedBody;
  glm::vec3 anchor{0};  // in this object's local space
  float swingLimitDegrees = 40;
  float twistLimitDegrees = 20;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Physics;

  std::unique_ptr<btConeTwistConstraint> constraint_;
  btRigidBody* builtA_ = nullptr;
  btRigidBody* builtB_ = nullptr;
  int slot_ = -1;  // in the physics world's list of joints
  // The joint's frame in each body, fixed at the first connection.
  bool framesFixed_ = false;
  glm::vec3 frameAPosition_{0};
  glm::vec3 frameBPosition_{0};
  glm::quat frameBRotation_{1, 0, 0, 0};
};

}  // namespace engine

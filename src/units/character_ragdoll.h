#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace tt {

// A figure's limbs as jointed rigid bodies: kinematic, with their colliders off, while the
// figure lives and animates; thrown as one loose body when it dies.
class CharacterRagdoll : public engine::Component {
 public:
  // The first part (the hips) takes the throw.
  std::vector<engine::PartRef<engine::Rigidbody>> BodyParts;
  std::vector<engine::PartRef<engine::Collider>> Colliders;

  // Hands the limbs to physics now and throws the first one by `force` (newton seconds) one
  // frame later, once the bodies are in the world as dynamic ones.
  void EnableRagdollAndAddForce(glm::vec3 force);
};

}  // namespace tt

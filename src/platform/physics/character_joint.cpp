/*
 * Keeps the joint on the physics system's list only while the component is enabled.
 */
#include "platform/physics/character_joint.h"

#include <btBulletDynamicsCommon.h>

#include "platform/core/world.h"
#include "platform/physics/physics.h"

namespace engine {

CharacterJoint::CharacterJoint() = default;

// Defined here because deleting the constraint needs Bullet's complete type, which the header only
// declares.
CharacterJoint::~CharacterJoint() = default;

void CharacterJoint::OnEnable() { world().system<Physics>().AddJoint(*this); }

void CharacterJoint::OnDisable() { world().system<Physics>().RemoveJoint(*this); }

}  // namespace engine

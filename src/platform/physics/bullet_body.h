#pragma once

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "platform/physics/compound_bounds.h"

namespace engine {

class Collider;
class GameObject;
class Physics;
class Rigidbody;

// One Bullet rigid body: the static body of a collider that has no Rigidbody, or a Rigidbody's
// body made of the enabled colliders on its object. A lone collider at the object's origin is
// the body's shape itself; several (or one off centre) make a compound shape whose child i is
// the i-th collider to join. Pairs of lone shapes are what Bullet makes and drops without
// allocating, which keeps crowds of soldiers crossing triggers free of allocations.
class BulletBody {
 public:
  BulletBody(Physics& physics, GameObject& object, Rigidbody* rigidbody);
  BulletBody(const BulletBody&) = delete;
  BulletBody& operator=(const BulletBody&) = delete;
  ~BulletBody();

  Rigidbody* rigidbody() const { return rigidbody_; }
  btRigidBody& rigid() { return rigid_; }
  bool inWorld() const { return inWorld_; }
  bool dynamic() const { return inWorld_ && dynamic_; }
  // The bit of the object's layer.
  std::uint32_t layerBit() const;
  // The collider behind a child index that Bullet reports for a contact or a ray hit.
  Collider* ColliderAt(int child) const {
    if (!compound_) return colliders_.empty() ? nullptr : colliders_.front();
    return child >= 0 && child < static_cast<int>(colliders_.size()) ? colliders_[child] : nullptr;
  }
  // World units and radians per second; a kinematic body's are those of its moves by code.
  glm::vec3 velocity() const;
  glm::vec3 angularVelocity() const;

  void Attach(Collider& collider);
  void Detach(Collider& collider);
  // Lets go of every collider at once (into `released`) and leaves the world.
  void ReleaseAll(std::vector<Collider*>& released);

  // Makes the Bullet body again from the colliders, the layer and the Rigidbody's fields, at
  // the transform's pose, and puts it in the world if it has a reason to be there.
  void Rebuild();
  // A body about to get its colliders skips the build that would only be undone: the next
  // Rebuild, or else the next Sync, makes it.
  void MarkUnbuilt() { unbuilt_ = true; }
  // Before a step or a query, for a registered body: rebuilds what changed shape, layer or
  // kinematic flag, applies mass and gravity settings, and places the body where its transform
  // is (a dynamic body moved by code is teleported). The settings are looked at only when some
  // were written since the last step.
  void Sync();
  // After a step: a dynamic body's pose to its transform.
  void WriteBack();
  // Asks the memory for what Sync reads, a few bodies ahead of it: a crowd's bodies, transforms,
  // components and Bullet parts lie all over the heap. Stage 0 needs nothing of the body, stage
  // 1 its own fields, stage 2 also what they point to.
  void Prefetch(int stage) const;
  void LeaveWorld();

  int slot = -1;  // in Physics' list of bodies while registered

 private:
  bool NeedsRebuild(glm::vec3 worldScale, bool settingsWritten) const;
  std::uint32_t WantedMask() const;
  void EnterWorld();
  void ApplyMotionSettings();
  bool MotionSettingsChanged() const;
  void Place(glm::vec3 position, glm::quat rotation);

  // What every step reads first, together.
  Physics& physics_;
  GameObject& object_;
  Rigidbody* rigidbody_;
  std::vector<Collider*> colliders_;
  glm::vec3 syncedPosition_{0};
  glm::quat syncedRotation_{1, 0, 0, 0};
  glm::vec3 builtScale_{1};
  int builtLayer_ = 0;
  std::uint32_t builtMask_ = 0;
  bool inWorld_ = false;
  bool dynamic_ = false;
  bool kinematic_ = false;
  bool compound_ = true;
  bool unbuilt_ = false;
  bool appliedUseGravity_ = true;
  bool appliedFreeze_ = false;
  float appliedMass_ = 0;
  // A kinematic compound's moves go to the broadphase straight from these.
  CompoundBounds bounds_;
  btBroadphaseProxy* proxy_ = nullptr;  // while in the world

  btCompoundShape shape_{false, 1};  // few children: no tree; room for one made with the body
  btRigidBody rigid_;
};

}  // namespace engine

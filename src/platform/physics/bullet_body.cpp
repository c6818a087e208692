#include "platform/physics/bullet_body.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/physics/bullet_convert.h"
#include "platform/physics/bullet_world.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/prefetch.h"
#include "platform/physics/rigidbody.h"

namespace engine {

using bullet::ToBt;
using bullet::ToGlm;

namespace {

// Bullet treats a mass of zero as static; a dynamic body always has some.
constexpr float kLightestMass = 1e-3f;
constexpr float kAngularDamping = 0.05f;

// Where a prefetch finds Bullet's protected fields.
struct ProtectedFields final : btCollisionObject {
  // The step of a kinematic body's last move (DynamicsWorld).
  static const int& Stamp(const btCollisionObject& object) { return object.*(&ProtectedFields::m_userIndex3); }
};

}  // namespace

BulletBody::BulletBody(Physics& physics, GameObject& object, Rigidbody* rigidbody)
    : physics_(physics),
      object_(object),
      rigidbody_(rigidbody),
      rigid_(btRigidBody::btRigidBodyConstructionInfo(0, nullptr, &shape_)) {
  rigid_.setUserPointer(this);
  rigid_.setDamping(0, kAngularDamping);
  colliders_.reserve(1);  // most bodies have one, made with the body rather than on its first wake
}

BulletBody::~BulletBody() { LeaveWorld(); }

void BulletBody::Attach(Collider& collider) {
  colliders_.push_back(&collider);
  Rebuild();
}

void BulletBody::Detach(Collider& collider) {
  std::erase(colliders_, &collider);
  Rebuild();
}

void BulletBody::ReleaseAll(std::vector<Collider*>& released) {
  LeaveWorld();
  while (shape_.getNumChildShapes() > 0) shape_.removeChildShapeByIndex(shape_.getNumChildShapes() - 1);
  rigid_.setCollisionShape(&shape_);  // never a released collider's
  compound_ = true;
  released.swap(colliders_);
  colliders_.clear();
  for (Collider* collider : released) collider->body_ = nullptr;
}

void BulletBody::Rebuild() {
  unbuilt_ = false;
  LeaveWorld();
  while (shape_.getNumChildShapes() > 0) shape_.removeChildShapeByIndex(shape_.getNumChildShapes() - 1);

  const Transform& transform = object_.transform();
  builtScale_ = transform.lossyScale();
  bool allTriggers = !colliders_.empty();
  bool anyTrigger = false;
  for (Collider* collider : colliders_) {
    collider->RefreshShape(builtScale_);
    allTriggers = allTriggers && collider->builtTrigger_;
    anyTrigger = anyTrigger || collider->builtTrigger_;
  }
  compound_ = colliders_.size() != 1 || colliders_.front()->builtCenter_ != glm::vec3(0);
  if (compound_) {
    for (Collider* collider : colliders_) {
      shape_.addChildShape(btTransform(btQuaternion::getIdentity(), ToBt(collider->builtCenter_)),
                           collider->shape_.get());
    }
    rigid_.setCollisionShape(&shape_);
    bounds_ = CompoundBounds::Of(shape_);
  } else {
    rigid_.setCollisionShape(colliders_.front()->shape_.get());
  }

  const bool wasDynamic = dynamic_;
  kinematic_ = rigidbody_ && rigidbody_->isKinematic;
  dynamic_ = rigidbody_ && !rigidbody_->isKinematic;
  // A dynamic body gets its mass on entering the world; one that just stopped being kinematic
  // starts at rest.
  if (!dynamic_) rigid_.setMassProps(0, btVector3(0, 0, 0));
  if (!dynamic_ || !wasDynamic) {
    rigid_.setLinearVelocity(btVector3(0, 0, 0));
    rigid_.setAngularVelocity(btVector3(0, 0, 0));
  }
  // After the mass, which sets or clears the static flag itself.
  int flags = rigid_.getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT |
                                              btCollisionObject::CF_KINEMATIC_OBJECT |
                                              btCollisionObject::CF_NO_CONTACT_RESPONSE);
  if (!dynamic_) flags |= btCollisionObject::CF_STATIC_OBJECT;
  if (kinematic_) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  if (allTriggers) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  rigid_.setCollisionFlags(flags);
  rigid_.setUserIndex((rigidbody_ ? kHasRigidbody : 0) | (dynamic_ ? kDynamic : 0) |
                      (anyTrigger ? kHasTrigger : 0));

  syncedPosition_ = transform.position();
  syncedRotation_ = transform.rotation();
  const btTransform pose(ToBt(syncedRotation_), ToBt(syncedPosition_));
  rigid_.setWorldTransform(pose);
  rigid_.setInterpolationWorldTransform(pose);

  // A Rigidbody stays in the world without colliders: it still falls, but meets nothing. An
  // object being deactivated is on its way out.
  if (object_.activeInHierarchy() && (rigidbody_ || !colliders_.empty())) EnterWorld();
}

std::uint32_t BulletBody::WantedMask() const {
  return colliders_.empty() ? 0 : physics_.layers_.MaskOf(object_.layer());
}

void BulletBody::EnterWorld() {
  builtLayer_ = object_.layer();
  builtMask_ = WantedMask();
  physics_.bullet_->world.addRigidBody(&rigid_, static_cast<int>(LayerMatrix::Bit(builtLayer_)),
                                       static_cast<int>(builtMask_));
  proxy_ = rigid_.getBroadphaseHandle();
  if (kinematic_) {
    // Moved by code every step, so never put to sleep.
    rigid_.forceActivationState(DISABLE_DEACTIVATION);
  } else if (dynamic_) {
    rigid_.forceActivationState(ACTIVE_TAG);
    rigid_.setDeactivationTime(0);
    ApplyMotionSettings();  // after adding, which gives every body the world's gravity
  }
  inWorld_ = true;
}

void BulletBody::LeaveWorld() {
  if (!inWorld_) return;
  physics_.ReleaseJoints(*this);
  physics_.bullet_->world.removeRigidBody(&rigid_);
  proxy_ = nullptr;
  inWorld_ = false;
}

void BulletBody::ApplyMotionSettings() {
  appliedMass_ = rigidbody_->mass;
  appliedUseGravity_ = rigidbody_->useGravity;
  appliedFreeze_ = rigidbody_->freezeRotation;

  const float mass = std::max(appliedMass_, kLightestMass);
  btVector3 inertia(0, 0, 0);
  if (!colliders_.empty()) rigid_.getCollisionShape()->calculateLocalInertia(mass, inertia);
  rigid_.setMassProps(mass, inertia);
  rigid_.updateInertiaTensor();
  rigid_.setAngularFactor(appliedFreeze_ ? 0 : 1);
  if (appliedFreeze_) rigid_.setAngularVelocity(btVector3(0, 0, 0));
  // The body's gravity is a force worked out from the mass, so it follows every mass change.
  // A body that cannot turn has no gyroscopic effect worth the solver's work.
  int flags = rigid_.getFlags() & ~(BT_DISABLE_WORLD_GRAVITY | BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY);
  if (!appliedUseGravity_) flags |= BT_DISABLE_WORLD_GRAVITY;
  if (!appliedFreeze_) flags |= BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY;
  rigid_.setFlags(flags);
  rigid_.setGravity(appliedUseGravity_ ? ToBt(physics_.gravity) : btVector3(0, 0, 0));
}

bool BulletBody::MotionSettingsChanged() const {
  return rigidbody_->mass != appliedMass_ || rigidbody_->useGravity != appliedUseGravity_ ||
         rigidbody_->freezeRotation != appliedFreeze_;
}

bool BulletBody::NeedsRebuild(glm::vec3 worldScale, bool settingsWritten) const {
  if (worldScale != builtScale_ || (inWorld_ && object_.layer() != builtLayer_)) return true;
  if (!settingsWritten) return false;
  if (rigidbody_ && rigidbody_->isKinematic != kinematic_) return true;
  if (inWorld_ && WantedMask() != builtMask_) return true;
  return std::any_of(colliders_.begin(), colliders_.end(),
                     [&](const Collider* collider) { return collider->ShapeOutdated(worldScale); });
}

void BulletBody::Sync() {
  if (slot < 0) return;
  const Transform& transform = object_.transform();
  const bool settingsWritten = physics_.SettingsWritten();
  if (unbuilt_ || NeedsRebuild(transform.lossyScale(), settingsWritten)) {
    Rebuild();
    return;
  }
  if (!inWorld_) return;
  if (dynamic_ && settingsWritten && MotionSettingsChanged()) ApplyMotionSettings();
  const glm::vec3 position = transform.position();
  const glm::quat rotation = transform.rotation();
  if (position != syncedPosition_ || rotation != syncedRotation_) Place(position, rotation);
}

void BulletBody::Place(glm::vec3 position, glm::quat rotation) {
  const btTransform pose(ToBt(rotation), ToBt(position));
  DynamicsWorld& world = physics_.bullet_->world;
  if (kinematic_) {
    // The world turns the move into the velocity with which the body pushes dynamic ones.
    world.MoveKinematic(rigid_, pose);
    if (compound_) {
      btVector3 aabbMin;
      btVector3 aabbMax;
      bounds_.At(pose, aabbMin, aabbMax);
      world.MoveBounds(*proxy_, aabbMin, aabbMax);
    } else {
      world.updateSingleAabb(&rigid_);
    }
  } else {
    rigid_.setWorldTransform(pose);
    if (dynamic_) {
      rigid_.setInterpolationWorldTransform(pose);
      rigid_.activate(true);
    } else {
      world.updateSingleAabb(&rigid_);
    }
  }
  syncedPosition_ = position;
  syncedRotation_ = rotation;
}

std::uint32_t BulletBody::layerBit() const { return LayerMatrix::Bit(object_.layer()); }

glm::vec3 BulletBody::velocity() const {
  if (!kinematic_ || !inWorld_) return ToGlm(rigid_.getLinearVelocity());
  btVector3 linear;
  btVector3 angular;
  physics_.bullet_->world.KinematicVelocity(rigid_, linear, angular);
  return ToGlm(linear);
}

glm::vec3 BulletBody::angularVelocity() const {
  if (!kinematic_ || !inWorld_) return ToGlm(rigid_.getAngularVelocity());
  btVector3 linear;
  btVector3 angular;
  physics_.bullet_->world.KinematicVelocity(rigid_, linear, angular);
  return ToGlm(angular);
}

void BulletBody::Prefetch(int stage) const {
  const auto* self = reinterpret_cast<const char*>(this);
  const auto* shape = reinterpret_cast<const char*>(&shape_);
  switch (stage) {
    case 0:
      PrefetchBytes(self, shape - self);  // the hot fields
      break;
    case 1:
      PrefetchBytes(&object_.transform(), 192);  // the local and kept world values
      // The layer and the active flag, beside the component list.
      PrefetchBytes(&object_.components(), 8);
      if (physics_.SettingsWritten()) {
        if (rigidbody_) PrefetchBytes(rigidbody_, sizeof(Rigidbody));
        if (!colliders_.empty()) PrefetchBytes(colliders_.data(), sizeof(Collider*));
      }
      if (kinematic_ && compound_) {
        // Bullet's poses and the step of the last move; the shape has no part in it.
        const auto* rigid = reinterpret_cast<const char*>(&rigid_);
        PrefetchBytes(rigid, reinterpret_cast<const char*>(&rigid_.getInterpolationLinearVelocity()) - rigid);
        PrefetchBytes(&ProtectedFields::Stamp(rigid_), sizeof(int));
      } else {
        // The compound shape, then Bullet's pose, bounds and bookkeeping.
        PrefetchBytes(shape, reinterpret_cast<const char*>(&rigid_) - shape + sizeof(btCollisionObject));
      }
      break;
    default:
      // A collider's sizes follow its base's fields.
      if (!colliders_.empty() && physics_.SettingsWritten()) PrefetchBytes(colliders_.front(), 192);
      if (!compound_) PrefetchBytes(rigid_.getCollisionShape(), 64);
      if (proxy_) LayerBroadphase::Prefetch(proxy_);
      break;
  }
}

void BulletBody::WriteBack() {
  if (!inWorld_ || !dynamic_) return;
  const btTransform& pose = rigid_.getWorldTransform();
  Transform& transform = object_.transform();
  transform.SetPositionAndRotation(ToGlm(pose.getOrigin()), ToGlm(pose.getRotation()));
  // Read back, so rounding through a parent's transform is not taken for a move by code.
  syncedPosition_ = transform.position();
  syncedRotation_ = transform.rotation();
}

}  // namespace engine

/*
 * Drives the Bullet world from the engine's fixed-step hook and answers ray casts. A step brings
 * the bodies up to date with their settings and transforms, then the joints that depend on them,
 * advances Bullet, writes dynamic poses back, and last sends the trigger callbacks, which may
 * change anything. Bodies and joints sit in dense arrays and know their own slot, so leaving swaps
 * in the last entry and the order is not kept. A joint's Bullet constraint is made and dropped as
 * its bodies come and go, while the joint itself stays listed.
 */
#include "platform/physics/physics.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "platform/core/game_object.h"
#include "platform/physics/bullet_body.h"
#include "platform/physics/bullet_convert.h"
#include "platform/physics/bullet_world.h"
#include "platform/physics/character_joint.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace engine {

using bullet::ToBt;
using bullet::ToGlm;

namespace {

// Rays longer than this are cut here, so an infinite distance stays a number.
constexpr float kLongestRay = 1e5f;

// The nearest hit on a layer of the mask, skipping triggers when asked to.
struct LayerRayCallback final : btCollisionWorld::ClosestRayResultCallback {
  LayerRayCallback(const btVector3& from, const btVector3& to, std::uint32_t mask, bool triggers)
      : ClosestRayResultCallback(from, to), layerMask(mask), hitTriggers(triggers) {}

  // Replaces Bullet's two-way filter: only the object's group counts, not its mask.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return (static_cast<std::uint32_t>(proxy->m_collisionFilterGroup) & layerMask) != 0;
  }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
    const auto* body = static_cast<const BulletBody*>(result.m_collisionObject->getUserPointer());
    // Child of the compound shape, as Bullet reports it for compounds.
    const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : 0;
    Collider* collider = body->ColliderAt(child);
    // Returning the fraction unchanged makes the ray go on as if this collider were not there, so
    // one behind it can still be hit.
    if (!collider || (!hitTriggers && collider->isTrigger)) return m_closestHitFraction;
    // Set together with the base class's fraction, point and normal, so they describe the same
    // hit.
    hit = collider;
    return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
  }

  std::uint32_t layerMask;
  bool hitTriggers;
  Collider* hit = nullptr;
};

}  // namespace

Physics::Physics(World& world) : world_(world), bullet_(std::make_unique<BulletWorld>()), appliedGravity_(gravity) {
  bullet_->world.setGravity(ToBt(gravity));
  // The hook captures `this`, so it has to be removed before the object goes.
  hook_ = world_.hooks().Add(FramePhase::PhysicsStep, [this] { Step(); });
}

// The world's objects, and with them every body and joint, are gone by now.
Physics::~Physics() { world_.hooks().Remove(hook_); }

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  layers_.SetIgnored(layerA, layerB, ignore);
  // Makes SettingsWritten true until a step has passed over the bodies again.
  ++BodySettingWrites::count;
}

void Physics::Register(BulletBody& body) {
  // A slot of 0 or more means the body is already listed.
  if (body.slot >= 0) return;
  body.slot = static_cast<int>(bodies_.size());
  bodies_.push_back({&body, body.layerBit(), body.dynamic()});
}

void Physics::Unregister(BulletBody& body) {
  if (body.slot < 0) return;
  // Removing slot 1 of four moves the entry of slot 3 there. The body's own slot is cleared last,
  // as it serves as the index until then and the body may itself be the last entry.
  const BodyEntry last = bodies_.back();
  bodies_[body.slot] = last;
  last.body->slot = body.slot;
  bodies_.pop_back();
  body.slot = -1;
}

void Physics::Step() {
  // Held as the base class because its stepSimulation has a default for the third argument, which
  // DynamicsWorld's override lacks.
  btDiscreteDynamicsWorld& world = bullet_->world;
  // `gravity` is a plain public field, so a change is noticed by comparison. Bullet passes a new
  // gravity on to its bodies one by one, which is spared while it stays the same.
  if (gravity != appliedGravity_) {
    world.setGravity(ToBt(gravity));
    appliedGravity_ = gravity;
  }
  // Every body is checked against its settings in this pass, if any were written.
  const std::uint64_t writes = BodySettingWrites::count;
  // Sync is memory bound: each body is asked for in stages, some bodies ahead.
  constexpr std::size_t kAhead[] = {12, 6, 3};
  // Body 12 gets stage 0 at i = 0, stage 1 at i = 6, stage 2 at i = 9, and is synced at i = 12.
  // The count is read once and `entry` is held across Sync, so bodies_ must not grow or shrink in
  // this loop.
  for (std::size_t i = 0, count = bodies_.size(); i < count; ++i) {
    for (int stage = 0; stage < 3; ++stage) {
      if (i + kAhead[stage] < count) bodies_[i + kAhead[stage]].body->Prefetch(stage);
    }
    BodyEntry& entry = bodies_[i];
    entry.body->Sync();
    // Read after Sync, so the entry matches the state the body was just brought to.
    entry.layerBit = entry.body->layerBit();
    entry.dynamic = entry.body->dynamic();
  }
  // The count from before the pass: a setting written during it still differs from this and is
  // checked for later.
  checkedWrites_ = writes;
  // After the bodies, since a joint needs to know which of them are in the world, and where.
  for (CharacterJoint* joint : joints_) RefreshJoint(*joint);

  // With 0 substeps Bullet takes one step of exactly this length and carries no time over to the
  // next.
  world.stepSimulation(world_.time().fixedDeltaTime(), 0);

  for (const BodyEntry& entry : bodies_) {
    if (entry.dynamic) entry.body->WriteBack();
  }
  // Callbacks come after the poses are written back, so they see where the step left things, and
  // after the loops over bodies_, which they may change.
  CollectTriggerPairs();
  triggers_.EndStep(entered_);
  SendTriggerEnters();
}

// --- triggers ---

void Physics::CollectTriggerPairs() {
  triggers_.BeginStep();
  btDispatcher& dispatcher = *bullet_->world.getDispatcher();
  for (int i = 0, count = dispatcher.getNumManifolds(); i < count; ++i) {
    const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
    const btCollisionObject* objectA = manifold.getBody0();
    const btCollisionObject* objectB = manifold.getBody1();
    // One flagged object is enough. This rejects most contacts' objects without touching their
    // BulletBody.
    if (!((objectA->getUserIndex() | objectB->getUserIndex()) & kHasTrigger)) continue;
    const auto* bodyA = static_cast<const BulletBody*>(objectA->getUserPointer());
    const auto* bodyB = static_cast<const BulletBody*>(objectB->getUserPointer());
    // Two colliders that both lack a rigidbody do not report each other.
    if (!bodyA->rigidbody() && !bodyB->rigidbody()) continue;
    for (int p = 0; p < manifold.getNumContacts(); ++p) {
      const btManifoldPoint& point = manifold.getContactPoint(p);
      if (point.getDistance() > 0) continue;  // near, not yet overlapping
      Collider* a = bodyA->ColliderAt(point.m_index0);
      Collider* b = bodyB->ColliderAt(point.m_index1);
      if (!a || !b || !(a->builtTrigger_ || b->builtTrigger_)) continue;
      triggers_.Add(*a, a->sequence_, *b, b->sequence_);
    }
  }
}

void Physics::SendTriggerEnters() {
  // Both sides are told, `a` first. The callbacks run while entered_ is being walked, so it must
  // not change until the loop ends.
  for (const TriggerPairs::Entered& pair : entered_) {
    Notify(pair.a, pair.b);
    Notify(pair.b, pair.a);
  }
}

// Callbacks may disable, destroy or create anything: targets are held by handle and checked
// before every call.
void Physics::Notify(const Ref<Collider>& self, const Ref<Collider>& other) {
  if (!self || !other) return;
  listeners_.clear();
  // Copied to handles first, because a callback may add or remove components of this very object.
  for (const auto& component : self->gameObject().components()) listeners_.emplace_back(*component);
  for (const Ref<Component>& listener : listeners_) {
    Collider* touched = other.Get();
    // Without the other collider there is nothing left to report to the remaining listeners; a
    // listener that is gone or disabled is merely skipped.
    if (!touched) return;
    Component* component = listener.Get();
    if (!component || !component->isActiveAndEnabled()) continue;
    world_.Guarded(*component, "OnTriggerEnter", [&] { component->OnTriggerEnter(*touched); });
  }
}

// --- ray casts ---

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask,
                                           bool hitTriggers) const {
  // Written as a negation so that NaN is turned away along with zero and negative distances.
  if (!(maxDistance > 0)) return std::nullopt;
  DynamicsWorld& world = bullet_->world;
  for (const BodyEntry& entry : bodies_) {
    // The layer bit is the one stored by the last step or by Register.
    if (!(entry.layerBit & layerMask)) continue;
    BulletBody& body = *entry.body;
    body.Sync();
    // Moved by the last step, after Bullet updated the bounds.
    if (body.dynamic()) world.updateSingleAabb(&body.rigid());
  }

  const btVector3 from = ToBt(ray.origin);
  const btVector3 to = ToBt(ray.GetPoint(std::min(maxDistance, kLongestRay)));
  LayerRayCallback callback(from, to, layerMask, hitTriggers);
  // Spares the ray the kept-apart crowds on other layers. Objects in the broadphase's tree are not
  // limited by this and are filtered by needsCollision. The broadphase remembers the limit, so it
  // is lifted right after the test.
  bullet_->broadphase.LimitRaysTo(layerMask);
  world.rayTest(from, to, callback);
  bullet_->broadphase.LimitRaysTo(~std::uint32_t{0});
  if (!callback.hasHit()) return std::nullopt;
  const glm::vec3 point = ToGlm(callback.m_hitPointWorld);
  return RaycastHit{callback.hit, point, glm::normalize(ToGlm(callback.m_hitNormalWorld)),
                    glm::distance(ray.origin, point)};
}

// --- joints ---

void Physics::AddJoint(CharacterJoint& joint) {
  joint.slot_ = static_cast<int>(joints_.size());
  joints_.push_back(&joint);
}

// The joint must be listed, as its slot_ is used as an index unchecked. The constraint goes first,
// then the last joint fills the gap.
void Physics::RemoveJoint(CharacterJoint& joint) {
  Disconnect(joint);
  CharacterJoint* last = joints_.back();
  joints_[joint.slot_] = last;
  last->slot_ = joint.slot_;
  joints_.pop_back();
  joint.slot_ = -1;
}

void Physics::ReleaseJoints(BulletBody& body) {
  const btRigidBody* rigid = &body.rigid();
  for (CharacterJoint* joint : joints_) {
    // Compares the bodies the constraint was built with, not those the joint names now. The joint
    // stays listed, so a later step can connect it again.
    if (joint->builtA_ == rigid || joint->builtB_ == rigid) Disconnect(*joint);
  }
}

void Physics::Disconnect(CharacterJoint& joint) {
  if (!joint.constraint_) return;
  // Bullet keeps a plain pointer to the constraint, so it must leave the world before it is
  // destroyed.
  bullet_->world.removeConstraint(joint.constraint_.get());
  joint.constraint_.reset();
  joint.builtA_ = nullptr;
  joint.builtB_ = nullptr;
}

BulletBody* Physics::BodyInWorld(Rigidbody* rigidbody) {
  if (!rigidbody || !rigidbody->isActiveAndEnabled() || !rigidbody->body_) return nullptr;
  return rigidbody->body_->inWorld() ? rigidbody->body_.get() : nullptr;
}

void Physics::RefreshJoint(CharacterJoint& joint) {
  BulletBody* own = BodyInWorld(joint.GetComponent<Rigidbody>());
  // A joint that names no body is held to the world. One that names a body which is not in the
  // world gets no constraint, rather than being pinned in place.
  const bool toWorld = joint.connectedBody.Id() == ObjectId{};
  BulletBody* connected = toWorld ? nullptr : BodyInWorld(joint.connectedBody.Get());
  btRigidBody* a = own ? &own->rigid() : nullptr;
  btRigidBody* b = connected ? &connected->rigid() : nullptr;
  const bool ready = a && (toWorld || b);
  // Nothing changed, so the constraint stays. The limits below are read when it is built, not at
  // each step.
  if (joint.constraint_ && ready && joint.builtA_ == a && joint.builtB_ == b) return;
  Disconnect(joint);
  if (!ready) return;

  btRigidBody& other = b ? *b : btTypedConstraint::getFixedBody();
  // The frames are taken at the first connection and kept, so a joint that reconnects in a bent
  // pose still measures its limits from the first one.
  if (!joint.framesFixed_) {
    const btTransform& poseA = a->getWorldTransform();
    const btTransform& poseB = other.getWorldTransform();
    // With no rotation, A at x = 3, an anchor of 0.5 and a scale of 2 give 1 in A's frame and 4 in
    // the world; with B at x = 1 that is 3 in B's frame.
    joint.frameAPosition_ = joint.anchor * joint.transform().lossyScale();
    const glm::vec3 worldAnchor = ToGlm(poseA * ToBt(joint.frameAPosition_));
    const glm::quat inverseB = glm::inverse(ToGlm(poseB.getRotation()));
    joint.frameBPosition_ = inverseB * (worldAnchor - ToGlm(poseB.getOrigin()));
    // Frame A has no rotation of its own, so B's takes up the whole difference between the bodies,
    // and swing and twist start at zero.
    joint.frameBRotation_ = inverseB * ToGlm(poseA.getRotation());
    joint.framesFixed_ = true;
  }
  const btTransform frameA(btQuaternion::getIdentity(), ToBt(joint.frameAPosition_));
  const btTransform frameB(ToBt(joint.frameBRotation_), ToBt(joint.frameBPosition_));
  joint.constraint_ = std::make_unique<btConeTwistConstraint>(*a, other, frameA, frameB);
  const float swing = glm::radians(joint.swingLimitDegrees);
  joint.constraint_->setLimit(swing, swing, glm::radians(joint.twistLimitDegrees));
  bullet_->world.addConstraint(joint.constraint_.get(), true);  // jointed limbs pass through each other
  joint.builtA_ = a;
  // Null for a joint to the world, not the fixed body, so that the comparison above matches at the
  // next step.
  joint.builtB_ = b;
}

}  // namespace engine

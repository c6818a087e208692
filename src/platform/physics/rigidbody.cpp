#include "platform/physics/rigidbody.h"

#include <memory>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/wake_hints.h"
#include "platform/core/world.h"
#include "platform/physics/bullet_body.h"
#include "platform/physics/bullet_convert.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"

namespace engine {

using bullet::ToBt;

Rigidbody::Rigidbody() = default;

Rigidbody::~Rigidbody() = default;

void Rigidbody::PrepareAhead() {
  if (!body_) body_ = std::make_unique<BulletBody>(world().system<Physics>(), gameObject(), this);
}

void Rigidbody::NoteWakeMemory(WakeHints& hints) const {
  if (body_) hints.NoteRange(body_.get(), sizeof(BulletBody));
}

void Rigidbody::OnEnable() {
  Physics& physics = world().system<Physics>();
  PrepareAhead();  // the body, unless a pool made it with the copy
  physics.Register(*body_);
  // The colliders that were static until now move into this body, each joining rebuilds it.
  // One still waking on this object joins in a moment and builds it then; should a callback
  // stop that, the next step or query builds it.
  bool built = false;
  bool colliderWaking = false;
  for (const std::unique_ptr<Component>& component : gameObject().components()) {
    if (!(component->kinds() & kColliderKind)) continue;
    auto* collider = static_cast<Collider*>(component.get());
    if (collider->isActiveAndEnabled()) {
      collider->Leave();
      collider->Join();
      built = true;
    } else if (collider->enabled()) {
      colliderWaking = true;
    }
  }
  if (built) return;
  if (colliderWaking)
    body_->MarkUnbuilt();
  else
    body_->Rebuild();
}

void Rigidbody::OnDisable() {
  world().system<Physics>().Unregister(*body_);
  std::vector<Collider*> released;
  body_->ReleaseAll(released);
  // An object that is leaving disables its colliders next; otherwise they stay, as static ones.
  if (!gameObject().activeInHierarchy()) return;
  for (Collider* collider : released) {
    if (collider->isActiveAndEnabled()) collider->Join();
  }
}

glm::vec3 Rigidbody::velocity() const { return body_ ? body_->velocity() : glm::vec3(0); }

glm::vec3 Rigidbody::angularVelocity() const { return body_ ? body_->angularVelocity() : glm::vec3(0); }

void Rigidbody::SetVelocity(glm::vec3 velocity) {
  if (!body_) return;
  body_->Sync();
  body_->rigid().setLinearVelocity(ToBt(velocity));
  body_->rigid().activate(true);
}

void Rigidbody::SetAngularVelocity(glm::vec3 radiansPerSecond) {
  if (!body_) return;
  body_->Sync();
  if (freezeRotation) return;
  body_->rigid().setAngularVelocity(ToBt(radiansPerSecond));
  body_->rigid().activate(true);
}

void Rigidbody::AddForce(glm::vec3 force, ForceMode mode) {
  if (!body_) return;
  body_->Sync();  // a flag flipped this frame counts already
  if (!body_->dynamic()) return;
  btRigidBody& rigid = body_->rigid();
  switch (mode) {
    case ForceMode::Force:
      rigid.applyCentralForce(ToBt(force));
      break;
    case ForceMode::Acceleration:
      rigid.applyCentralForce(ToBt(force) * rigid.getMass());
      break;
    case ForceMode::Impulse:
      rigid.applyCentralImpulse(ToBt(force));
      break;
    case ForceMode::VelocityChange:
      rigid.setLinearVelocity(rigid.getLinearVelocity() + ToBt(force));
      break;
  }
  rigid.activate(true);
}

}  // namespace engine

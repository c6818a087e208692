/*
 * Keeps a collider's Bullet shape in step with its settings and its object's world scale, and
 * moves the collider into and out of a body. Enabling attaches it to the enabled Rigidbody's body
 * or to a static one of its own; attaching makes that body rebuild, which calls back into
 * RefreshShape. Later syncs use ShapeOutdated to learn whether a written setting calls for another
 * rebuild. The subclasses supply the scaled shape and the raw sizes which that check compares.
 */
#include "platform/physics/collider.h"

#include <algorithm>
#include <btBulletCollisionCommon.h>
#include <cmath>
#include <glm/common.hpp>
#include <utility>

#include "platform/core/game_object.h"
#include "platform/core/wake_hints.h"
#include "platform/core/world.h"
#include "platform/physics/bullet_body.h"
#include "platform/physics/bullet_convert.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"

namespace engine {

namespace {

// Bullet's default collision margin, kept inside the shape; a thinner box gets a thinner one.
constexpr float kBoxMargin = 0.04f;

// Also gives the size of the shape's type.
std::unique_ptr<btCollisionShape> MakeShape(const ScaledShape& scaled, std::size_t& bytes) {
  switch (scaled.kind) {
    case ScaledShape::Kind::Box: {
      auto box = std::make_unique<btBoxShape>(bullet::ToBt(scaled.extents));
      const glm::vec3 e = scaled.extents;
      // A half extent of 0.01 gets a margin of 0.01; a larger margin would leave the box's core
      // with a negative size.
      box->setMargin(std::min({kBoxMargin, e.x, e.y, e.z}));
      bytes = sizeof(btBoxShape);
      return box;
    }
    case ScaledShape::Kind::Sphere:
      bytes = sizeof(btSphereShape);
      return std::make_unique<btSphereShape>(scaled.extents.x);
    case ScaledShape::Kind::Capsule:
      bytes = sizeof(btCapsuleShape);
      // Bullet wants the full distance between the cap centres, hence the doubled half height.
      return std::make_unique<btCapsuleShape>(scaled.extents.x, 2 * scaled.extents.y);
  }
  bytes = 0;
  return nullptr;
}

float Largest(glm::vec3 v) { return std::max({v.x, v.y, v.z}); }

}  // namespace

Collider::Collider() = default;

Collider::~Collider() = default;

Rigidbody* Collider::attachedRigidbody() const { return GetComponent<Rigidbody>(); }

Physics& Collider::physics() const { return world().system<Physics>(); }

void Collider::PrepareAhead() {
  if (!shape_) RefreshShape(transform().lossyScale());
}

void Collider::NoteWakeMemory(WakeHints& hints) const {
  if (shape_) hints.NoteRange(shape_.get(), shapeBytes_);
}

void Collider::OnEnable() {
  sequence_ = physics().NextSequence();
  Join();
}

void Collider::OnDisable() { Leave(); }

void Collider::Join() {
  Rigidbody* rigidbody = attachedRigidbody();
  if (rigidbody && rigidbody->isActiveAndEnabled()) {
    body_ = rigidbody->body_.get();
  } else {
    // Made once and kept across disables; it is registered only while it carries the collider.
    if (!ownBody_) ownBody_ = std::make_unique<BulletBody>(physics(), gameObject(), nullptr);
    physics().Register(*ownBody_);
    body_ = ownBody_.get();
  }
  body_->Attach(*this);
}

void Collider::Leave() {
  // Already null when the body let go of its colliders through ReleaseAll.
  if (!body_) return;
  BulletBody* from = std::exchange(body_, nullptr);
  from->Detach(*this);
  if (from == ownBody_.get()) physics().Unregister(*ownBody_);
}

bool Collider::ShapeOutdated(glm::vec3 worldScale) const {
  if (isTrigger != builtTrigger_ || !shape_) return true;
  const glm::vec3 sizes = Sizes();
  // Unchanged raw sizes prove nothing about the scale, so the body compares that first.
  if (sizes == seenSizes_ && center.value() == seenCenter_) return false;
  // Set again to values that give the same shape (a sign, -0): seen from now on.
  if (Scaled(worldScale) != builtShape_ || center.value() * worldScale != builtCenter_) return true;
  seenSizes_ = sizes;
  seenCenter_ = center;
  return false;
}

void Collider::RefreshShape(glm::vec3 worldScale) {
  builtCenter_ = center.value() * worldScale;
  builtTrigger_ = isTrigger;
  seenSizes_ = Sizes();
  seenCenter_ = center;
  const ScaledShape wanted = Scaled(worldScale);
  // A new centre or trigger flag alone keeps the shape. Past this point the old shape is freed, so
  // the body must have left the world and dropped its child shapes, as Rebuild does.
  if (shape_ && wanted == builtShape_) return;
  builtShape_ = wanted;
  shape_ = MakeShape(wanted, shapeBytes_);
}

ScaledShape BoxCollider::Scaled(glm::vec3 worldScale) const {
  return {ScaledShape::Kind::Box, glm::abs(size.value() * worldScale) * 0.5f};
}

glm::vec3 BoxCollider::Sizes() const { return size; }

ScaledShape SphereCollider::Scaled(glm::vec3 worldScale) const {
  // Stays round under uneven scale by taking the largest axis: radius 0.5 at scale (1, 3, 2) gives
  // 1.5.
  return {ScaledShape::Kind::Sphere, {std::abs(radius) * Largest(glm::abs(worldScale)), 0, 0}};
}

glm::vec3 SphereCollider::Sizes() const { return {radius, 0, 0}; }

ScaledShape CapsuleCollider::Scaled(glm::vec3 worldScale) const {
  const glm::vec3 scale = glm::abs(worldScale);
  const float r = std::abs(radius) * std::max(scale.x, scale.z);
  // Radius 0.5 and height 2 at scale (1, 2, 1) give 2 - 0.5 = 1.5. A height below the diameter
  // gives 0, leaving just the two caps.
  const float straightHalf = std::max(0.0f, std::abs(height) * scale.y * 0.5f - r);
  return {ScaledShape::Kind::Capsule, {r, straightHalf, 0}};
}

glm::vec3 CapsuleCollider::Sizes() const { return {radius, height, 0}; }

}  // namespace engine

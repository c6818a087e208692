#pragma once

#include <cstddef>
#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>

#include "platform/core/component.h"
#include "platform/physics/body_setting.h"

class btCollisionShape;

namespace engine {

class BulletBody;
class Physics;
class Rigidbody;

// The size of a collider's Bullet shape once its object's world scale is applied.
struct ScaledShape {
  enum class Kind : std::uint8_t { Box, Sphere, Capsule };
  Kind kind = Kind::Box;
  // Box: half extents. Sphere: x is the radius. Capsule: x the radius, y the half height of
  // the straight part between the two caps.
  glm::vec3 extents{0};

  friend bool operator==(const ScaledShape&, const ScaledShape&) = default;
};

// A shape on its object's layer that bodies collide with, rays hit and triggers report. Sizes
// are in the object's local units and follow its world scale. A collider is in the physics
// world while it is enabled on an active object; with a Rigidbody on the same object it moves
// with that body, otherwise it is static and follows its transform at every step. The settings
// may change at run time; they count from the next step or query.
class Collider : public Component {
 public:
  static constexpr ComponentKinds kKinds = Component::kKinds | kColliderKind;
  ~Collider() override;

  BodySetting<bool> isTrigger = false;           // overlaps are reported, nothing is pushed
  BodySetting<glm::vec3> center = glm::vec3(0);  // local offset of the shape

  // The Rigidbody on the same object, if any.
  Rigidbody* attachedRigidbody() const;

  // Makes its shape at the object's scale now, which a wake at another scale makes again.
  void PrepareAhead() override;
  void NoteWakeMemory(WakeHints& hints) const override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  Collider();
  virtual ScaledShape Scaled(glm::vec3 worldScale) const = 0;
  // The sizes as set, the only input of Scaled besides the scale.
  virtual glm::vec3 Sizes() const = 0;

 private:
  friend class BulletBody;
  friend class Physics;
  friend class Rigidbody;

  Physics& physics() const;
  // Into the enabled Rigidbody's body, or else into a static body of its own.
  void Join();
  void Leave();
  // Makes the Bullet shape again if the settings or the scale changed.
  void RefreshShape(glm::vec3 worldScale);
  // At the world scale the shape was last refreshed for.
  bool ShapeOutdated(glm::vec3 worldScale) const;

  std::unique_ptr<btCollisionShape> shape_;
  std::size_t shapeBytes_ = 0;  // of the shape's own type
  std::unique_ptr<BulletBody> ownBody_;  // carries this collider while no Rigidbody does
  BulletBody* body_ = nullptr;           // the body it is part of while in the world
  ScaledShape builtShape_;
  glm::vec3 builtCenter_{0};  // scaled
  bool builtTrigger_ = false;
  // Settings known to give the built shape: while they stay, nothing needs working out.
  mutable glm::vec3 seenSizes_{0};
  mutable glm::vec3 seenCenter_{0};
  // Numbers each entry into the world, so an overlap that goes on across a disable and an
  // enable counts as a new one.
  std::uint32_t sequence_ = 0;
};

class BoxCollider final : public Collider {
 public:
  BodySetting<glm::vec3> size = glm::vec3(1);

 protected:
  ScaledShape Scaled(glm::vec3 worldScale) const override;
  glm::vec3 Sizes() const override;
};

class SphereCollider final : public Collider {
 public:
  BodySetting<float> radius = 0.5f;

 protected:
  ScaledShape Scaled(glm::vec3 worldScale) const override;
  glm::vec3 Sizes() const override;
};

// Upright along the object's local Y; `height` is the whole length, caps included.
class CapsuleCollider final : public Collider {
 public:
  BodySetting<float> radius = 0.5f;
  BodySetting<float> height = 2.0f;

 protected:
  ScaledShape Scaled(glm::vec3 worldScale) const override;
  glm::vec3 Sizes() const override;
};

template <>
inline constexpr ComponentKinds kKindOf<Collider> = kColliderKind;

}  // namespace engine

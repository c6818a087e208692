#pragma once

#include <glm/vec3.hpp>
#include <memory>

#include "platform/core/component.h"
#include "platform/physics/body_setting.h"

namespace engine {

class BulletBody;

enum class ForceMode {
  Force,           // newtons, over the next step: Δv = F / m × step
  Impulse,         // newton seconds, at once: Δv = J / m
  VelocityChange,  // metres per second, at once, whatever the mass
  Acceleration,    // metres per second², over the next step, whatever the mass
};

// Puts its object under physics together with the colliders on the same object. A dynamic
// body writes its pose to the transform after every step (and is moved there first if code
// moved the transform); a kinematic one follows its transform and pushes dynamic bodies.
// The settings may change at run time; they count from the next step or query.
class Rigidbody final : public Component {
 public:
  Rigidbody();
  ~Rigidbody() override;

  BodySetting<float> mass = 1.0f;  // kilograms
  BodySetting<bool> isKinematic = false;
  BodySetting<bool> useGravity = true;
  BodySetting<bool> freezeRotation = false;

  // World units per second; zero while the component has never been enabled. A kinematic
  // body's is that of the move code gave it for the last step.
  glm::vec3 velocity() const;
  void SetVelocity(glm::vec3 velocity);
  // Radians per second about each world axis.
  glm::vec3 angularVelocity() const;
  void SetAngularVelocity(glm::vec3 radiansPerSecond);
  // Through the centre of mass. Kinematic bodies take no forces.
  void AddForce(glm::vec3 force, ForceMode mode = ForceMode::Force);

  // Makes its body, out of the world until the first wake.
  void PrepareAhead() override;
  void NoteWakeMemory(WakeHints& hints) const override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class BulletBody;
  friend class CharacterJoint;
  friend class Collider;
  friend class Physics;

  std::unique_ptr<BulletBody> body_;  // made at the first enable, kept for the velocity
};

}  // namespace engine

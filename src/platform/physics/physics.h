#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/ref.h"
#include "platform/core/world.h"
#include "platform/math/ray.h"
#include "platform/physics/body_setting.h"
#include "platform/physics/layer_matrix.h"
#include "platform/physics/trigger_pairs.h"

namespace engine {

class BulletBody;
class CharacterJoint;
class Collider;
class Rigidbody;
struct BulletWorld;

struct RaycastHit {
  Collider* collider;  // valid until objects are next destroyed; keep a Ref across frames
  glm::vec3 point;
  glm::vec3 normal;  // unit length, away from the collider's surface
  float distance;    // from the ray's origin, world units
};

// The world's physics (world.system<Physics>()), on Bullet. Once per fixed step, after
// FixedUpdate: static colliders and kinematic bodies are placed where their transforms are,
// the world advances by the fixed step, dynamic bodies write their poses back, and then
// OnTriggerEnter runs for the overlaps that began in that step, in a fixed order. A steady step
// allocates nothing, in Bullet neither, while the bodies that meet are lone colliders (see
// BulletBody); bodies made of several colliders allocate when they start to touch something.
class Physics final : public WorldSystem {
 public:
  explicit Physics(World& world);
  Physics(const Physics&) = delete;
  Physics& operator=(const Physics&) = delete;
  ~Physics() override;

  glm::vec3 gravity{0, -9.81f, 0};  // metres per second²

  // Ignored pairs of layers neither collide nor report triggers; takes effect at the next step.
  void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  bool GetIgnoreLayerCollision(int layerA, int layerB) const { return layers_.Ignored(layerA, layerB); }

  // The nearest collider on a layer of `layerMask` (bit n for layer n) that the ray enters
  // within `maxDistance` world units. Colliders of those layers moved since the last step are
  // moved first, so the ray sees the transforms as they are now; an object's change of layer
  // counts from the next step. A ray that starts inside a collider does not hit it.
  std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask,
                                    bool hitTriggers = true) const;

 private:
  friend class BulletBody;
  friend class CharacterJoint;
  friend class Collider;
  friend class Rigidbody;

  void Step();
  void Register(BulletBody& body);
  void Unregister(BulletBody& body);
  void AddJoint(CharacterJoint& joint);
  void RemoveJoint(CharacterJoint& joint);
  // Disconnects the joints that hold the body, before it leaves the Bullet world.
  void ReleaseJoints(BulletBody& body);
  void RefreshJoint(CharacterJoint& joint);
  static BulletBody* BodyInWorld(Rigidbody* rigidbody);
  void Disconnect(CharacterJoint& joint);
  void CollectTriggerPairs();
  void SendTriggerEnters();
  void Notify(const Ref<Collider>& self, const Ref<Collider>& other);
  std::uint32_t NextSequence() { return ++sequence_; }
  // Whether a body's or the layer matrix's setting was written since the bodies were last
  // checked against theirs.
  bool SettingsWritten() const { return BodySettingWrites::count != checkedWrites_; }

  World& world_;
  HookId hook_;
  std::unique_ptr<BulletWorld> bullet_;
  LayerMatrix layers_;
  glm::vec3 appliedGravity_;
  // Every body with a reason to be in the world, with what the step and the rays look up
  // without going to the body: its layer's bit and whether it is dynamic, as of its last sync.
  struct BodyEntry {
    BulletBody* body;
    std::uint32_t layerBit;
    bool dynamic;
  };
  std::vector<BodyEntry> bodies_;
  std::vector<CharacterJoint*> joints_;
  TriggerPairs triggers_;
  std::vector<TriggerPairs::Entered> entered_;
  std::vector<Ref<Component>> listeners_;
  std::uint32_t sequence_ = 0;
  std::uint64_t checkedWrites_ = ~std::uint64_t{0};
};

}  // namespace engine

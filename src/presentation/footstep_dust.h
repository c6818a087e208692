#pragma once

#include <cstddef>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/render/particle_system.h"

namespace tt {

// Small puffs of dust at the feet of marching soldiers, from one shared emitter: a few soldiers
// a frame, taken in turn through the army, at a rate that grows with the army up to a cap. Reads
// the army and never touches it; allocates nothing per frame.
class FootstepDust : public engine::Component {
 public:
  static constexpr float kPuffsPerSoldierSecond = 5;
  static constexpr float kMostPuffsPerSecond = 36;
  static constexpr int kMostPuffsPerFrame = 3;
  static constexpr int kParticlesPerPuff = 2;
  // Soldiers looked at a frame for one that marches.
  static constexpr int kMostLooksPerFrame = 24;

  engine::Ref<engine::ParticleSystem> Dust;

  void Update() override;

 private:
  void Puff(glm::vec3 feet);

  float _carry = 0;  // puffs due but not made yet
  std::size_t _cursor = 0;  // the army entry to look at first next time
};

}  // namespace tt

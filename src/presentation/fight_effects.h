#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "flow/singleton_behaviour.h"
#include "platform/core/ref.h"
#include "platform/render/particle_system.h"
#include "presentation/knocked_figure.h"

namespace tt {

// What a fight and a merge show, from shared emitters and a fixed set of thrown figures, so that
// a battle of a thousand soldiers costs no more than its caps: bursts beyond kClashesPerFrame in
// one frame are dropped, particles beyond each system's maxParticles too, and a throw beyond the
// figures takes the one thrown longest ago. Decoration only: the particles draw from their own
// random streams and the figures touch nothing.
class FightEffects : public SingletonBehaviour<FightEffects> {
 public:
  static constexpr int kClashesPerFrame = 6;
  static constexpr int kSparksPerClash = 18;
  static constexpr int kMergeSparks = 26;

  // Sparks in the soldiers' and the enemies' colours, and a white flash between them.
  engine::Ref<engine::ParticleSystem> SoldierSparks;
  engine::Ref<engine::ParticleSystem> EnemySparks;
  engine::Ref<engine::ParticleSystem> Flash;
  engine::Ref<engine::ParticleSystem> MergeSparks;
  std::vector<engine::Ref<KnockedFigure>> Figures;
  glm::vec4 SoldierColor{0.2f, 0.43f, 0.94f, 1};
  glm::vec4 EnemyColor{0.88f, 0.18f, 0.16f, 1};
  float FigureHeight = 0.5f;  // world units, of a model at scale 1

  // A soldier and an enemy met, standing at these points (their feet) with models of these
  // scales; whoever died is thrown away from the other.
  void Clash(glm::vec3 soldier, float soldierScale, bool soldierDied, glm::vec3 enemy, float enemyScale,
             bool enemyDied);
  // Soldiers became one at this point: a flash and golden sparkles.
  void Merge(glm::vec3 at);

  int flyingFigures() const;

 private:
  void Burst(engine::ParticleSystem* system, glm::vec3 at, int count);
  void Throw(glm::vec3 feet, glm::vec3 away, float height, glm::vec4 color);

  std::int64_t _frame = -1;
  int _clashesThisFrame = 0;
  std::size_t _nextFigure = 0;
};

}  // namespace tt

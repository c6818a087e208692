#include "presentation/fight_effects.h"

#include <glm/geometric.hpp>

#include "platform/core/transform.h"
#include "platform/core/world.h"

namespace tt {
namespace {

constexpr float kThrowSpeed = 5.5f;  // world units per second, along the ground
constexpr float kThrowLift = 4.0f;   // upwards

// From `from` towards `to` along the ground; `fallback` where they stand on one spot.
glm::vec3 FlatDirection(glm::vec3 from, glm::vec3 to, glm::vec3 fallback) {
  glm::vec3 d = to - from;
  d.y = 0;
  const float length = glm::length(d);
  return length > 1e-3f ? d / length : fallback;
}

}  // namespace

void FightEffects::Clash(glm::vec3 soldier, float soldierScale, bool soldierDied, glm::vec3 enemy, float enemyScale,
                         bool enemyDied) {
  const std::int64_t frame = world().time().frameCount();
  if (frame != _frame) {
    _frame = frame;
    _clashesThisFrame = 0;
  }
  if (_clashesThisFrame >= kClashesPerFrame) return;
  ++_clashesThisFrame;

  const float soldierHeight = FigureHeight * soldierScale;
  const float enemyHeight = FigureHeight * enemyScale;
  const float height = 0.5f * (soldierHeight + enemyHeight);
  const glm::vec3 middle = 0.5f * (soldier + enemy) + glm::vec3(0, 0.5f * height, 0);
  Burst(SoldierSparks.Get(), middle, kSparksPerClash);
  Burst(EnemySparks.Get(), middle, kSparksPerClash);
  Burst(Flash.Get(), middle, 1);
  // The army comes from the camera's side (-Z) and the enemies stand beyond it (+Z).
  if (soldierDied) Throw(soldier, FlatDirection(enemy, soldier, {0, 0, -1}), soldierHeight, SoldierColor);
  if (enemyDied) Throw(enemy, FlatDirection(soldier, enemy, {0, 0, 1}), enemyHeight, EnemyColor);
}

void FightEffects::Merge(glm::vec3 at) {
  const glm::vec3 middle = at + glm::vec3(0, 0.3f, 0);
  Burst(MergeSparks.Get(), middle, kMergeSparks);
  Burst(Flash.Get(), middle, 1);
}

int FightEffects::flyingFigures() const {
  int flying = 0;
  for (const engine::Ref<KnockedFigure>& figure : Figures) flying += figure && figure->IsFlying();
  return flying;
}

void FightEffects::Burst(engine::ParticleSystem* system, glm::vec3 at, int count) {
  if (!system) return;
  // Particles keep the world point they were born at, so one emitter serves every spot.
  system->transform().SetPosition(at);
  system->Emit(count);
}

void FightEffects::Throw(glm::vec3 feet, glm::vec3 away, float height, glm::vec4 color) {
  if (Figures.empty()) return;
  KnockedFigure* figure = Figures[_nextFigure].Get();
  _nextFigure = (_nextFigure + 1) % Figures.size();
  if (!figure) return;
  const float size = height / (2 * KnockedFigure::kHalfHeight);
  figure->Throw(feet + glm::vec3(0, 0.5f * height, 0), away * kThrowSpeed + glm::vec3(0, kThrowLift, 0), color, size);
}

}  // namespace tt

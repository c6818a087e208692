/*
 * Builds the objects that mark a stage as held by the enemy or won by the player, all under one
 * base object placed at the enemy group's point. Positions below are therefore relative to that
 * point, not to the ground piece. The banners and particle systems are handed back in an
 * EnviroElements, sorted by role, so its holder can switch them without searching the scene.
 */
#include "content/stage_celebration.h"

#include "content/looks/effect_looks.h"
#include "content/looks/stage_looks.h"
#include "level/stage_layout.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/math/rotation.h"

namespace tt {
namespace {

// Either side of the enemy group's pad, clear of where it fights; the cloths fly outwards.
constexpr float kBannerX = 2.25f;
constexpr float kBannerZ = 0.5f;
constexpr float kBannerTop = 2.1f;

// A side of -1 or 1 mirrors the place and is passed to the look as well. Enemy and player banners
// of one side share the same spot, so only one of the two should be active at a time.
engine::GameObject& Banner(engine::GameObject& base, const char* name, bool player, float side) {
  engine::GameObject& banner = base.world().CreateGameObject(name, &base.transform());
  banner.transform().SetLocalPosition({side * kBannerX, 0, kBannerZ});
  BuildStageBannerLook(banner, player, side);
  banner.SetActive(!player);
  return banner;
}

engine::ParticleSystem& Burst(engine::GameObject& base, const char* name, glm::vec3 at, void (*setUp)(engine::ParticleSystem&)) {
  engine::GameObject& object = base.world().CreateGameObject(name, &base.transform());
  object.transform().SetLocalPosition(at);
  engine::ParticleSystem& particles = object.AddComponent<engine::ParticleSystem>();
  setUp(particles);
  object.SetActive(false);
  return particles;
}

}  // namespace

EnviroElements BuildStageCelebration(engine::GameObject& ground) {
  engine::GameObject& base = ground.world().CreateGameObject("EnemyBase", &ground.transform());
  base.transform().SetLocalPosition(kStageEnemyGroupPoint);
  EnviroElements elements;
  for (const float side : {-1.0f, 1.0f}) {
    elements.EnemyBanners.emplace_back(Banner(base, "EnemyBanner", false, side));
    elements.PlayerBanners.emplace_back(Banner(base, "PlayerBanner", true, side));
    // The sparks sit at the banner's x and z but at height kBannerTop: side -1 gives (-2.25, 2.1,
    // 0.5).
    elements.Particles.emplace_back(Burst(base, "Sparks", {side * kBannerX, kBannerTop, kBannerZ}, SetUpSparks));
  }
  engine::ParticleSystem& confetti = Burst(base, "Confetti", {0, 0.6f, 0.4f}, SetUpConfetti);
  // Thrown upwards: the system emits along its forward.
  confetti.transform().SetLocalRotation(engine::Euler(-90, 0, 0));
  elements.Particles.emplace_back(confetti);
  return elements;
}

}  // namespace tt

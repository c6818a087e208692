/*
 * Checks that an object removes itself after a set amount of game time, and that with the particle
 * option it first stops the emission of its child and waits for the particles to fade. The table
 * test looks shortly before and shortly after each expected moment. A separate test freezes the
 * clock to show that real time doesn't count.
 */
#include "presentation/destroy_go.h"

#include <gtest/gtest.h>

#include <ostream>

#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/world.h"
#include "platform/render/particle_system.h"
#include "platform/tween/case_name.h"

namespace tt {
namespace {

constexpr float kFrame = 1.0f / 60;

// A stop time of 0 also selects the branch of the test that expects emission to stay on until the
// object goes.
struct DestroyCase {
  const char* name;
  bool particle;
  float time;
  float stopsEmittingAt;  // seconds after activation; 0: never
  float goneAt;
};

void PrintTo(const DestroyCase& row, std::ostream* out) { *out << row.name; }

class DestroyGOTest : public ::testing::TestWithParam<DestroyCase> {
 protected:
  void StepFor(float seconds) {
    // Runs whole frames, so the time is rounded up to the next one, and the tests leave a margin
    // for it.
    for (float at = 0; at < seconds; at += kFrame) world.Step(kFrame);
  }

  engine::World world;
};

TEST_P(DestroyGOTest, RemovesItsObjectOnTimeAndLetsTheParticlesFadeFirst) {
  const DestroyCase& row = GetParam();
  engine::GameObject& object = world.CreateGameObject("Effect");
  engine::ParticleSystem& particle =
      world.CreateGameObject("Sparks", &object.transform()).AddComponent<engine::ParticleSystem>();
  // The object stays inactive until its fields are set, so that its time starts at the activation
  // below with the row's values.
  object.SetActive(false);
  DestroyGO& destroy = object.AddComponent<DestroyGO>();
  destroy.Particle = row.particle;
  destroy.time = row.time;
  // The reference turns false once the object is gone, whereas `object` itself must not be touched
  // after that.
  const engine::Ref<engine::GameObject> ref(object);
  object.SetActive(true);

  // Every moment is checked this long before and after. WithParticle looks at 0.9 and 1.1 s for
  // the emission, then at 1.9 and 2.1 s for the object.
  const float early = 0.1f;
  if (row.stopsEmittingAt > 0) {
    StepFor(row.stopsEmittingAt - early);
    EXPECT_TRUE(particle.emissionEnabled);
    StepFor(2 * early);
    EXPECT_FALSE(particle.emissionEnabled);
    ASSERT_TRUE(ref) << "the particles still fade";
    StepFor(row.goneAt - row.stopsEmittingAt - 2 * early);
  } else {
    StepFor(row.goneAt - early);
  }
  ASSERT_TRUE(ref);
  if (row.stopsEmittingAt == 0) {
    EXPECT_TRUE(ref->transform().GetChild(0).gameObject().GetComponent<engine::ParticleSystem>()->emissionEnabled);
  }
  StepFor(2 * early);
  EXPECT_FALSE(ref);
}

// The fade lasts as long as `time` itself: 1 s is followed by another 1 s, and 0.5 s by another
// 0.5 s.
INSTANTIATE_TEST_SUITE_P(Timings, DestroyGOTest,
                         ::testing::Values(DestroyCase{"WithoutParticle", false, 1, 0, 1},
                                           DestroyCase{"WithParticle", true, 1, 1, 2},
                                           DestroyCase{"ShortWithParticle", true, 0.5f, 0.5f, 1}),
                         engine::testing::CaseName());

TEST(DestroyGO, CountsGameTimeSoAStoppedClockKeepsTheObject) {
  engine::World world;
  engine::GameObject& object = world.CreateGameObject("Coin");
  object.AddComponent<DestroyGO>();
  const engine::Ref<engine::GameObject> ref(object);
  world.time().SetTimeScale(0);
  for (int frame = 0; frame < 120; ++frame) world.Step(kFrame);
  EXPECT_TRUE(ref);
  world.time().SetTimeScale(1);
  // The 120 frozen frames would have been 2 s. These 70, about 1.17 s of running time, are enough
  // for the default time to pass.
  for (int frame = 0; frame < 70; ++frame) world.Step(kFrame);
  EXPECT_FALSE(ref);
}

}  // namespace
}  // namespace tt

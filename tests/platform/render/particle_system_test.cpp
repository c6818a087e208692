/*
 * Checks how many particles a system emits, how they move, age and fade, and how Play, Stop and
 * Emit act on it. Most tests configure a quiet system on an inactive object, activate it so that
 * it starts, step frames at 60 per second and count the live particles. Settings must be made
 * before activation, because that is when playOnAwake takes effect. Shape and blending are checked
 * without stepping, on freshly emitted or hand-made particles.
 */
#include <gtest/gtest.h>

#include <functional>
#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "platform/allocation_counter.h"
#include "platform/core/probe.h"
#include "platform/math/rotation.h"
#include "platform/render/particle_system.h"

namespace engine {
namespace {

using testing::StepFrames;

// On an inactive object, so a test sets it up before playOnAwake starts it; nothing is emitted
// and nothing dies unless the test says so.
ParticleSystem& AddQuietSystem(GameObject& object) {
  // Has to come before the component is added, or the system would start with its default
  // settings. The lifetime of 100 seconds outlasts the longest run here, so counts equal what was
  // emitted unless a test shortens it.
  object.SetActive(false);
  ParticleSystem& system = object.AddComponent<ParticleSystem>();
  system.lifetime = 100;
  system.rateOverTime = 0;
  return system;
}

class ParticleSystemTest : public ::testing::Test {
 protected:
  ParticleSystem& MakeSystem() { return AddQuietSystem(object_); }

  World world_;
  GameObject& object_ = world_.CreateGameObject("effect");
};

TEST_F(ParticleSystemTest, EmitsByRateAndBurstsOverItsCycles) {
  struct Case {
    std::string what;
    std::function<void(ParticleSystem&)> setUp;
    int frames;
    int expectedCount;
    bool stillPlaying;
  };
  // Counts follow from rate times seconds plus bursts. For instance, 7 per second over 180 frames
  // is 21, which is reached only if the fraction left over in each frame is carried into the next.
  const Case cases[] = {
      {"rate over one second", [](ParticleSystem& s) { s.rateOverTime = 30; }, 61, 30, true},
      {"fractions carry across frames", [](ParticleSystem& s) { s.rateOverTime = 7; }, 180, 21, true},
      {"bursts at their times", [](ParticleSystem& s) { s.bursts = {{0, 5}, {0.5f, 7}}; }, 15, 5, true},
      {"both bursts", [](ParticleSystem& s) { s.bursts = {{0, 5}, {0.5f, 7}}; }, 45, 12, true},
      {"a loop fires its bursts every cycle",
       [](ParticleSystem& s) {
         // 150 frames are 2.5 seconds, so the burst falls at 0.1, 1.1 and 2.1 seconds: three times
         // 3 particles.
         s.duration = 1;
         s.bursts = {{0.1f, 3}};
       },
       150, 9, true},
      {"without loop one cycle, then it stops",
       [](ParticleSystem& s) {
         // One cycle gives 30 from the rate and 3 from the burst. Playing ends with the cycle
         // although all 33 particles are still alive.
         s.duration = 1;
         s.loop = false;
         s.rateOverTime = 30;
         s.bursts = {{0.1f, 3}};
       },
       150, 33, false},
      {"rate and bursts together",
       [](ParticleSystem& s) {
         s.rateOverTime = 60;
         s.bursts = {{0.25f, 10}};
       },
       30, 40, true},
      {"never more than maxParticles",
       [](ParticleSystem& s) {
         // The burst of 10 is cut to 4, and with nothing dying no place frees up for the rate to
         // fill.
         s.maxParticles = 4;
         s.bursts = {{0, 10}};
         s.rateOverTime = 60;
       },
       60, 4, true},
      {"emission off emits nothing but keeps playing",
       [](ParticleSystem& s) {
         s.emissionEnabled = false;
         s.rateOverTime = 60;
         s.bursts = {{0, 10}};
       },
       60, 0, true},
      {"no playOnAwake waits for Play", [](ParticleSystem& s) {
         s.playOnAwake = false;
         s.rateOverTime = 60;
       },
       60, 0, false},
  };
  for (const Case& c : cases) {
    // A world for each row keeps particles and elapsed time from carrying over into the next.
    World world;
    GameObject& object = world.CreateGameObject("effect");
    ParticleSystem& system = AddQuietSystem(object);
    c.setUp(system);
    object.SetActive(true);

    StepFrames(world, c.frames);
    EXPECT_EQ(system.particleCount(), c.expectedCount) << c.what;
    EXPECT_EQ(system.isPlaying(), c.stillPlaying) << c.what;
  }
}

TEST_F(ParticleSystemTest, ParticlesLiveOutTheirLifetimeWhateverEmissionDoes) {
  ParticleSystem& system = MakeSystem();
  system.lifetime = 0.5f;
  system.bursts = {{0, 10}};
  object_.SetActive(true);

  StepFrames(world_, 27);  // 0.45 s
  EXPECT_EQ(system.particleCount(), 10);
  // Switching emission off must not stop ageing. The checks at 27 and 33 frames lie on either side
  // of the lifetime's 30, so rounding at the exact moment does not matter.
  system.emissionEnabled = false;
  StepFrames(world_, 6);  // 0.55 s
  EXPECT_EQ(system.particleCount(), 0);
}

TEST_F(ParticleSystemTest, StopEndsEmissionAndClearsOnlyWhenAsked) {
  ParticleSystem& system = MakeSystem();
  system.rateOverTime = 60;
  system.bursts = {{0, 5}};
  object_.SetActive(true);
  StepFrames(world_, 10);
  // Ten frames at 60 per second give 10, on top of the burst of 5 at time 0.
  ASSERT_EQ(system.particleCount(), 15);

  system.Stop();
  StepFrames(world_, 30);
  EXPECT_FALSE(system.isPlaying());
  EXPECT_EQ(system.particleCount(), 15) << "the live ones stay";

  system.Play();
  StepFrames(world_, 1);
  EXPECT_EQ(system.particleCount(), 15 + 5 + 1) << "a new cycle fires its bursts again";
  // Only the rate's one particle is added, 21 + 1 = 22; a restart would have fired the burst of 5
  // again.
  system.Play();
  StepFrames(world_, 1);
  EXPECT_EQ(system.particleCount(), 22) << "Play while playing does not restart";

  system.Stop(true);
  EXPECT_EQ(system.particleCount(), 0);
  system.Emit(3);
  EXPECT_EQ(system.particleCount(), 3) << "Emit works while stopped";

  object_.SetActive(false);
  EXPECT_EQ(system.particleCount(), 0) << "disabling clears";
}

// A finished system with no particle left is passed by each frame; Emit and Play wake it.
TEST_F(ParticleSystemTest, AFinishedEmptySystemComesBackToLifeOnEmitAndPlay) {
  ParticleSystem& system = MakeSystem();
  system.loop = false;
  system.duration = 0.1f;
  system.lifetime = 0.2f;
  system.bursts = {{0, 4}};
  object_.SetActive(true);
  // Half a second covers the 0.1 second cycle plus the 0.2 second lifetime of its last particles.
  StepFrames(world_, 30);
  ASSERT_FALSE(system.isPlaying());
  ASSERT_EQ(system.particleCount(), 0);

  system.Emit(3);
  // Copied by value, since the next step changes the particle in place.
  const glm::vec3 leaving = system.particles()[0].position;
  StepFrames(world_, 1);
  EXPECT_NE(system.particles()[0].position, leaving) << "emitted particles move";
  // With the frame before, 13 frames or about 0.217 seconds, just over the 0.2 second lifetime.
  StepFrames(world_, 12);
  EXPECT_EQ(system.particleCount(), 0) << "and die";

  system.Play();
  StepFrames(world_, 1);
  EXPECT_EQ(system.particleCount(), 4) << "a new cycle fires its bursts";
}

TEST_F(ParticleSystemTest, ParticlesLeaveWithinTheirShapeAndFall) {
  struct Case {
    std::string what;
    ParticleShape shape;
    float coneAngle;
    float smallestCosine;  // to the system's forward
    float largestCosine;
  };
  // The cone angle is measured from the axis to the rim, so the smallest cosine allowed is that of
  // the angle itself, about 0.985 for 10 degrees and 0.174 for 80. A sphere reaches down to -1.
  const Case cases[] = {
      {"narrow cone", ParticleShape::Cone, 10, std::cos(glm::radians(10.0f)) - 1e-5f, 1},
      {"wide cone", ParticleShape::Cone, 80, std::cos(glm::radians(80.0f)) - 1e-5f, 1},
      {"sphere", ParticleShape::Sphere, 10, -1, 1},
  };
  // Facing +X, so a cone around local +Z heads along world +X.
  const glm::vec3 forward(1, 0, 0);
  for (const Case& c : cases) {
    ParticleSystem& system = MakeSystem();
    object_.transform().SetPositionAndRotation({2, 3, 4}, LookRotation(forward));
    system.shape = c.shape;
    system.coneAngle = c.coneAngle;
    system.startSpeed = {2, 4};
    // Emitted while the object is inactive and no frame is stepped, so positions still equal the
    // system's own and velocities are as they left.
    system.Emit(500);

    float lowest = 1;
    int behind = 0;
    for (const Particle& particle : system.particles()) {
      EXPECT_EQ(particle.position, glm::vec3(2, 3, 4)) << c.what;
      const float speed = glm::length(particle.velocity);
      EXPECT_GE(speed, 2 - 1e-4f) << c.what;
      EXPECT_LE(speed, 4 + 1e-4f) << c.what;
      const float cosine = glm::dot(particle.velocity / speed, forward);
      EXPECT_GE(cosine, c.smallestCosine) << c.what;
      lowest = std::min(lowest, cosine);
      if (cosine < 0) ++behind;
    }
    // The cone is filled out to its rim; the sphere goes every way.
    EXPECT_LT(lowest, c.smallestCosine + 0.05f) << c.what;
    if (c.shape == ParticleShape::Sphere) {
      // Even spreading would send about 250 of the 500 backwards, so 150 leaves wide room for
      // chance.
      EXPECT_GT(behind, 150) << c.what;
    }
    // Makes way for the next row, which adds a new system to the same object.
    world_.DestroyImmediate(system);
  }

  // The object still stands at y = 3 from the loop above. With no starting speed, gravity 10 drops
  // the particle 10 / 2 = 5 units in one second.
  ParticleSystem& falling = MakeSystem();
  falling.startSpeed = {0, 0};
  falling.gravity = 10;
  object_.SetActive(true);
  falling.Emit(1);
  StepFrames(world_, 60);
  // Stepped by frames: within a frame's worth of the exact 5 units of a second's fall.
  EXPECT_NEAR(falling.particles()[0].position.y, 3 - 5, 0.1f);
}

TEST_F(ParticleSystemTest, SizeAndColourBlendOverEachParticlesLife) {
  ParticleSystem& system = MakeSystem();
  system.startSize = 2;
  system.sizeOverLife = {1, 0.25f};
  system.startColor = {1, 0, 0, 1};
  system.endColor = {0, 0, 1, 0};
  // Age 3 of lifetime 4 gives 0.75. Size is 2 * (1 - 0.75 * 0.75) = 0.875, and the colour is a
  // quarter red and three quarters blue, with alpha 0.25.
  const Particle particle{{}, {}, 3, 4};  // three quarters through its life

  EXPECT_FLOAT_EQ(system.SizeAt(particle), 2 * 0.4375f);
  EXPECT_LE(glm::distance(system.ColorAt(particle), glm::vec4(0.25f, 0, 0.75f, 0.25f)), 1e-6f);
}

TEST_F(ParticleSystemTest, SteadyEmissionAllocatesNothing) {
  ParticleSystem& system = MakeSystem();
  system.rateOverTime = 120;
  system.bursts = {{0.5f, 20}};
  system.duration = 1;
  system.lifetime = 0.75f;
  object_.SetActive(true);
  // Warms up for a full cycle, longer than the 0.75 second lifetime, so storage has met both the
  // burst and the steady number of live particles. The four cycles counted afterwards need no more
  // room.
  StepFrames(world_, 60);

  const long before = testing::AllocationCount();
  StepFrames(world_, 240);
  EXPECT_EQ(testing::AllocationCount() - before, 0);
  // Guards against a system that allocates nothing because it emits nothing.
  EXPECT_GT(system.particleCount(), 0);
}

}  // namespace
}  // namespace engine

/*
 * Builds stage pieces, scenery and effects in an otherwise bare world and measures the result
 * instead of comparing it with stored models. The geometry tests gather a root's mesh renderers
 * and derive heights, positions and joins from their transforms. The particle tests set up their
 * systems and then step the world frame by frame, since particle counts are read after simulated
 * time has passed. Each test has its own world, and each piece gets a fresh root in it.
 */
#include "content/looks/stage_looks.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include <glm/geometric.hpp>

#include "content/looks/effect_looks.h"
#include "content/looks/environment_looks.h"
#include "platform/core/world.h"
#include "platform/curves/bezier_path.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"

namespace tt {
namespace {

// The renderer lays blob shadows this high; flat marks must stay under them.
constexpr float kShadowHeight = 0.01f;

std::vector<engine::MeshRenderer*> Parts(engine::GameObject& root) {
  std::vector<engine::MeshRenderer*> found;
  root.GetComponentsInChildren(found, true);
  return found;
}

// Centre height plus the scaled half extent: a part at 0.004 with a y scale of 0.01 and a half
// extent of 0.5 tops out at 0.009, just under the shadows. Rotation is ignored, so the result
// holds for parts that are upright or turned about y.
float Top(const engine::MeshRenderer& part) {
  return part.transform().position().y + part.transform().lossyScale().y * engine::MeshHalfExtents(part.mesh).y;
}
float Bottom(const engine::MeshRenderer& part) {
  return part.transform().position().y - part.transform().lossyScale().y * engine::MeshHalfExtents(part.mesh).y;
}

class StageLooksTest : public ::testing::Test {
 protected:
  engine::GameObject& Root() { return world.CreateGameObject("root"); }
  engine::World world;
};

TEST_F(StageLooksTest, WhatSoldiersStandOnLiesUnderTheirShadows) {
  struct Case {
    const char* name;
    void (*build)(engine::GameObject&);
    float standingRadius;  // where soldiers gather on it
  };
  const Case cases[] = {{"start", BuildStartingPointLook, 0.9f},
                        {"tower", BuildTowerLook, 0.9f},
                        {"enemies", BuildEnemyPlatformLook, 1.4f},
                        {"selected", BuildSelectedIndicator, 1.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::GameObject& root = Root();
    c.build(root);
    const std::vector<engine::MeshRenderer*> parts = Parts(root);
    EXPECT_FALSE(parts.empty());
    for (const engine::MeshRenderer* part : parts) {
      // The root stands at the origin, so the length of x and z is the part's distance from the
      // middle. Only its centre counts: one at (0.6, 0.6) is 0.85 away and falls within a radius
      // of 0.9.
      const glm::vec3 at = part->transform().position();
      // Posts and banners stand outside the gathering spot, a gate's beam above the soldiers'
      // heads; everything else within it is flat.
      if (glm::length(glm::vec2(at.x, at.z)) < c.standingRadius && Bottom(*part) < 1) {
        EXPECT_LT(Top(*part), kShadowHeight) << part->gameObject().name();
      }
    }
  }
}

TEST_F(StageLooksTest, ARouteIsDashesAlongItsCurveKeepingClearOfThePadsAtItsEnds) {
  engine::GameObject& root = Root();
  const engine::CurvePath curve(engine::BezierPath({{0, 0, 0}, {0, 0, 3}, {-3, 0, 4}, {-3, 0, 7}}));
  BuildCurveOnGround(root, curve);
  const std::vector<engine::MeshRenderer*> dashes = Parts(root);
  // Also keeps the loop below from passing on an empty list.
  EXPECT_GT(dashes.size(), 10u);
  for (const engine::MeshRenderer* dash : dashes) {
    const glm::vec3 at = dash->transform().position();
    // The dash is projected onto the curve and compared with the point found there, in x and z
    // only, because its height is checked separately.
    const float along = curve.ClosestDistanceTo(at);
    EXPECT_LT(glm::distance(glm::vec2(at.x, at.z), glm::vec2(curve.PointAtDistance(along).x, curve.PointAtDistance(along).z)),
              0.05f);
    EXPECT_GT(along, 1.0f);
    EXPECT_LT(along, curve.Length() - 1.0f);
    EXPECT_LT(Top(*dash), kShadowHeight);
  }
}

TEST_F(StageLooksTest, GroundPiecesALengthApartJoinIntoOneRoad) {
  engine::GameObject& first = Root();
  engine::GameObject& second = Root();
  // The offset equals the piece length, so the far end of the first road must meet the near end of
  // the second.
  second.transform().SetPosition({0, 0, 25});
  BuildGroundPiece(first, 25);
  BuildGroundPiece(second, 25);
  const engine::MeshRenderer& strip = *Parts(first).front();
  const engine::MeshRenderer& next = *Parts(second).front();
  // Returns the near end in x and the far end in y, both along world z; halving the scale assumes
  // a mesh one unit long.
  const auto ends = [](const engine::MeshRenderer& part) {
    const float half = part.transform().lossyScale().z / 2;
    return glm::vec2(part.transform().position().z - half, part.transform().position().z + half);
  };
  EXPECT_NEAR(ends(strip).y, ends(next).x, 1e-4f);
  EXPECT_LT(ends(strip).x, -4) << "ground behind the start, where the camera looks";
  EXPECT_NEAR(Top(strip), 0, 1e-5f);
}

TEST_F(StageLooksTest, ScenerySpreadsBesideTheRoadAndTheVariantsDiffer) {
  std::vector<glm::vec4> grounds;
  for (int variant = 0; variant < kEnvironmentVariants; ++variant) {
    engine::GameObject& root = Root();
    BuildEnvironment(root, variant);
    const std::vector<engine::MeshRenderer*> parts = Parts(root);
    grounds.push_back(parts.front()->color);
    EXPECT_GT(parts.size(), 40u);
    // The first part is the ground, whose colour was kept above; it lies under the road, so the
    // distance check starts at the second.
    for (size_t i = 1; i < parts.size(); ++i) {
      EXPECT_GT(std::abs(parts[i]->transform().position().x), 5.5f) << "off the road";
    }
  }
  EXPECT_NE(grounds[0], grounds[1]);
  // Valid variants run from 0 to kEnvironmentVariants - 1, so these two calls try the nearest
  // value outside each end.
  EXPECT_THROW(BuildEnvironment(Root(), kEnvironmentVariants), std::invalid_argument);
  EXPECT_THROW(BuildEnvironment(Root(), -1), std::invalid_argument);
}

TEST_F(StageLooksTest, ABloodMarkWaitsHiddenFlatOnTheGroundAtAUniformScale) {
  engine::GameObject& blood = BuildBloodMark(Root());
  EXPECT_FALSE(blood.activeSelf());
  EXPECT_EQ(blood.transform().localScale(), glm::vec3(1));
  for (const engine::MeshRenderer* part : Parts(blood)) EXPECT_LT(Top(*part), kShadowHeight);
}

TEST_F(StageLooksTest, TheDeathBurstFiresOnceWhenPlayedAndIsGoneWithinASecond) {
  engine::ParticleSystem& burst = Root().AddComponent<engine::ParticleSystem>();
  SetUpDieParticle(burst);
  // A frame passes before Play to show that setting up the burst does not start it.
  world.Step(1.0f / 60);
  EXPECT_EQ(burst.particleCount(), 0) << "waits for Play";
  burst.Play();
  world.Step(1.0f / 60);
  EXPECT_GT(burst.particleCount(), 8);
  // Sixty more frames of 1/60 make one second, after which both the particles and the playing
  // state must be gone.
  for (int frame = 0; frame < 60; ++frame) world.Step(1.0f / 60);
  EXPECT_EQ(burst.particleCount(), 0);
  EXPECT_FALSE(burst.isPlaying());
}

TEST_F(StageLooksTest, TowerSparklesKeepComingOnTheirOwn) {
  engine::GameObject& tower = Root();
  engine::ParticleSystem& rising = world.CreateGameObject("a", &tower.transform()).AddComponent<engine::ParticleSystem>();
  engine::ParticleSystem& glints = world.CreateGameObject("b", &tower.transform()).AddComponent<engine::ParticleSystem>();
  SetUpTowerParticles(rising, glints);
  // Ten simulated seconds without a call to Play: particles still present at the end show that the
  // systems start and keep emitting by themselves.
  for (int frame = 0; frame < 600; ++frame) world.Step(1.0f / 60);
  EXPECT_GT(rising.particleCount(), 0);
  EXPECT_GT(glints.particleCount(), 0);
  EXPECT_LE(rising.particleCount(), rising.maxParticles);
}

}  // namespace
}  // namespace tt

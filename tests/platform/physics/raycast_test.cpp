/*
 * Fires rays at a small static scene and checks which collider is met first, where and at what
 * distance. SetUp places a ground, a tower and a trigger; the tests then move, disable, resize or
 * add colliders and cast again, often with no step in between. A ray must therefore work from the
 * present settings and transforms, not from those of the last step.
 */
#include <limits>

#include "platform/glm_assertions.h"
#include "platform/physics/physics_fixture.h"

namespace engine::testing {
namespace {

constexpr std::uint32_t kAll = ~std::uint32_t{0};

// Ground on its own layer with its top at y = 0; a tower and, in front of it, a trigger.
class Raycasts : public PhysicsTest {
 protected:
  // No step is run here, so a test that casts at once meets colliders that have not been through
  // one. Along z the near faces are the trigger's at 2 - 0.5 = 1.5 and the tower's at 5 - 0.5 =
  // 4.5.
  void SetUp() override {
    GameObject& groundObject = Object("ground", {0, -0.5f, 0}, kGround);
    ground = &AddBox(groundObject, {20, 1, 20});
    tower = &AddBox(Object("tower", {0, 1, 5}), {1, 2, 1});
    trigger = &AddBox(Object("bush", {0, 1, 2}), {1, 1, 1}, true);
  }

  BoxCollider* ground = nullptr;
  BoxCollider* tower = nullptr;
  BoxCollider* trigger = nullptr;
};

TEST_F(Raycasts, FindTheNearestColliderOnTheMaskedLayers) {
  struct Case {
    const char* name;
    Ray ray;
    float maxDistance;
    std::uint32_t mask;
    bool hitTriggers;
    Collider* expected;  // null: no hit
    glm::vec3 point;
    glm::vec3 normal;
  };
  const Ray alongZ{{0, 1, -5}, kForward};
  const Ray down{{3, 5, 0}, -kUp};
  // From z = -5 the trigger is 6.5 away, so a ray of length 6 ends before it. The ray down at x =
  // 3 passes beside the tower and the trigger, which reach only to x = 0.5, and the last ray
  // starts at y = -2, below the ground's underside at -1.
  const Case cases[] = {
      {"trigger in front", alongZ, 100, kAll, true, trigger, {0, 1, 1.5f}, -kForward},
      {"triggers skipped", alongZ, 100, kAll, false, tower, {0, 1, 4.5f}, -kForward},
      {"tower's layer not in the mask", alongZ, 100, 1u << kGround, true, nullptr, {}, {}},
      {"too short", alongZ, 6, kAll, true, nullptr, {}, {}},
      {"endless", alongZ, std::numeric_limits<float>::infinity(), kAll, false, tower, {0, 1, 4.5f}, -kForward},
      {"ground from above", down, 100, 1u << kGround, true, ground, {3, 0, 0}, kUp},
      {"nothing below the ground", Ray{{3, -2, 0}, -kUp}, 100, kAll, true, nullptr, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<RaycastHit> hit = physics.Raycast(c.ray, c.maxDistance, c.mask, c.hitTriggers);
    if (!c.expected) {
      EXPECT_FALSE(hit.has_value());
      continue;
    }
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider, c.expected);
    EXPECT_TRUE(Near(hit->point, c.point, 1e-3f));
    EXPECT_TRUE(Near(hit->normal, c.normal, 1e-3f));
    EXPECT_NEAR(hit->distance, glm::distance(c.ray.origin, c.point), 1e-3f);
  }
}

TEST_F(Raycasts, SeeCollidersWhereTheirTransformsAreNowAndSkipDisabledOnes) {
  const Ray alongZ{{0, 1, -5}, kForward};
  // A ray includes triggers by default, so this one would be hit first, at z = 1.5, if it stayed
  // enabled.
  trigger->SetEnabled(false);
  tower->transform().SetPosition({0, 1, 8});  // no step in between

  const std::optional<RaycastHit> hit = physics.Raycast(alongZ, 100, kAll);
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->collider, tower);
  EXPECT_NEAR(hit->point.z, 7.5f, 1e-3f);
}

// Settings written between steps are read at the next ray, also when written back to what the
// shape was built from, or to a value that gives the same shape.
TEST_F(Raycasts, SeeCollidersResizedBetweenSteps) {
  GameObject& post = Object("post", {0, 1, 0});
  auto& sphere = post.AddComponent<SphereCollider>();
  auto& capsule = Object("pillar", {0, 1, 4}).AddComponent<CapsuleCollider>();
  tower->SetEnabled(false);
  const Ray alongZ{{0, 1, -5}, kForward};
  const Ray down{{0, 5, 4}, -kUp};
  const Ray across{{-5, 1, 4}, kRight};
  struct Case {
    const char* name;
    void (*change)(SphereCollider&, CapsuleCollider&);
    const Ray* ray;
    float hitAt;  // distance along the ray
  };
  // The changes add up, as the cases share one sphere and one capsule. With radius 2 and the
  // centre moved to z = 1, the sphere begins at z = -1, 4 from the ray's origin; halving the scale
  // then makes the centre 0.5 and the radius 1, so it begins at -0.5, which is 4.5 away.
  const Case cases[] = {
      {"as built", [](SphereCollider&, CapsuleCollider&) {}, &alongZ, 4.5f},
      {"radius", [](SphereCollider& s, CapsuleCollider&) { s.radius = 1; }, &alongZ, 4},
      {"radius back", [](SphereCollider& s, CapsuleCollider&) { s.radius = 0.5f; }, &alongZ, 4.5f},
      {"negative radius, same shape", [](SphereCollider& s, CapsuleCollider&) { s.radius = -0.5f; }, &alongZ, 4.5f},
      {"radius after the same shape", [](SphereCollider& s, CapsuleCollider&) { s.radius = 2; }, &alongZ, 3},
      {"centre", [](SphereCollider& s, CapsuleCollider&) { s.center = {0, 0, 1}; }, &alongZ, 4},
      {"scale", [](SphereCollider& s, CapsuleCollider&) { s.transform().SetLocalScale(glm::vec3(0.5f)); },
       &alongZ, 4.5f},
      {"capsule height", [](SphereCollider&, CapsuleCollider& c) { c.height = 4; }, &down, 2},
      {"capsule radius", [](SphereCollider&, CapsuleCollider& c) { c.radius = 1; }, &across, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.change(sphere, capsule);
    const std::optional<RaycastHit> hit = physics.Raycast(*c.ray, 100, kAll, false);
    ASSERT_TRUE(hit.has_value());
    EXPECT_NEAR(hit->distance, c.hitAt, 1e-3f);
    // The step comes after the ray, so the ray is the first to see a change, and the next case
    // starts from a shape that has been through a step.
    Steps(1);
  }
}

// The broadphase keeps the objects of a layer that ignores itself apart; rays see them all the same.
TEST_F(Raycasts, HitACrowdOnALayerThatIgnoresItself) {
  physics.IgnoreLayerCollision(kCharacter, kCharacter);
  GameObject& near = KinematicSphere("near", {0, 1, -2});
  GameObject& far = KinematicSphere("far", {0, 1, 0});
  Steps(1);
  const Ray alongZ{{0, 1, -5}, kForward};

  std::optional<RaycastHit> hit = physics.Raycast(alongZ, 100, kAll);
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(&hit->collider->gameObject(), &near);
  EXPECT_NEAR(hit->point.z, -2.5f, 1e-3f);

  hit = physics.Raycast(alongZ, 100, kAll & ~(1u << kCharacter));
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->collider, trigger);

  near.transform().SetPosition({3, 1, -2});  // no step in between
  hit = physics.Raycast(alongZ, 100, kAll);
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(&hit->collider->gameObject(), &far);
}

TEST_F(Raycasts, HitTheRightColliderOfABodyMadeOfSeveral) {
  GameObject& figure = Object("figure", {5, 1, 0});
  figure.AddComponent<Rigidbody>().isKinematic = true;
  SphereCollider& head = figure.AddComponent<SphereCollider>();
  head.center = {0, 1, 0};
  SphereCollider& body = figure.AddComponent<SphereCollider>();

  // Both spheres belong to one Rigidbody, so the hit has to name the collider and not just the
  // body. Their centres are at y = 2 and y = 1 with radius 0.5, and each ray goes through one
  // centre.
  const std::optional<RaycastHit> atHead = physics.Raycast({{5, 2, -5}, kForward}, 100, kAll);
  const std::optional<RaycastHit> atBody = physics.Raycast({{5, 1, -5}, kForward}, 100, kAll);
  ASSERT_TRUE(atHead && atBody);
  EXPECT_EQ(atHead->collider, &head);
  EXPECT_EQ(atBody->collider, &body);
}

}  // namespace
}  // namespace engine::testing

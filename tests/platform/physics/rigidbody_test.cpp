/*
 * Runs rigid bodies through steps of a World and checks their transforms and velocities. A dynamic
 * body is moved by the simulation, which writes its transform; a kinematic one is moved by code
 * that writes the transform, and its velocity follows from that move. The tests also change
 * settings, layers and components between steps and check that the bodies take them up. Several
 * build a fresh World for each case, so that nothing left by one case can touch the next.
 */
#include <glm/gtc/quaternion.hpp>

#include "platform/glm_assertions.h"
#include "platform/physics/physics_fixture.h"

namespace engine::testing {
namespace {

class Bodies : public PhysicsTest {
 protected:
  // A 20 x 20 floor whose top is at y = 0, in the fixture's world or in a case's own.
  static void Ground(World& in, int layer) {
    GameObject& ground = in.CreateGameObject("ground");
    ground.SetLayer(layer);
    ground.transform().SetPosition({0, -0.5f, 0});
    ground.AddComponent<BoxCollider>().size = {20, 1, 20};
  }
  void Ground(int layer = kGround) { Ground(world, layer); }

  Rigidbody& DynamicBox(glm::vec3 position, int layer = 0) {
    GameObject& object = Object("crate", position, layer);
    AddBox(object, glm::vec3(1));
    return object.AddComponent<Rigidbody>();
  }
};

TEST_F(Bodies, ADynamicBoxFallsOntoStaticGroundAndRestsUnlessTheirLayersIgnoreEachOther) {
  struct Case {
    bool ignored;
    float maxHeight;
    float minHeight;
  };
  // A unit box resting on the floor has its centre at 0.5, and 0.05 either way is allowed. When
  // the layers ignore each other the box has to be well below the floor after 180 steps, and -1e9
  // sets no real lower limit.
  for (const Case& c : {Case{false, 0.55f, 0.45f}, Case{true, -5.0f, -1e9f}}) {
    SCOPED_TRACE(c.ignored ? "ignored" : "colliding");
    World local;
    local.system<Physics>().IgnoreLayerCollision(0, kGround, c.ignored);
    Ground(local, kGround);
    GameObject& crate = local.CreateGameObject("crate");
    crate.transform().SetPosition({0, 3, 0});
    crate.AddComponent<BoxCollider>();
    Rigidbody& body = crate.AddComponent<Rigidbody>();

    StepFrames(local, 180);
    EXPECT_LE(crate.transform().position().y, c.maxHeight);
    EXPECT_GE(crate.transform().position().y, c.minHeight);
    if (!c.ignored) {
      EXPECT_LT(glm::length(body.velocity()), 0.05f);
    }
  }
}

TEST_F(Bodies, FallFreelyUnderTheWorldsGravityOnlyWhenUsingIt) {
  Rigidbody& falling = DynamicBox({0, 10, 0});
  Rigidbody& floating = DynamicBox({5, 10, 0});
  floating.useGravity = false;
  // Gravity is changed after both bodies exist and before the first step. 60 steps of 1/60 s make
  // one second, so the falling box reaches -20, while the floating one must keep both its speed
  // and its height.
  physics.gravity = {0, -20, 0};
  Steps(60);
  EXPECT_NEAR(falling.velocity().y, -20, 0.01f);
  EXPECT_TRUE(Near(floating.velocity(), glm::vec3(0), 1e-5f));
  EXPECT_NEAR(floating.transform().position().y, 10, 1e-5f);
}

TEST_F(Bodies, ForcesChangeTheVelocityByModeAndMass) {
  struct Case {
    const char* name;
    ForceMode mode;
    glm::vec3 push;
    glm::vec3 atOnce;        // velocity right after the call
    glm::vec3 afterOneStep;  // one step of 1/60 s
  };
  const Case cases[] = {
      {"impulse: J / m", ForceMode::Impulse, {0, 0, 4}, {0, 0, 2}, {0, 0, 2}},
      {"velocity change", ForceMode::VelocityChange, {0, 0, 4}, {0, 0, 4}, {0, 0, 4}},
      {"force: F / m over the step", ForceMode::Force, {120, 0, 0}, {0, 0, 0}, {1, 0, 0}},
      {"acceleration over the step", ForceMode::Acceleration, {60, 0, 0}, {0, 0, 0}, {1, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rigidbody& body = DynamicBox({0, 0, 0});
    body.mass = 2;
    body.useGravity = false;
    // This step comes before the push, so the body has been simulated with its mass of 2. The
    // impulse then gives 4 / 2 = 2 at once, while the force shows only after the next step: 120 /
    // 2 / 60 = 1.
    Steps(1);
    body.AddForce(c.push, c.mode);
    EXPECT_TRUE(Near(body.velocity(), c.atOnce, 1e-4f));
    Steps(1);
    EXPECT_TRUE(Near(body.velocity(), c.afterOneStep, 1e-4f));
    // The next case puts its crate in the same place, and a crate left here would collide with it.
    world.DestroyImmediate(body.gameObject());
  }
}

TEST_F(Bodies, KinematicBodiesFollowTheirTransformAndTakeNoForces) {
  Rigidbody& body = DynamicBox({0, 5, 0});
  body.isKinematic = true;
  for (int i = 1; i <= 30; ++i) {
    body.transform().SetPosition({0, 5, 0.1f * static_cast<float>(i)});
    Steps(1);
  }
  body.AddForce({0, 100, 0}, ForceMode::Impulse);
  Steps(1);
  EXPECT_TRUE(Near(body.transform().position(), {0, 5, 3}, 1e-5f));
  EXPECT_TRUE(Near(body.velocity(), glm::vec3(0), 1e-3f));  // it stood still in the last step
}

// Measured over the last step (1/60 s): the move code gave the body for it.
TEST_F(Bodies, AKinematicBodysVelocityIsItsLastMoveByCode) {
  struct Case {
    const char* name;
    glm::vec3 stepMove;
    float stepTurnDegrees;  // about y
    glm::vec3 velocity;
    glm::vec3 angularVelocity;
  };
  // A velocity is the move divided by the step: 0.1 * 60 = 6 units a second, and 3 degrees * 60 =
  // 180 degrees a second.
  const Case cases[] = {
      {"walking", {0, 0, 0.1f}, 0, {0, 0, 6}, {0, 0, 0}},
      {"turning", {0, 0, 0}, 3, {0, 0, 0}, {0, glm::radians(180.0f), 0}},
      {"standing", {0, 0, 0}, 0, {0, 0, 0}, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World local;
    GameObject& walker = local.CreateGameObject("walker");
    walker.AddComponent<SphereCollider>();
    Rigidbody& body = walker.AddComponent<Rigidbody>();
    body.isKinematic = true;
    StepFrames(local, 2);
    for (int i = 0; i < 3; ++i) {
      Transform& transform = walker.transform();
      transform.SetPositionAndRotation(
          transform.position() + c.stepMove,
          glm::angleAxis(glm::radians(c.stepTurnDegrees), glm::vec3(0, 1, 0)) * transform.rotation());
      StepFrames(local, 1);
    }
    EXPECT_TRUE(Near(body.velocity(), c.velocity, 1e-3f));
    EXPECT_TRUE(Near(body.angularVelocity(), c.angularVelocity, 1e-3f));
    StepFrames(local, 1);  // stood still
    EXPECT_TRUE(Near(body.velocity(), glm::vec3(0), 1e-6f));
    EXPECT_TRUE(Near(body.angularVelocity(), glm::vec3(0), 1e-6f));
  }
}

TEST_F(Bodies, AKinematicBodyMovedByCodePushesADynamicOne) {
  Rigidbody& ball = DynamicBox({0, 0.5f, 2});
  ball.useGravity = false;
  GameObject& pusher = KinematicSphere("pusher", {0, 0.5f, 0}, 0);
  for (int i = 1; i <= 30; ++i) {
    pusher.transform().SetPosition({0, 0.5f, 0.1f * static_cast<float>(i)});
    Steps(1);
  }
  // Contact begins once the pusher is at z = 1. Its front ends at 3 + 0.5 = 3.5 and the box's
  // centre is 0.5 beyond its near face, so a box pushed all the way is at about z = 4; the limit
  // of 3.5 allows for some overlap.
  EXPECT_GT(ball.transform().position().z, 3.5f);
}

TEST_F(Bodies, FlippingIsKinematicAtRunTimeHoldsAndReleasesTheBody) {
  Rigidbody& body = DynamicBox({0, 10, 0});
  body.isKinematic = true;
  Steps(30);
  EXPECT_FLOAT_EQ(body.transform().position().y, 10);

  body.isKinematic = false;
  Steps(30);
  const float released = body.transform().position().y;
  EXPECT_LT(released, 9);

  // The body is falling at this moment; once kinematic it must stop where it is and not be carried
  // on by that speed.
  body.isKinematic = true;
  Steps(30);
  EXPECT_FLOAT_EQ(body.transform().position().y, released);
}

TEST_F(Bodies, ADynamicBodyMovedByCodeIsTeleportedThere) {
  Rigidbody& body = DynamicBox({0, 10, 0});
  Steps(10);
  body.transform().SetPosition({4, 20, 0});
  Steps(1);
  EXPECT_NEAR(body.transform().position().x, 4, 1e-4f);
  // The height may be off by what the box falls in the one step after the move, while x has no
  // motion of its own and gets a tighter limit.
  EXPECT_NEAR(body.transform().position().y, 20, 0.1f);
}

TEST_F(Bodies, FreezeRotationKeepsATiltedBoxFromTipping) {
  for (bool frozen : {false, true}) {
    SCOPED_TRACE(frozen ? "frozen" : "free");
    World local;
    Ground(local, 0);
    GameObject& crate = local.CreateGameObject("crate");
    crate.transform().SetPosition({0, 1.5f, 0});
    const glm::quat tilt = glm::angleAxis(glm::radians(30.0f), kForward);
    crate.transform().SetRotation(tilt);
    crate.AddComponent<BoxCollider>();
    crate.AddComponent<Rigidbody>().freezeRotation = frozen;

    StepFrames(local, 120);
    // One line checks both cases: the frozen box must keep its 30 degrees, and the free one,
    // landing on an edge, must have turned away from them.
    EXPECT_EQ(SameRotation(crate.transform().rotation(), tilt, 1e-4f), frozen);
  }
}

// Bodies leave the world's list of dynamic ones from anywhere in it; the others go on falling.
TEST_F(Bodies, DynamicBodiesLeavingInAnyOrderLeaveTheOthersSimulated) {
  std::vector<Rigidbody*> bodies;
  for (int i = 0; i < 5; ++i) bodies.push_back(&DynamicBox({3.0f * static_cast<float>(i), 10, 0}));
  Steps(1);
  // They leave from the middle, near the end and the front. Crates 2 and 4 must go on falling, and
  // the three that left must stay above 9.
  bodies[1]->SetEnabled(false);
  bodies[3]->SetEnabled(false);
  bodies[0]->SetEnabled(false);
  Steps(30);
  for (int i = 0; i < 5; ++i) {
    const bool falling = i == 2 || i == 4;
    EXPECT_EQ(bodies[i]->transform().position().y < 9, falling) << "crate " << i;
  }

  // Crate 3 comes back and has to fall from the height it was held at, while crate 2 stops in
  // mid-fall. Crate 4 was below 9 already, so its speed is checked instead.
  bodies[3]->SetEnabled(true);
  bodies[2]->SetEnabled(false);
  const float held = bodies[2]->transform().position().y;
  Steps(30);
  EXPECT_LT(bodies[3]->transform().position().y, 9);
  EXPECT_FLOAT_EQ(bodies[2]->transform().position().y, held);
  EXPECT_LT(bodies[4]->velocity().y, -5);
}

// Kinematic bodies live outside the world's list of objects: their coming and going must leave
// the dynamic ones simulated, and one that left (here: its old layer) is gone from the world.
TEST_F(Bodies, KinematicBodiesComingAndGoingAmongDynamicOnes) {
  Rigidbody& ball = DynamicBox({0, 0.5f, 2});
  ball.useGravity = false;
  Rigidbody& faller = DynamicBox({6, 10, 0});
  GameObject& pusher = KinematicSphere("pusher", {0, 0.5f, 0}, 0);
  GameObject& bystander = KinematicSphere("bystander", {-6, 0.5f, 0}, kCharacter);
  Steps(1);
  bystander.SetLayer(kGround);
  pusher.GetComponent<Rigidbody>()->SetEnabled(false);
  Steps(1);
  pusher.GetComponent<Rigidbody>()->SetEnabled(true);
  // The bystander changed layer without moving, so the same ray has to miss it under the old
  // layer's mask and find it under the new one's.
  const Ray atBystander{{-6, 0.5f, -5}, kForward};
  EXPECT_FALSE(physics.Raycast(atBystander, 10, 1u << kCharacter).has_value());
  EXPECT_TRUE(physics.Raycast(atBystander, 10, 1u << kGround).has_value());

  for (int i = 1; i <= 30; ++i) {
    pusher.transform().SetPosition({0, 0.5f, 0.1f * static_cast<float>(i)});
    Steps(1);
  }
  EXPECT_GT(ball.transform().position().z, 3.5f);
  EXPECT_LT(faller.transform().position().y, 9);
}

// Turns a collider of its object off as it wakes, before that collider's turn.
class ColliderSwitch : public Component {
 public:
  Collider* target = nullptr;
  void OnEnable() override {
    if (target) target->SetEnabled(false);
  }
};

// An object woken with its Rigidbody ahead of its collider, as a pooled copy is: the collider
// joins the body as it wakes, and a body whose collider was turned off before its turn still
// falls, shapeless. Both are in place for a query before the next step.
TEST_F(Bodies, ABodyWokenAheadOfItsColliderCarriesItOrFallsWithout) {
  struct Case {
    const char* name;
    bool colliderTurnedOff;
    const char* rayHits;
    float maxHeight;
    float minHeight;
  };
  const Case cases[] = {
      {"the collider joins", false, "crate", 0.55f, 0.45f},
      {"the collider is turned off first", true, "ground", -1.0f, -1e9f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World local;
    Ground(local, 0);
    GameObject& crate = local.CreateGameObject("crate");
    crate.transform().SetPosition({0, 3, 0});
    // Components added to an inactive object wait for SetActive(true), which wakes them in the
    // order added: Rigidbody, switch, box. The switch's target therefore has to be set before that
    // call.
    crate.SetActive(false);
    crate.AddComponent<Rigidbody>();
    ColliderSwitch& turnOff = crate.AddComponent<ColliderSwitch>();
    BoxCollider& box = crate.AddComponent<BoxCollider>();
    if (c.colliderTurnedOff) turnOff.target = &box;
    crate.SetActive(true);

    // No step has run yet. The ray from above meets the crate's top at y = 3.5 or, with the box
    // off, passes on to the ground.
    const std::optional<RaycastHit> hit = local.system<Physics>().Raycast({{0, 10, 0}, -kUp}, 100, ~0u);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider->gameObject().name(), c.rayHits);
    StepFrames(local, 180);
    EXPECT_LE(crate.transform().position().y, c.maxHeight);
    EXPECT_GE(crate.transform().position().y, c.minHeight);
  }
}

TEST_F(Bodies, ComponentsCanBeRemovedWhileTheWorldRuns) {
  Ground();
  Rigidbody& body = DynamicBox({0, 5, 0});
  BoxCollider& box = *body.GetComponent<BoxCollider>();
  Steps(10);

  // After this call body is a dangling reference, so the object is reached through its box. It was
  // falling, and must now hang where it was.
  world.DestroyImmediate(body);  // the collider stays, as a static one
  const float height = box.transform().position().y;
  Steps(10);
  EXPECT_FLOAT_EQ(box.transform().position().y, height);
  EXPECT_TRUE(physics.Raycast({{0, 10, 0}, -kUp}, 100, ~0u).has_value());

  world.DestroyImmediate(box);
  const std::optional<RaycastHit> hit = physics.Raycast({{0, 10, 0}, -kUp}, 100, ~0u);
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->collider->gameObject().name(), "ground");
}

}  // namespace
}  // namespace engine::testing

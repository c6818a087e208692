/*
 * Checks which objects are told of a trigger enter, how often and in what order. The usual scene
 * is a trigger box called bush at the origin and a kinematic sphere called soldier that code
 * places in it; TriggerLog components write the callbacks into a journal, whose lines the tests
 * compare or count. An overlap normally gives two lines when both objects have a log, one for each
 * side. Moves and settings show in the journal only after a step, so the tests change something,
 * step, and then look. Reaction and Throwing act inside the callback itself.
 */
#include <algorithm>
#include <functional>
#include <stdexcept>

#include "platform/core/object_pool.h"

#include "platform/log/log_capture.h"
#include "platform/physics/physics_fixture.h"

namespace engine::testing {
namespace {

using Journal = std::vector<std::string>;

class Triggers : public PhysicsTest {
 protected:
  // Walks the object along z by code, 0.1 a step, as soldiers are moved.
  void Walk(GameObject& object, float fromZ, float toZ) {
    const float stride = fromZ < toZ ? 0.1f : -0.1f;
    // Adding 0.5 rounds to the nearest count, as the division by 0.1f may fall just short of a
    // whole number. From -5 to 5 that is 100 strides and, with both ends included, 101 positions
    // with a step each. Positions are worked out from i, so rounding errors do not build up.
    const int steps = static_cast<int>(std::abs(toZ - fromZ) / 0.1f + 0.5f);
    for (int i = 0; i <= steps; ++i) {
      object.transform().SetPosition({0, 0, fromZ + stride * static_cast<float>(i)});
      Steps(1);
    }
  }
};

TEST_F(Triggers, EnterOncePerOverlapAndAgainAfterLeavingAndComingBack) {
  TriggerBox("bush", {0, 0, 0});
  GameObject& soldier = KinematicSphere("soldier", {0, 0, -5});

  Walk(soldier, -5, 5);
  EXPECT_EQ(journal, (Journal{"bush touched soldier", "soldier touched bush"}));

  // The first walk ended well outside at z = 5; bush and sphere touch only within 1 + 0.5 = 1.5 of
  // each other. Coming back adds two lines to the first two, and the 30 steps of standing add
  // none.
  Walk(soldier, 5, 0);
  Steps(30);  // standing inside
  EXPECT_EQ(journal.size(), 4u);
}

TEST_F(Triggers, StartsOfOneStepComeInTheOrderTheCollidersEnteredTheWorld) {
  TriggerBox("bush", {0, 0, 0});
  GameObject& early = KinematicSphere("early", {0, 0, -5});
  GameObject& late = KinematicSphere("late", {0, 0, -5});
  early.GetComponent<SphereCollider>()->SetEnabled(false);
  early.GetComponent<SphereCollider>()->SetEnabled(true);  // enters the world again, after late
  Steps(1);

  // Both have been through a step outside the bush, so both overlaps start in the next one. The
  // soldiers overlap each other too, but neither is a trigger, so that gives no lines.
  early.transform().SetPosition({-0.2f, 0, 0});
  late.transform().SetPosition({0.2f, 0, 0});
  Steps(1);
  EXPECT_EQ(journal, (Journal{"bush touched late", "late touched bush", "bush touched early",
                              "early touched bush"}));
}

TEST_F(Triggers, NeedARigidbodyOnOneSide) {
  TriggerBox("bush", {0, 0, 0});
  GameObject& post = Object("post", {0, 0, 0});
  post.AddComponent<SphereCollider>();
  post.AddComponent<TriggerLog>(journal);
  Steps(5);
  EXPECT_TRUE(journal.empty());

  // The post has been inside the bush from the start. Gaining a Rigidbody is enough to start the
  // overlap, with no move.
  post.AddComponent<Rigidbody>().isKinematic = true;
  Steps(1);
  EXPECT_EQ(journal, (Journal{"bush touched post", "post touched bush"}));
}

TEST_F(Triggers, IgnoredLayerPairsDoNotReport) {
  struct Case {
    int bushLayer;
    bool ignoreCharacterWithCharacter;
    bool reported;
  };
  const Case cases[] = {
      {kCharacter, true, false},
      {kCharacter, false, true},
      {kGround, true, true},  // only Character with Character is ignored
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "bush layer " << c.bushLayer << ", ignored " << c.ignoreCharacterWithCharacter);
    World local;
    Journal seen;
    local.system<Physics>().IgnoreLayerCollision(kCharacter, kCharacter, c.ignoreCharacterWithCharacter);
    GameObject& bush = local.CreateGameObject("bush");
    bush.SetLayer(c.bushLayer);
    bush.AddComponent<BoxCollider>().isTrigger = true;
    bush.AddComponent<TriggerLog>(seen);
    GameObject& soldier = local.CreateGameObject("soldier");
    soldier.SetLayer(kCharacter);
    soldier.AddComponent<SphereCollider>();
    soldier.AddComponent<Rigidbody>().isKinematic = true;
    StepFrames(local, 2);
    EXPECT_EQ(!seen.empty(), c.reported);
  }
}

// Objects of a layer that ignores itself are kept apart from each other; they must still meet
// every layer they do not ignore, whichever side moves, and again after leaving.
TEST_F(Triggers, ACrowdOnALayerThatIgnoresItselfMeetsTheOtherLayers) {
  constexpr int kEnemy = 8;  // ignores itself too
  struct Case {
    const char* name;
    int barLayer;
    bool barMoves;
    bool enemyIgnoresCharacter;
    int enters;  // per pass of the bar over the crowd
  };
  const Case cases[] = {
      {"a bar of a plain layer sweeps the standing crowd", 0, true, false, 3},
      {"the crowd walks through a still bar", 0, false, false, 3},
      {"a bar of another such layer sweeps the crowd", kEnemy, true, false, 3},
      {"the crowd walks through a still bar of another such layer", kEnemy, false, false, 3},
      {"a bar of a layer that ignores the crowd's", kEnemy, true, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World local;
    Journal seen;
    Physics& own = local.system<Physics>();
    own.IgnoreLayerCollision(kCharacter, kCharacter);
    own.IgnoreLayerCollision(kEnemy, kEnemy);
    own.IgnoreLayerCollision(kEnemy, kCharacter, c.enemyIgnoresCharacter);
    GameObject& bar = local.CreateGameObject("bar");
    bar.SetLayer(c.barLayer);
    auto& box = bar.AddComponent<BoxCollider>();
    // The bar reaches from x = -6 to 6 and so covers the crowd, which stands at -4.5, -1.5, 1.5
    // and 4.5. Only the bar has a log, so a soldier it meets is one line, and the three left after
    // the removal below give 3 a pass.
    box.size = {12, 2, 1};
    box.isTrigger = true;
    bar.AddComponent<TriggerLog>(seen);
    std::vector<GameObject*> crowd;
    for (int i = 0; i < 4; ++i) {
      GameObject& soldier = local.CreateGameObject("soldier" + std::to_string(i));
      soldier.SetLayer(kCharacter);
      soldier.transform().SetPosition({3.0f * static_cast<float>(i) - 4.5f, 0, 0});
      soldier.AddComponent<SphereCollider>();
      soldier.AddComponent<Rigidbody>().isKinematic = true;
      crowd.push_back(&soldier);
    }
    local.DestroyImmediate(*crowd[1]);  // one leaves from the middle of the crowd
    crowd.erase(crowd.begin() + 1);
    // Two passes of the bar over the crowd: from z = -5 to 5 and back.
    for (int step = 0; step <= 80; ++step) {
      const float t = 0.25f * static_cast<float>(step);
      // t runs from 0 to 20: at 0 this gives -5, at 10 it gives 5, and at 20 it is back at -5. A
      // stride of 0.25 is far shorter than the 2 units of travel over which bar and sphere
      // overlap, so no pass can jump over a soldier.
      const float at = t <= 10 ? t - 5 : 15 - t;
      if (c.barMoves) {
        bar.transform().SetPosition({0, 0, at});
      } else {
        for (GameObject* soldier : crowd) {
          glm::vec3 position = soldier->transform().position();
          // A crowd at -at lies in the same place relative to the still bar as a still crowd does
          // to a bar at at, so both kinds of case expect the same count.
          soldier->transform().SetPosition({position.x, 0, -at});
        }
      }
      StepFrames(local, 1);
    }
    EXPECT_EQ(static_cast<int>(seen.size()), 2 * c.enters);
  }
}

TEST_F(Triggers, IgnoringLayersTakesEffectForBodiesAlreadyInTheWorld) {
  TriggerBox("bush", {0, 0, 0}, kCharacter);
  GameObject& soldier = KinematicSphere("soldier", {0, 0, -5});
  Steps(1);
  physics.IgnoreLayerCollision(kCharacter, kCharacter);
  soldier.transform().SetPosition({0, 0, 0});
  Steps(2);
  EXPECT_TRUE(journal.empty());

  // Nothing moves here: the two already overlap, so lifting the ignore alone must start the enter.
  physics.IgnoreLayerCollision(kCharacter, kCharacter, false);
  Steps(1);
  EXPECT_EQ(journal.size(), 2u);
}

TEST_F(Triggers, ADisabledColliderIsOutAndEnablingItEntersAgain) {
  TriggerBox("bush", {0, 0, 0});
  GameObject& soldier = KinematicSphere("soldier", {0, 0, -5});
  auto& collider = *soldier.GetComponent<SphereCollider>();

  collider.SetEnabled(false);  // as in a fight
  soldier.transform().SetPosition({0, 0, 0});
  Steps(5);
  EXPECT_TRUE(journal.empty());

  collider.SetEnabled(true);
  Steps(1);
  EXPECT_EQ(journal.size(), 2u);

  // One step with the object inactive ends the overlap, so waking it in the same place counts as a
  // new enter and adds two lines.
  soldier.SetActive(false);
  Steps(1);
  soldier.SetActive(true);
  Steps(1);
  EXPECT_EQ(journal.size(), 4u);
}

// Acts in the bush's callback, before the bush's own log (components run in the order added).
class Reaction : public Component {
 public:
  explicit Reaction(std::function<void(Reaction&, Collider&)> act) : act_(std::move(act)) {}
  void OnTriggerEnter(Collider& other) override { act_(*this, other); }

 private:
  std::function<void(Reaction&, Collider&)> act_;
};

TEST_F(Triggers, SurviveCallbacksThatDisableOrDestroyEitherObject) {
  struct Case {
    const char* name;
    std::function<void(Reaction&, Collider&)> act;
    Journal expected;
  };
  // The callbacks run in this order: the bush's Reaction, the bush's log, the soldier's log.
  // Destroying either object at once silences both logs. Deactivating the soldier silences only
  // its own, while a disabled collider or a Destroy put off to the end of the frame silences
  // neither.
  const Case cases[] = {
      {"destroy the other now", [](Reaction& self, Collider& other) { self.world().DestroyImmediate(other.gameObject()); },
       {}},
      {"destroy itself now", [](Reaction& self, Collider&) { self.world().DestroyImmediate(self.gameObject()); }, {}},
      {"deactivate the other", [](Reaction&, Collider& other) { other.gameObject().SetActive(false); },
       {"bush touched soldier"}},
      {"disable its own collider", [](Reaction& self, Collider&) { self.GetComponent<BoxCollider>()->SetEnabled(false); },
       {"bush touched soldier", "soldier touched bush"}},
      {"destroy the other at the end of the frame",
       [](Reaction& self, Collider& other) { self.world().Destroy(other.gameObject()); },
       {"bush touched soldier", "soldier touched bush"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World local;
    Journal seen;
    GameObject& bush = local.CreateGameObject("bush");
    bush.AddComponent<BoxCollider>().isTrigger = true;
    bush.AddComponent<Reaction>(c.act);
    bush.AddComponent<TriggerLog>(seen);
    GameObject& soldier = local.CreateGameObject("soldier");
    soldier.AddComponent<SphereCollider>();
    soldier.AddComponent<Rigidbody>().isKinematic = true;
    soldier.AddComponent<TriggerLog>(seen);
    StepFrames(local, 3);
    EXPECT_EQ(seen, c.expected);
  }
}

// As a hit soldier goes limp: a setting written by a callback, after the step looked at the
// settings, still counts from the next step on.
TEST_F(Triggers, SettingsWrittenByACallbackCountFromTheNextStep) {
  GameObject& bush = TriggerBox("bush", {0, 0, 0});
  bush.AddComponent<Reaction>([](Reaction&, Collider& other) { other.attachedRigidbody()->isKinematic = false; });
  GameObject& soldier = KinematicSphere("soldier", {0, 0, 0});
  Steps(30);
  // A trigger holds nothing up, so once dynamic the soldier falls through the bush.
  EXPECT_LT(soldier.transform().position().y, -1);
}

// Pooled soldiers get their bodies and shapes as they are made asleep: woken, they meet what
// they touch as built ones do, and one woken at another scale than it was made at is as large
// as that scale makes it.
TEST_F(Triggers, SoldiersMadeAheadByAPoolTouchAsBuiltOnesDoAtTheScaleTheyWakeAt) {
  TriggerBox("bush", {0, 0, 0});
  GameObject& giant = world.CreateGameObject("giant");
  giant.transform().SetLocalScale(glm::vec3(4));
  Prefab soldier{"soldier", [this](GameObject& root) {
                   root.SetLayer(kCharacter);
                   root.AddComponent<SphereCollider>();
                   root.AddComponent<Rigidbody>().isKinematic = true;
                   root.AddComponent<TriggerLog>(journal);
                 }};
  ObjectPool pool(world, soldier, nullptr);
  pool.Prewarm(3);
  pool.Spawn(nullptr, {0, 0, 0.5f}, glm::quat(1, 0, 0, 0)).SetName("inside");
  pool.Spawn(nullptr, {2.5f, 0, 0}, glm::quat(1, 0, 0, 0)).SetName("short");  // radius 0.5: 1 short
  // The position is the world's, even with a parent: at z = -2.5 a radius of 4 * 0.5 = 2 reaches
  // to -0.5, past the bush's face at -1, while the radius of 0.5 it was made with would end at -2.
  // The name is set before the step, so the journal has it.
  pool.Spawn(&giant.transform(), {0, 0, -2.5f}, glm::quat(1, 0, 0, 0)).SetName("grown");  // radius 2
  Steps(1);
  std::sort(journal.begin(), journal.end());
  EXPECT_EQ(journal, (Journal{"bush touched grown", "bush touched inside", "grown touched bush", "inside touched bush"}));
}

struct Throwing : Component {
  void OnTriggerEnter(Collider&) override { throw std::runtime_error("bad bush"); }
};

TEST_F(Triggers, AThrowingCallbackIsLoggedAndTheOthersStillRun) {
  LogCapture log;
  GameObject& bush = TriggerBox("bush", {0, 0, 0});
  // Throwing comes after the bush's own log, so the bush's line is written before the throw. The
  // soldier's line comes later and shows that the exception did not stop the rest.
  bush.AddComponent<Throwing>();
  KinematicSphere("soldier", {0, 0, 0});
  Steps(1);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "OnTriggerEnter of bush"));
  EXPECT_EQ(journal, (Journal{"bush touched soldier", "soldier touched bush"}));
}

}  // namespace
}  // namespace engine::testing

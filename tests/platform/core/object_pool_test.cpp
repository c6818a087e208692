/*
 * Checks a pool that hands out copies of a prefab and takes them back for reuse. Spawn takes an
 * idle copy or builds one, places it, activates it and then notifies its Poolable components;
 * Despawn notifies them first, then deactivates the copy and parks it under the holder, at once or
 * after a delay in game time. The fixture shares its world, journal and soldier prefab with the
 * tests, and probes journal the order of calls. Further tests cover copies destroyed by others,
 * handles from an earlier use, pools that go away and placement.
 */
#include "platform/core/object_pool.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/probe.h"
#include "platform/log/log_capture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::ThrowsMessage;
using testing::Probe;
using testing::StepFrames;

// A Probe that also journals the pool's notifications.
class PoolProbe : public Probe, public Poolable {
 public:
  // The label is copied into the Probe base and only then moved into label_, since bases are built
  // before members.
  PoolProbe(std::vector<std::string>& journal, std::string label)
      : Probe(journal, label), journal_(journal), label_(std::move(label)) {}

  void OnSpawned() override { journal_.push_back(label_ + ".OnSpawned"); }
  void OnDespawned() override { journal_.push_back(label_ + ".OnDespawned"); }

 private:
  std::vector<std::string>& journal_;
  std::string label_;
};

// A soldier with a hat: notifications must reach descendants too.
class Pool : public ::testing::Test {
 protected:
  std::vector<std::string> journal;  // outlives the world: its teardown still journals
  World world;
  // Members are built in this order and destroyed in reverse: the pool needs the world, the prefab
  // and the holder, and goes before them.
  GameObject& holder = world.CreateGameObject("holder");
  GameObject& stage = world.CreateGameObject("stage");
  Prefab soldier{"soldier", [this](GameObject& root) {
                   root.AddComponent<PoolProbe>(journal, "root");
                   world.CreateGameObject("hat", &root.transform()).AddComponent<PoolProbe>(journal, "hat");
                 }};
  ObjectPool pool{world, soldier, &holder.transform()};

  std::vector<std::string> Take() { return std::exchange(journal, {}); }
  long Count(const std::string& entry) const { return std::count(journal.begin(), journal.end(), entry); }
};

TEST_F(Pool, SpawnWakesTheCopyOnceAndNotifiesAfterOnEnableGiveBackNotifiesBeforeOnDisable) {
  GameObject& first = pool.Spawn(&stage.transform());
  EXPECT_THAT(Take(), ElementsAre("root.Awake", "root.OnEnable", "hat.Awake", "hat.OnEnable", "root.OnSpawned",
                                  "hat.OnSpawned"));

  pool.Despawn(first);
  EXPECT_THAT(Take(), ElementsAre("root.OnDespawned", "hat.OnDespawned", "root.OnDisable", "hat.OnDisable"));

  GameObject& again = pool.Spawn(&stage.transform());
  // The same object comes back, so the calls below are a second use: OnEnable again, but no Awake.
  EXPECT_EQ(&again, &first);
  EXPECT_THAT(Take(), ElementsAre("root.OnEnable", "hat.OnEnable", "root.OnSpawned", "hat.OnSpawned"));
}

TEST_F(Pool, GivenBackCopyWaitsInactiveUnderTheHolderUntilSpawnedAgain) {
  GameObject& a = pool.Spawn(&stage.transform());
  GameObject& b = pool.Spawn(&stage.transform());
  EXPECT_NE(&a, &b) << "nothing was idle";
  EXPECT_EQ(pool.SpawnedCount(), 2);

  pool.Despawn(a);
  EXPECT_EQ(pool.SpawnedCount(), 1);
  EXPECT_EQ(pool.IdleCount(), 1);
  EXPECT_FALSE(pool.IsSpawned(a));
  EXPECT_TRUE(pool.IsSpawned(b));
  EXPECT_FALSE(a.activeSelf());
  EXPECT_EQ(a.transform().parent(), &holder.transform());

  // The idle copy is taken before a new one is built, and it moves back under the parent asked
  // for.
  EXPECT_EQ(&pool.Spawn(&stage.transform()), &a);
  EXPECT_TRUE(a.activeInHierarchy());
  EXPECT_EQ(a.transform().parent(), &stage.transform());
  EXPECT_EQ(pool.IdleCount(), 0);
}

TEST_F(Pool, PrewarmedCopiesSleepUntilTheirFirstSpawn) {
  pool.Prewarm(3);
  EXPECT_EQ(pool.IdleCount(), 3);
  EXPECT_EQ(holder.transform().childCount(), 3);
  // A frame passes over the sleeping copies without a single call, Awake included.
  StepFrames(world, 1);
  EXPECT_THAT(journal, IsEmpty());

  pool.Spawn(&stage.transform());
  EXPECT_EQ(holder.transform().childCount(), 2) << "a prewarmed copy was used";
  EXPECT_THAT(Take(), ElementsAre("root.Awake", "root.OnEnable", "hat.Awake", "hat.OnEnable", "root.OnSpawned",
                                  "hat.OnSpawned"));
}

// Notes its preparation, and whether its copy slept through it.
class PreparedProbe : public Probe {
 public:
  PreparedProbe(std::vector<std::string>& journal, std::string label)
      : Probe(journal, label), journal_(journal), label_(std::move(label)) {}
  void PrepareAhead() override {
    // The state is read during the call itself, so a copy prepared while active would journal a
    // different entry and fail the lists below.
    journal_.push_back(label_ + (gameObject().activeInHierarchy() ? ".PrepareAhead awake" : ".PrepareAhead"));
  }

 private:
  std::vector<std::string>& journal_;
  std::string label_;
};

// Whether made ahead or by a spawn that found none idle, a copy is prepared once, asleep, before
// anything else is called on it; its later wakes prepare nothing.
TEST_F(Pool, EachCopyIsPreparedOnceAsleepBeforeItsFirstWake) {
  Prefab prepared{"prepared", [this](GameObject& root) {
                    root.AddComponent<PreparedProbe>(journal, "root");
                    world.CreateGameObject("hat", &root.transform()).AddComponent<PreparedProbe>(journal, "hat");
                  }};
  ObjectPool preparing(world, prepared, &holder.transform());
  preparing.Prewarm(1);
  EXPECT_THAT(Take(), ElementsAre("root.PrepareAhead", "hat.PrepareAhead"));
  GameObject& first = preparing.Spawn(&stage.transform());
  EXPECT_THAT(Take(), ElementsAre("root.Awake", "root.OnEnable", "hat.Awake", "hat.OnEnable"));
  // The first copy is still out, so this spawn has to build another, and prepares it before waking
  // it.
  preparing.Spawn(&stage.transform());
  EXPECT_THAT(Take(), ElementsAre("root.PrepareAhead", "hat.PrepareAhead", "root.Awake", "root.OnEnable", "hat.Awake",
                                  "hat.OnEnable"));
  preparing.Despawn(first);
  Take();
  preparing.Spawn(&stage.transform());
  EXPECT_THAT(Take(), ElementsAre("root.OnEnable", "hat.OnEnable"));
}

TEST_F(Pool, DelayedGiveBackHappensInTheFrameItIsDueInGameTime) {
  GameObject& copy = pool.Spawn(&stage.transform());
  pool.Despawn(copy, 0.5f);
  pool.Despawn(copy, 5.0f);  // ignored: the first deadline stands
  world.time().SetTimeScale(0);
  StepFrames(world, 60);
  EXPECT_TRUE(pool.IsSpawned(copy)) << "game time stood still";

  world.time().SetTimeScale(1);
  // The delay of 0.5 s is 30 frames of 1/60 s: the copy is still out after 29 and back after one
  // more.
  StepFrames(world, 29);
  EXPECT_TRUE(pool.IsSpawned(copy));
  StepFrames(world, 1);
  EXPECT_FALSE(pool.IsSpawned(copy));
  EXPECT_EQ(Count("root.OnDespawned"), 1);
}

TEST_F(Pool, GiveBackNowCancelsAPendingDelayedOne) {
  GameObject& copy = pool.Spawn(&stage.transform());
  pool.Despawn(copy, 0.5f);
  pool.Despawn(copy);
  // The same copy must be out again, or the old deadline would have nothing to hit.
  ASSERT_EQ(&pool.Spawn(&stage.transform()), &copy);

  // One second, well past the 0.5 s deadline of the earlier use.
  StepFrames(world, 60);
  EXPECT_TRUE(pool.IsSpawned(copy)) << "the old deadline reached the copy's next use";
}

TEST_F(Pool, SecondGiveBackIsIgnoredAndNeverListsACopyTwice) {
  struct Case {
    const char* name;
    std::function<void(ObjectPool&, GameObject&)> giveBackTwice;
  };
  const Case cases[] = {
      {"now, then now", [](ObjectPool& p, GameObject& c) { p.Despawn(c); p.Despawn(c); }},
      {"now, then later", [](ObjectPool& p, GameObject& c) { p.Despawn(c); p.Despawn(c, 0.1f); }},
      {"later, then later", [](ObjectPool& p, GameObject& c) { p.Despawn(c, 0.1f); p.Despawn(c, 0.2f); }},
      {"later, then now", [](ObjectPool& p, GameObject& c) { p.Despawn(c, 0.1f); p.Despawn(c); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ObjectPool soldiers(world, soldier, &holder.transform());
    c.giveBackTwice(soldiers, soldiers.Spawn(&stage.transform()));
    // Half a second covers the longest delay in the table, 0.2 s.
    StepFrames(world, 30);
    EXPECT_EQ(Count("root.OnDespawned"), 1);
    EXPECT_EQ(soldiers.IdleCount(), 1);
    // The pool holds one idle copy. Had it been listed twice, both spawns would return it; listed
    // once, it serves one spawn and the other builds a new copy.
    EXPECT_NE(&soldiers.Spawn(&stage.transform()), &soldiers.Spawn(&stage.transform()));
    // Takes both copies off the stage before this pool goes, and the journal is cleared after it,
    // so the next row counts from zero.
    soldiers.DespawnAll();
    journal.clear();
  }
}

TEST_F(Pool, DespawnAllGivesBackEveryCopyNowEvenOneWithAPendingDelay) {
  std::vector<GameObject*> out;
  for (int i = 0; i < 3; ++i) out.push_back(&pool.Spawn(&stage.transform()));
  pool.Despawn(*out[0], 1.0f);

  pool.DespawnAll();
  EXPECT_EQ(pool.SpawnedCount(), 0);
  EXPECT_EQ(pool.IdleCount(), 3);
  EXPECT_EQ(Count("root.OnDespawned"), 3);
  for (GameObject* copy : out) {
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_EQ(copy->transform().parent(), &holder.transform());
  }
}

TEST_F(Pool, CopyDestroyedBySomeoneElseIsForgottenAndNeverHandedOut) {
  // The spawned flag tells whether the copy is out or idle when destroy hits it;
  // givenBackMeanwhile adds a Despawn between the request to destroy and the end of the frame.
  struct Case {
    const char* name;
    bool spawned;
    void (*destroy)(World&, GameObject&);
    bool givenBackMeanwhile = false;
  };
  const Case cases[] = {
      {"idle, destroyed now", false, [](World& w, GameObject& o) { w.DestroyImmediate(o); }},
      {"idle, destroyed at the end of the frame", false, [](World& w, GameObject& o) { w.Destroy(o); }},
      {"spawned, destroyed now", true, [](World& w, GameObject& o) { w.DestroyImmediate(o); }},
      {"spawned, destroyed at the end of the frame", true, [](World& w, GameObject& o) { w.Destroy(o); }},
      {"spawned, destroyed at the end of the frame, given back meanwhile", true,
       [](World& w, GameObject& o) { w.Destroy(o); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ObjectPool soldiers(world, soldier, &holder.transform());
    GameObject& victim = soldiers.Spawn(&stage.transform());
    if (!c.spawned) soldiers.Despawn(victim);
    const Ref<GameObject> victimRef(victim);
    // The two handles differ: a Ref also tests false once the copy is given back, while a PartRef
    // holds until the object itself is destroyed.
    const PartRef<GameObject> victimItself(victim);
    c.destroy(world, victim);
    if (c.givenBackMeanwhile) soldiers.Despawn(victim);

    GameObject& next = soldiers.Spawn(&stage.transform());
    // Even before the frame ends, a copy marked for destruction must not be handed out, or its new
    // user would lose it at the step below.
    EXPECT_FALSE(Ref<GameObject>(next) == victimRef);
    StepFrames(world, 1);
    ASSERT_FALSE(victimRef);
    ASSERT_FALSE(victimItself) << "destroyed, not only retired";
    // Only the new copy counts; the destroyed one is neither out nor idle.
    EXPECT_EQ(soldiers.SpawnedCount(), 1);
    EXPECT_EQ(soldiers.IdleCount(), 0);
    soldiers.Despawn(next);
    EXPECT_EQ(soldiers.IdleCount(), 1);
  }
}

// Nothing kept from one use of a copy reaches the next: handles to it, its components and its
// children test false from the give-back on, while its own wiring (PartRef) holds in every use.
TEST_F(Pool, AGivenBackCopyBeginsANewLifeThatHandlesFromTheLastOneDoNotReach) {
  GameObject& first = pool.Spawn(&stage.transform());
  GameObject& hat = first.transform().GetChild(0).gameObject();
  PoolProbe& hatProbe = *hat.GetComponent<PoolProbe>();
  // Handles to the root, its component, the child and the child's component, taken during the
  // first use and held as Ref<Object> so that one loop can check them.
  const std::vector<Ref<Object>> lastUse{first, *first.GetComponent<PoolProbe>(), hat, hatProbe};
  const PartRef<GameObject> rootPart(first);
  const PartRef<PoolProbe> hatPart(hatProbe);
  // A copy of another pool, worn by this one, keeps its life: its own pool decides.
  ObjectPool hats(world, Prefab{"worn", [](GameObject&) {}}, &holder.transform());
  const Ref<GameObject> worn(hats.Spawn(&hat.transform()));

  pool.Despawn(first);
  for (const Ref<Object>& handle : lastUse) EXPECT_FALSE(handle) << "idle";
  EXPECT_TRUE(worn);
  GameObject& again = pool.Spawn(&stage.transform());
  ASSERT_EQ(&again, &first);
  // Reuse must not revive them, although the objects behind them are the very same.
  for (const Ref<Object>& handle : lastUse) EXPECT_FALSE(handle) << "spawned again";
  EXPECT_EQ(rootPart.Get(), &again);
  EXPECT_EQ(hatPart.Get(), &hatProbe);

  world.DestroyImmediate(again);
  EXPECT_FALSE(rootPart);
  EXPECT_FALSE(hatPart);
}

TEST_F(Pool, WithoutAHolderGivenBackCopiesWaitAsInactiveRoots) {
  struct Case {
    const char* name;
    // Makes the pool under test; a function, because the second row has to set up a holder and
    // destroy it first.
    std::function<std::unique_ptr<ObjectPool>()> make;
  };
  const Case cases[] = {
      {"no holder", [&] { return std::make_unique<ObjectPool>(world, soldier, nullptr); }},
      {"holder destroyed with its idle copies",
       [&] {
         GameObject& doomed = world.CreateGameObject("doomed holder");
         auto made = std::make_unique<ObjectPool>(world, soldier, &doomed.transform());
         made->Prewarm(2);
         world.DestroyImmediate(doomed);
         // The idle copies were children of the holder and went with it, so the pool must stop
         // counting them.
         EXPECT_EQ(made->IdleCount(), 0);
         return made;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<ObjectPool> soldiers = c.make();
    GameObject& copy = soldiers->Spawn(&stage.transform());
    soldiers->Despawn(copy);
    EXPECT_EQ(copy.transform().parent(), nullptr);
    EXPECT_FALSE(copy.activeSelf());
    // Waiting as a root, the copy is still found and reused.
    EXPECT_EQ(&soldiers->Spawn(&stage.transform()), &copy);
  }
}

TEST_F(Pool, ObjectThatIsNotACopyOfThisPoolIsRefusedByName) {
  ObjectPool drummers(world, Prefab{"drummer", [](GameObject&) {}}, &holder.transform());
  GameObject& drummer = drummers.Spawn(&stage.transform());
  GameObject& stranger = world.CreateGameObject("stranger");

  // One object belongs to another pool and one to none; both are refused alike, with or without a
  // delay.
  for (GameObject* foreign : {&drummer, &stranger}) {
    SCOPED_TRACE(foreign->name());
    EXPECT_THAT([&] { pool.Despawn(*foreign); }, ThrowsMessage<std::invalid_argument>(HasSubstr(foreign->name())));
    EXPECT_THROW(pool.Despawn(*foreign, 1.0f), std::invalid_argument);
    EXPECT_FALSE(pool.IsSpawned(*foreign));
  }
  // The refusal must not disturb the pool that does own the copy.
  EXPECT_TRUE(drummers.IsSpawned(drummer));
}

// The pool reaches a component's Poolable part without a cast: wherever the type puts it.
struct Padding {
  // With a virtual function and data of its own, it pushes the bases listed after it further into
  // the object.
  virtual ~Padding() = default;
  int filler[5] = {};
};
// The bases are laid out as the test lists them, so each instance puts its Component and Poolable
// parts in different places.
template <class... Bases>
struct Notified : Bases... {
  Notified(std::vector<std::string>& into, std::string name) : journal(into), label(std::move(name)) {}
  void OnSpawned() override { journal.push_back(label + ".OnSpawned"); }
  std::vector<std::string>& journal;
  std::string label;
};

TEST_F(Pool, NotificationsReachThePoolablePartWhereverTheTypePutsIt) {
  Prefab mixed{"mixed", [this](GameObject& root) {
                 // The three orders put Component first, after Poolable and after Padding, so the
                 // step from one part to the other is not the same throughout.
                 root.AddComponent<Notified<Poolable, Component>>(journal, "poolable first");
                 root.AddComponent<Notified<Component, Padding, Poolable>>(journal, "after another base");
                 root.AddComponent<Notified<Padding, Component, Poolable>>(journal, "component second");
               }};
  ObjectPool mixedPool{world, mixed, &holder.transform()};
  mixedPool.Spawn();
  EXPECT_THAT(Take(), ElementsAre("poolable first.OnSpawned", "after another base.OnSpawned",
                                  "component second.OnSpawned"));
}

TEST_F(Pool, ThrowingNotificationIsLoggedAndTheRestAreStillTold) {
  struct Grumpy : Component, Poolable {
    void OnSpawned() override { throw std::runtime_error("no"); }
  };
  ObjectPool grumpy(world, Prefab{"grumpy", [this](GameObject& root) {
                                    // Added before the PoolProbe and so notified first; its throw
                                    // must not keep the probe from its turn.
                                    root.AddComponent<Grumpy>();
                                    root.AddComponent<PoolProbe>(journal, "root");
                                  }},
                    nullptr);
  LogCapture capture;
  GameObject& copy = grumpy.Spawn(&stage.transform());
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "OnSpawned"));
  EXPECT_EQ(Count("root.OnSpawned"), 1);
  EXPECT_TRUE(grumpy.IsSpawned(copy));
}

TEST_F(Pool, PoolGoingAwayLeavesItsCopiesAndTheirPendingDelaysAlone) {
  auto soldiers = std::make_unique<ObjectPool>(world, soldier, &holder.transform());
  GameObject& out = soldiers->Spawn(&stage.transform());
  // This copy is still out when the pool goes, with its deadline pending.
  soldiers->Despawn(out, 0.1f);
  // The other copy is only due, not yet given back, so this spawn builds a second one.
  GameObject& idle = soldiers->Spawn(&stage.transform());
  soldiers->Despawn(idle);
  const Ref<GameObject> outRef(out);
  const Ref<GameObject> idleRef(idle);

  soldiers.reset();
  journal.clear();
  // Half a second of frames, past the 0.1 s deadline, which must no longer do anything.
  StepFrames(world, 30);
  ASSERT_TRUE(outRef && idleRef);
  EXPECT_TRUE(out.activeSelf());
  EXPECT_EQ(Count("root.OnDespawned"), 0);
  world.DestroyImmediate(out);  // with no pool left to tell
  world.DestroyImmediate(idle);
}

// --- placement ---

// Where the copy stood when it woke: it must be placed before it is activated.
struct SeesPosition : Component {
  // Starts as NAN so that the position check fails if OnEnable never ran: comparisons with NAN are
  // false.
  glm::vec3 atEnable{NAN};
  void OnEnable() override { atEnable = transform().position(); }
};

void ExpectNear(glm::vec3 actual, glm::vec3 expected) {
  EXPECT_LT(glm::length(actual - expected), 1e-4f) << actual.x << " " << actual.y << " " << actual.z;
}

void ExpectNear(glm::quat actual, glm::quat expected) {
  // A unit quaternion and its negative are the same rotation, so the sign of the dot product is
  // dropped; a value near 1 means equal turns.
  EXPECT_GT(std::abs(glm::dot(actual, expected)), 1 - 1e-5f);
}

TEST_F(Pool, SpawnPlacesFreshAndReusedCopiesAlike) {
  const glm::quat templateTurn = glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 0, 1));
  const Prefab marker{"marker", [&](GameObject& root) {
                        // The template has a pose of its own, so a spawn that ignored it would
                        // show.
                        root.transform().SetLocalPosition({0, 1, 0});
                        root.transform().SetLocalRotation(templateTurn);
                        root.transform().SetLocalScale(glm::vec3(0.5f));
                        root.AddComponent<SeesPosition>();
                      }};
  // The parent is moved, turned and scaled so that local and world poses differ. The template's
  // (0, 1, 0) becomes (0, 2, 0) by the scale, is unchanged by the turn about y and lands at (10,
  // 2, 0).
  stage.transform().SetLocalPosition({10, 0, 0});
  stage.transform().SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
  stage.transform().SetLocalScale(glm::vec3(2));
  GameObject& elsewhere = world.CreateGameObject("elsewhere");
  Transform* const stageAt = &stage.transform();
  const glm::vec3 target(3, 4, 5);
  const glm::quat facing = glm::angleAxis(glm::radians(45.0f), glm::vec3(1, 0, 0));

  struct Case {
    const char* name;
    // Returns a reference to the copy. The lambdas below spell out their return type, since a
    // deduced one would drop the reference.
    std::function<GameObject&(ObjectPool&)> spawn;
    Transform* parent;
    glm::vec3 position;  // world
    glm::quat rotation;  // world
  };
  const Case cases[] = {
      {"template pose under the parent", [&](ObjectPool& p) -> GameObject& { return p.Spawn(stageAt); }, stageAt,
       stageAt->TransformPoint({0, 1, 0}), stageAt->rotation() * templateTurn},
      {"world pose under the parent",
       [&](ObjectPool& p) -> GameObject& { return p.Spawn(stageAt, target, facing); }, stageAt, target, facing},
      {"world pose as a root", [&](ObjectPool& p) -> GameObject& { return p.Spawn(nullptr, target, facing); },
       nullptr, target, facing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ObjectPool markers(world, marker, &holder.transform());
    GameObject* first = nullptr;
    // The first round builds the copy and the second gets it back after its user has moved it;
    // both must pass the same checks.
    for (const char* use : {"fresh", "reused"}) {
      SCOPED_TRACE(use);
      GameObject& copy = c.spawn(markers);
      if (!first) first = &copy;
      EXPECT_EQ(&copy, first);
      EXPECT_EQ(copy.transform().parent(), c.parent);
      ExpectNear(copy.transform().position(), c.position);
      ExpectNear(copy.transform().rotation(), c.rotation);
      // The local scale stays the template's 0.5, even under a stage scaled by 2.
      ExpectNear(copy.transform().localScale(), glm::vec3(0.5f));
      ExpectNear(copy.GetComponent<SeesPosition>()->atEnable, c.position);

      // Its user moves it about before giving it back.
      copy.transform().SetParent(&elsewhere.transform());
      // Parent, position, turn and scale are all spoiled, so whatever is not reset for the next
      // use shows in the second round.
      copy.transform().SetLocalPosition({-9, -9, -9});
      copy.transform().SetLocalRotation(facing);
      copy.transform().SetLocalScale(glm::vec3(7));
      markers.Despawn(copy);
    }
  }
}

}  // namespace
}  // namespace engine

/*
 * Checks which callbacks a component gets, and in what order, as objects are activated, disabled,
 * instantiated and destroyed. Probe components write each call into the fixture's journal, and
 * Take() cuts that journal into the stretches being compared. Awake and OnEnable come at once when
 * a component becomes active, while Start waits for the next frame and precedes the first update.
 * The longer tests change the hierarchy from inside a callback, while the walk that made the call
 * is still under way.
 */
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/probe.h"
#include "platform/log/log_capture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::Probe;
using testing::StepFrames;

class Lifecycle : public ::testing::Test {
 protected:
  std::vector<std::string> journal;  // outlives the world, whose teardown still reports
  World world;

  // Hands over what was journaled so far and leaves the journal empty, so each check sees only the
  // calls since the last one.
  std::vector<std::string> Take() { return std::exchange(journal, {}); }
};

TEST_F(Lifecycle, AwakeAndOnEnableRunBeforeAddComponentReturnsStartBeforeFirstUpdate) {
  GameObject& object = world.CreateGameObject("a");
  object.AddComponent<Probe>(journal, "a");
  EXPECT_THAT(Take(), ElementsAre("a.Awake", "a.OnEnable"));

  world.Step(testing::kFrame);
  EXPECT_THAT(Take(), ElementsAre("a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"));
  world.Step(testing::kFrame);
  EXPECT_THAT(Take(), ElementsAre("a.FixedUpdate", "a.Update", "a.LateUpdate"));
}

TEST_F(Lifecycle, ReactivationCallsOnEnableAgainButNeverAwakeOrStart) {
  GameObject& object = world.CreateGameObject("a");
  object.AddComponent<Probe>(journal, "a");
  StepFrames(world, 1);
  // Drops the first wake and the first frame, so that a repeated Awake or Start would stand out
  // below.
  Take();

  object.SetActive(false);
  // This frame adds nothing to the expected list: an inactive object gets no updates.
  StepFrames(world, 1);
  object.SetActive(true);
  StepFrames(world, 1);
  EXPECT_THAT(Take(), ElementsAre("a.OnDisable", "a.OnEnable", "a.FixedUpdate", "a.Update", "a.LateUpdate"));
}

TEST_F(Lifecycle, ComponentOnInactiveObjectWaitsForActivationToAwake) {
  GameObject& parent = world.CreateGameObject("parent");
  parent.SetActive(false);
  GameObject& child = world.CreateGameObject("child", &parent.transform());
  child.AddComponent<Probe>(journal, "child");
  StepFrames(world, 2);
  EXPECT_THAT(Take(), IsEmpty());
  EXPECT_FALSE(child.activeInHierarchy());
  // The child's own switch is still on; only the parent keeps it asleep.
  EXPECT_TRUE(child.activeSelf());

  parent.SetActive(true);
  EXPECT_THAT(Take(), ElementsAre("child.Awake", "child.OnEnable"));
}

TEST_F(Lifecycle, DisabledComponentAwakesButGetsNoEnableOrUpdates) {
  GameObject& object = world.CreateGameObject("a");
  object.SetActive(false);
  // Added while the object is inactive, so that it is already disabled when the object first
  // wakes. On an active object OnEnable would have run before SetEnabled(false) could prevent it.
  Probe& probe = object.AddComponent<Probe>(journal, "a");
  probe.SetEnabled(false);
  object.SetActive(true);
  StepFrames(world, 1);
  EXPECT_THAT(Take(), ElementsAre("a.Awake"));

  probe.SetEnabled(true);
  StepFrames(world, 1);
  // Start was held back until the component was enabled, and Awake is not repeated.
  EXPECT_THAT(Take(), ElementsAre("a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"));
}

// A template's components see each other in Awake: the copy is complete before any of it wakes.
class NeedsSibling : public Component {
 public:
  explicit NeedsSibling(bool& sawSibling) : sawSibling_(sawSibling) {}
  // The Probe is added after this component, so it is found only if no Awake runs until the
  // builder is done.
  void Awake() override { sawSibling_ = GetComponent<Probe>() != nullptr; }

 private:
  bool& sawSibling_;
};

TEST_F(Lifecycle, InstantiateWakesTheWholeCopyOnceItIsBuiltAndBeforeReturning) {
  bool sawSibling = false;
  Prefab prefab{"soldier", [&](GameObject& root) {
                  root.AddComponent<NeedsSibling>(sawSibling);
                  root.AddComponent<Probe>(journal, "root");
                  GameObject& hand = root.world().CreateGameObject("hand", &root.transform());
                  hand.AddComponent<Probe>(journal, "hand");
                  // Still inside the builder, with both Probes added, and neither has been woken.
                  EXPECT_THAT(journal, IsEmpty());
                }};
  GameObject& copy = world.Instantiate(prefab, nullptr, {1, 2, 3}, glm::quat(1, 0, 0, 0));
  EXPECT_TRUE(sawSibling);
  // The walk finishes an object, Awake and then OnEnable, before it goes on to the child.
  EXPECT_THAT(Take(), ElementsAre("root.Awake", "root.OnEnable", "hand.Awake", "hand.OnEnable"));
  EXPECT_EQ(copy.name(), "soldier");
  EXPECT_EQ(copy.transform().position(), glm::vec3(1, 2, 3));
  EXPECT_NE(copy.transform().Find("hand"), nullptr);
}

TEST_F(Lifecycle, ComponentEnabledDuringUpdateWaitsForTheNextFrame) {
  struct Spawner : Component {
    std::vector<std::string>* journal;
    bool done = false;
    void Update() override {
      if (done) return;
      done = true;
      world().CreateGameObject("late").AddComponent<Probe>(*journal, "late");
    }
  };
  // Set after AddComponent returns, which is early enough: the pointer is first read in Update.
  world.CreateGameObject("spawner").AddComponent<Spawner>().journal = &journal;
  StepFrames(world, 1);
  // The new component wakes within the spawner's Update, but the rest of that frame, LateUpdate
  // included, passes it by.
  EXPECT_THAT(Take(), ElementsAre("late.Awake", "late.OnEnable"));
  StepFrames(world, 1);
  EXPECT_THAT(Take(), ElementsAre("late.Start", "late.FixedUpdate", "late.Update", "late.LateUpdate"));
}

TEST_F(Lifecycle, ComponentDisabledDuringTheWalkIsNotCalledAgainThatFrame) {
  GameObject& victim = world.CreateGameObject("victim");
  struct Disabler : Component {
    GameObject* target = nullptr;
    void Update() override { target->SetActive(false); }
  };
  // The disabler is added after the victim, so it may run before or after it; either way the
  // victim gets at most the one Update that preceded the disabling.
  victim.AddComponent<Probe>(journal, "v");
  world.CreateGameObject("disabler").AddComponent<Disabler>().target = &victim;
  StepFrames(world, 3);
  const auto calls = Take();
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "v.Update"), 1);
  // Switched off during the Update phase, the victim is left out of the same frame's LateUpdate as
  // well.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "v.LateUpdate"), 0);
}

// A parent waking children a, b and c in turn, where a's OnEnable changes the family first.
TEST_F(Lifecycle, ActivationWakesTheChildrenThatAreStillThereAsTheWalkReachesThem) {
  // What a change made during the walk can reach. The child a is not listed, as it is the one that
  // acts.
  struct Family {
    World& world;
    GameObject& parent;
    GameObject& b;
    GameObject& c;
    GameObject& sleeping;  // an inactive root
    std::vector<std::string>& journal;
  };
  struct Act : Component {
    std::function<void(Family&)> act;
    Family* family = nullptr;
    // Runs inside the parent's activation, before b and c have been woken.
    void OnEnable() override { act(*family); }
  };
  // Each row pairs a change with the calls expected. In the row with d, the new child wakes as
  // soon as its Probe is added, because the parent is already active, and so it comes before c.
  const struct {
    const char* name;
    std::function<void(Family&)> act;
    std::vector<std::string> journal;
  } cases[] = {
      {"nothing changes", [](Family&) {},
       {"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "c.Awake", "c.OnEnable"}},
      {"b destroyed now", [](Family& f) { f.world.DestroyImmediate(f.b); },
       {"a.Awake", "a.OnEnable", "c.Awake", "c.OnEnable"}},
      {"b destroyed and another child made",
       [](Family& f) {
         f.world.DestroyImmediate(f.b);
         f.world.CreateGameObject("d", &f.parent.transform()).AddComponent<Probe>(f.journal, "d");
       },
       {"a.Awake", "a.OnEnable", "d.Awake", "d.OnEnable", "c.Awake", "c.OnEnable"}},
      {"b moved under an inactive object", [](Family& f) { f.b.transform().SetParent(&f.sleeping.transform()); },
       {"a.Awake", "a.OnEnable", "c.Awake", "c.OnEnable"}},
      {"b made a root, woken as it moves", [](Family& f) { f.b.transform().SetParent(nullptr); },
       {"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "c.Awake", "c.OnEnable"}},
      {"c put first, in the order the walk listed", [](Family& f) { f.c.transform().SetAsFirstSibling(); },
       {"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "c.Awake", "c.OnEnable"}},
      {"the parent switched off", [](Family& f) { f.parent.SetActive(false); },
       {"a.Awake", "a.OnEnable", "a.OnDisable"}},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    World home;  // one per case; its teardown reports into the journal, cleared below
    GameObject& parent = home.CreateGameObject("parent");
    parent.SetActive(false);
    GameObject& sleeping = home.CreateGameObject("sleeping");
    sleeping.SetActive(false);
    GameObject* children[3];
    journal.clear();
    for (int i = 0; i < 3; ++i) {
      const std::string label(1, static_cast<char>('a' + i));
      children[i] = &home.CreateGameObject(label, &parent.transform());
      children[i]->AddComponent<Probe>(journal, label);
    }
    Family family{home, parent, *children[1], *children[2], sleeping, journal};
    // Added after a's Probe, so a's own Awake and OnEnable are journaled before the change
    // happens. The parent is still inactive, so nothing runs until both fields are set.
    Act& act = children[0]->AddComponent<Act>();
    act.act = each.act;
    act.family = &family;

    parent.SetActive(true);
    EXPECT_THAT(Take(), ::testing::ElementsAreArray(each.journal));
  }
}

TEST_F(Lifecycle, DestroyingAnObjectTheWalkIsInsideWaitsForTheEndOfTheFrame) {
  // Destroyed at once, the objects whose callbacks are still on the stack would be freed under them.
  struct DestroysNow : Component {
    GameObject* target = nullptr;
    void OnEnable() override { world().DestroyImmediate(*target); }
  };
  const struct {
    const char* name;
    bool ownObject;  // else its parent
  } cases[] = {{"its own object", true}, {"its parent", false}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    LogCapture log;
    World home;
    GameObject& parent = home.CreateGameObject("parent");
    parent.SetActive(false);
    GameObject& child = home.CreateGameObject("child", &parent.transform());
    // Activating the parent wakes the child, whose OnEnable then asks to destroy either the object
    // being woken or the one above it.
    child.AddComponent<DestroysNow>().target = each.ownObject ? &child : &parent;
    GameObject& sibling = home.CreateGameObject("sibling", &parent.transform());
    journal.clear();
    sibling.AddComponent<Probe>(journal, "sibling");
    const Ref<GameObject> target(each.ownObject ? child : parent);

    parent.SetActive(true);
    // The walk goes on to the sibling in both cases, even when their common parent is the one
    // condemned.
    EXPECT_THAT(Take(), ElementsAre("sibling.Awake", "sibling.OnEnable"));
    EXPECT_TRUE(target);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot destroy " + std::string(each.ownObject ? "child" : "parent")));
    // The request is put off, not dropped: one frame later the object is gone.
    StepFrames(home, 1);
    EXPECT_FALSE(target);
    journal.clear();
  }
}

TEST_F(Lifecycle, PauseAndQuitReachEnabledComponentsOfActiveObjectsAndQuitOnlyOnce) {
  world.CreateGameObject("on").AddComponent<Probe>(journal, "on");
  GameObject& off = world.CreateGameObject("off");
  off.AddComponent<Probe>(journal, "off");
  // Its OnDisable is journaled here and dropped by Take(), so a later entry from it would be a
  // mistake.
  off.SetActive(false);
  Take();

  world.NotifyApplicationPause(true);
  world.NotifyApplicationPause(false);
  world.NotifyApplicationQuit();
  world.NotifyApplicationQuit();
  EXPECT_THAT(Take(), ElementsAre("on.Pause(true)", "on.Pause(false)", "on.Quit"));
}

}  // namespace
}  // namespace engine

/*
 * Steps a small world frame by frame and checks when destroyed objects really go. Destroy leaves
 * its target findable, attached and referenced until a later step ends it, while DestroyImmediate
 * has done its work by the time it returns. Handles are tested before and after, and Probe
 * components write their callbacks into the fixture's journal, which turns the order of teardown
 * into a list to compare.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/probe.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using testing::Probe;
using testing::StepFrames;

struct Marker : Component {};

class Destruction : public ::testing::Test {
 protected:
  std::vector<std::string> journal;  // outlives the world, whose teardown still reports
  World world;
};

TEST_F(Destruction, ChildDestroyedThisFrameIsStillFoundThisFrameAndGoneTheNext) {
  GameObject& parent = world.CreateGameObject("parent");
  GameObject& child = world.CreateGameObject("child", &parent.transform());
  child.AddComponent<Marker>();
  Ref<GameObject> handle(child);

  world.Destroy(child);
  EXPECT_TRUE(child.destroyRequested());
  EXPECT_NE(world.FindObjectOfType<Marker>(), nullptr);
  EXPECT_EQ(parent.transform().childCount(), 1);
  EXPECT_TRUE(handle);

  StepFrames(world, 1);
  EXPECT_EQ(world.FindObjectOfType<Marker>(), nullptr);
  EXPECT_EQ(parent.transform().childCount(), 0);
  EXPECT_FALSE(handle);
}

TEST_F(Destruction, RefsToObjectsAndComponentsTestFalseAfterDestruction) {
  GameObject& object = world.CreateGameObject("a");
  Marker& marker = object.AddComponent<Marker>();
  Ref<GameObject> objectRef(object);
  Ref<Marker> markerRef(marker);
  Ref<Component> asBase(markerRef);
  ASSERT_TRUE(objectRef && markerRef && asBase);
  EXPECT_EQ(markerRef.Get(), &marker);

  world.DestroyImmediate(object);
  EXPECT_FALSE(objectRef);
  EXPECT_FALSE(markerRef);
  EXPECT_FALSE(asBase);

  // The freed slots are reused by new objects; the old handles must not see them.
  GameObject& next = world.CreateGameObject("b");
  // A new Marker may take the old one's place, so a handle that compared only places would come
  // back to life here.
  next.AddComponent<Marker>();
  EXPECT_FALSE(objectRef);
  EXPECT_FALSE(markerRef);
}

TEST_F(Destruction, DestroyRunsOnDisableThenOnDestroyDownTheSubtree) {
  GameObject& parent = world.CreateGameObject("parent");
  parent.AddComponent<Probe>(journal, "p");
  world.CreateGameObject("child", &parent.transform()).AddComponent<Probe>(journal, "c");
  StepFrames(world, 1);
  journal.clear();

  world.Destroy(parent);
  // Destroy itself calls nothing back; the callbacks come with the step.
  EXPECT_TRUE(journal.empty());
  world.Step(testing::kFrame);
  // The doomed pair still gets its whole last frame. Then OnDisable runs parent first and
  // OnDestroy child first.
  EXPECT_THAT(journal, ElementsAre("p.FixedUpdate", "c.FixedUpdate", "p.Update", "c.Update", "p.LateUpdate",
                                   "c.LateUpdate", "p.OnDisable", "c.OnDisable", "c.OnDestroy", "p.OnDestroy"));
}

TEST_F(Destruction, DelayedDestroyWaitsForGameTime) {
  GameObject& object = world.CreateGameObject("a");
  Ref<GameObject> handle(object);
  world.Destroy(object, 0.5f);
  world.time().SetTimeScale(0);
  // Sixty frames are one real second, twice the delay, yet no game time at all.
  StepFrames(world, 60);
  EXPECT_TRUE(handle) << "game time stood still";
  world.time().SetTimeScale(1);
  // At 60 frames a second the 0.5 s delay is 30 frames: 29 leave the object alive and the next one
  // ends it.
  StepFrames(world, 29);
  EXPECT_TRUE(handle);
  StepFrames(world, 1);
  EXPECT_FALSE(handle);
}

TEST_F(Destruction, DestroyingAComponentLeavesItsObject) {
  GameObject& object = world.CreateGameObject("a");
  Probe& probe = object.AddComponent<Probe>(journal, "a");
  object.AddComponent<Marker>();
  world.Destroy(probe);
  EXPECT_NE(object.GetComponent<Probe>(), nullptr);
  StepFrames(world, 1);
  EXPECT_EQ(object.GetComponent<Probe>(), nullptr);
  EXPECT_NE(object.GetComponent<Marker>(), nullptr);
  EXPECT_EQ(journal.back(), "a.OnDestroy");
}

TEST_F(Destruction, FindObjectOfTypeSkipsInactiveObjectsAndReturnsTheFirstInHierarchyOrder) {
  GameObject& hidden = world.CreateGameObject("hidden");
  Marker& hiddenMarker = hidden.AddComponent<Marker>();
  hidden.SetActive(false);
  GameObject& root = world.CreateGameObject("root");
  GameObject& first = world.CreateGameObject("first", &root.transform());
  Marker& firstMarker = first.AddComponent<Marker>();
  world.CreateGameObject("second", &root.transform()).AddComponent<Marker>();

  EXPECT_EQ(world.FindObjectOfType<Marker>(), &firstMarker);
  // Asked with true, this search does reach the inactive object, so the one above skipped the
  // marker rather than missing it.
  EXPECT_EQ(hidden.GetComponentInChildren<Marker>(true), &hiddenMarker);
  EXPECT_EQ(world.FindObjectOfType<Probe>(), nullptr);
}

}  // namespace
}  // namespace engine

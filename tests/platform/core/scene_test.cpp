/*
 * Checks the order of events around a scene load and which objects live through it. Registered
 * callbacks build each scene, and both the probes and a scene-change listener write to the same
 * journal, so lifecycle calls and change notices line up in one sequence. LoadSceneAsync only asks
 * for a load; the world has to be stepped for it to happen.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/probe.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using testing::Probe;
using testing::StepFrames;

class Scenes : public ::testing::Test {
 protected:
  std::vector<std::string> journal;  // outlives the world, whose teardown still reports
  World world;

  void SetUp() override {
    world.RegisterScene(0, "Loading", [this](World& w) {
      w.CreateGameObject("keeper").AddComponent<Probe>(journal, "keeper");
      w.CreateGameObject("loader").AddComponent<Probe>(journal, "loader");
    });
    world.RegisterScene(1, "Main", [this](World& w) {
      GameObject& level = w.CreateGameObject("level");
      level.AddComponent<Probe>(journal, "level");
      w.CreateGameObject("hidden", &level.transform()).SetActive(false);
    });
    world.AddActiveSceneChangedListener([this](Scene& scene) { journal.push_back("changed to " + scene.name()); });
  }
};

TEST_F(Scenes, LoadingIsAsynchronousAndNotifiesAfterAwakeBeforeStart) {
  world.LoadSceneAsync(0);
  EXPECT_TRUE(world.isLoadingScene());
  // The request alone changes nothing: a scene with index -1 stays active and no builder has run.
  EXPECT_EQ(world.activeScene().buildIndex(), -1);
  EXPECT_TRUE(journal.empty());

  world.Step(testing::kFrame);
  EXPECT_EQ(world.activeScene().name(), "Loading");
  // Guards the slice below, which would run past the end of a shorter journal. The rest of the
  // frame may add more entries.
  ASSERT_GE(journal.size(), 6u);
  EXPECT_THAT(std::vector(journal.begin(), journal.begin() + 6),
              ElementsAre("keeper.Awake", "keeper.OnEnable", "loader.Awake", "loader.OnEnable",
                          "changed to Loading", "keeper.Start"));
}

TEST_F(Scenes, ObjectsKeptAcrossALoadSurviveAndTheRestGo) {
  world.LoadSceneAsync(0);
  StepFrames(world, 1);
  GameObject* keeper = nullptr;
  for (int i = 0; i < world.activeScene().rootCount(); ++i) {
    if (world.activeScene().GetRoot(i).name() == "keeper") keeper = &world.activeScene().GetRoot(i);
  }
  ASSERT_NE(keeper, nullptr);
  // Handles can be asked after the load whether their object still exists; a plain pointer to the
  // loader would dangle.
  Ref<GameObject> kept(*keeper);
  // The builder creates the loader second, which makes it root 1.
  Ref<GameObject> loader(world.activeScene().GetRoot(1));
  world.DontDestroyOnLoad(*keeper);
  // Drops the entries of the first load so that the slice below begins with the second.
  journal.clear();

  world.LoadSceneAsync("Main");
  StepFrames(world, 1);
  EXPECT_TRUE(kept);
  EXPECT_FALSE(loader);
  EXPECT_EQ(world.activeScene().buildIndex(), 1);
  // Only the level counts: "hidden" is its child, and the keeper lives on outside the active
  // scene.
  EXPECT_EQ(world.activeScene().rootCount(), 1);
  EXPECT_THAT(std::vector(journal.begin(), journal.begin() + 5),
              ElementsAre("loader.OnDisable", "loader.OnDestroy", "level.Awake", "level.OnEnable", "changed to Main"));
  EXPECT_NE(world.FindObjectOfType<Probe>(), nullptr);
  // The scene was loaded within the step just taken, so its clock still reads 0.
  EXPECT_NEAR(world.time().timeSinceLevelLoad(), 0, 1e-9);
}

TEST_F(Scenes, UnknownScenesAreRefused) {
  // The throw comes from the request itself and leaves no load pending.
  EXPECT_THROW(world.LoadSceneAsync(7), std::out_of_range);
  EXPECT_THROW(world.LoadSceneAsync("Nowhere"), std::out_of_range);
  EXPECT_FALSE(world.isLoadingScene());
}

}  // namespace
}  // namespace engine

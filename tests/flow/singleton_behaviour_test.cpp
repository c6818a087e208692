/*
 * Checks that the static instance lookup passes over a component on an inactive object, returns
 * the earliest created active one, and moves on to the next once that one has gone.
 */
#include <gtest/gtest.h>

#include "flow/singleton_behaviour.h"
#include "platform/storage/temp_folder_fixture.h"

namespace tt {
namespace {

class Manager : public SingletonBehaviour<Manager> {};

TEST(SingletonBehaviourTest, FindsTheFirstActiveOneAndSearchesAgainOnceItIsGone) {
  engine::TempFolder folder;
  engine::World world;
  engine::Application app(world, engine::DataFolder(folder.path()), "unused");
  EXPECT_EQ(Manager::instance(), nullptr);

  engine::GameObject& hidden = world.CreateGameObject("hidden");
  hidden.SetActive(false);
  hidden.AddComponent<Manager>();
  Manager& first = world.CreateGameObject("first").AddComponent<Manager>();
  Manager& second = world.CreateGameObject("second").AddComponent<Manager>();
  EXPECT_EQ(Manager::instance(), &first);
  EXPECT_EQ(Manager::instance(), &first);

  world.Destroy(first.gameObject());
  EXPECT_EQ(Manager::instance(), &first) << "still there until the end of the frame";
  // Destruction takes effect in this one-frame step; without it the lookup would still return
  // first.
  world.Step(1.0f / 60);
  EXPECT_EQ(Manager::instance(), &second);
}

}  // namespace
}  // namespace tt

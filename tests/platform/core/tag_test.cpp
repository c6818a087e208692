#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/world.h"

namespace engine {
namespace {

// Objects share their tags' strings: each still reads and compares its own, however many
// other tags are set after it, and one set back reads "Untagged" again.
TEST(Tags, EachObjectKeepsItsOwnTagAmongMany) {
  World world;
  GameObject& plain = world.CreateGameObject("Plain");
  GameObject& camera = world.CreateGameObject("Camera");
  camera.SetTag("MainCamera");
  std::vector<GameObject*> others;
  for (int i = 0; i < 100; ++i) {
    others.push_back(&world.CreateGameObject("Other"));
    others.back()->SetTag("Tag" + std::to_string(i % 40));
  }
  GameObject& twice = world.CreateGameObject("Twice");
  twice.SetTag("MainCamera");

  EXPECT_EQ(plain.tag(), "Untagged");
  EXPECT_TRUE(plain.CompareTag("Untagged"));
  EXPECT_EQ(camera.tag(), "MainCamera");
  EXPECT_TRUE(twice.CompareTag("MainCamera"));
  EXPECT_FALSE(camera.CompareTag("MainCamer"));
  for (int i = 0; i < 100; ++i) EXPECT_EQ(others[i]->tag(), "Tag" + std::to_string(i % 40)) << i;
  camera.SetTag("Untagged");
  EXPECT_TRUE(camera.CompareTag("Untagged"));
  EXPECT_TRUE(twice.CompareTag("MainCamera")) << "another object of the old tag keeps it";
}

}  // namespace
}  // namespace engine

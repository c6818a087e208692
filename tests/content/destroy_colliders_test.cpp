/*
 * Builds a small model, strips its colliders with DestroyColliders and checks what is gone and
 * what stays.
 */
#include "content/destroy_colliders.h"

#include <gtest/gtest.h>

#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace tt {
namespace {

TEST(DestroyColliders, RemovesAtOnceTheCollidersOfTheObjectAndItsActiveDescendantsOnly) {
  engine::World world;
  engine::GameObject& model = world.CreateGameObject("Model");
  model.AddComponent<engine::CapsuleCollider>();
  engine::GameObject& chest = world.CreateGameObject("Chest", &model.transform());
  chest.AddComponent<engine::BoxCollider>();
  // A second collider of another kind on the same object, so removing just the first one found
  // would fail.
  chest.AddComponent<engine::SphereCollider>();
  chest.AddComponent<engine::Rigidbody>();
  engine::GameObject& hidden = world.CreateGameObject("Hidden", &model.transform());
  engine::GameObject& below = world.CreateGameObject("Below", &hidden.transform());
  below.AddComponent<engine::BoxCollider>();
  // "Below" stays active itself and is left out only because its parent is inactive.
  hidden.SetActive(false);

  DestroyColliders(model);
  // No frame is stepped in between, so a removal put off to the end of the frame would fail here.
  EXPECT_EQ(model.GetComponent<engine::Collider>(), nullptr);
  EXPECT_EQ(chest.GetComponent<engine::Collider>(), nullptr);
  EXPECT_NE(chest.GetComponent<engine::Rigidbody>(), nullptr) << "colliders only";
  EXPECT_NE(below.GetComponent<engine::BoxCollider>(), nullptr) << "under an inactive object";
}

}  // namespace
}  // namespace tt

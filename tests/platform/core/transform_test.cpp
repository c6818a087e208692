#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/world.h"
#include "platform/math/rotation.h"

namespace engine {
namespace {

void ExpectNear(glm::vec3 actual, glm::vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class Transforms : public ::testing::Test {
 protected:
  World world;
  Transform& parent = world.CreateGameObject("parent").transform();
  Transform& child = world.CreateGameObject("child", &parent).transform();

  void SetUp() override {
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalRotation(Euler(0, 90, 0));  // its forward is world +X
    parent.SetLocalScale(glm::vec3(2));
    child.SetLocalPosition({0, 0, 1});
  }
};

TEST_F(Transforms, WorldValuesComposeTheParents) {
  ExpectNear(child.position(), {12, 0, 0});
  ExpectNear(child.forward(), {1, 0, 0});
  ExpectNear(child.lossyScale(), glm::vec3(2));
  ExpectNear(parent.InverseTransformPoint(child.position()), {0, 0, 1});
  ExpectNear(child.TransformVector({0, 0, 1}), {2, 0, 0});
  ExpectNear(glm::vec3(child.localToWorldMatrix() * glm::vec4(0, 0, 0, 1)), {12, 0, 0});
}

TEST_F(Transforms, SettingWorldValuesUnderAParentWritesTheLocalOnes) {
  child.SetPosition({10, 0, 4});
  ExpectNear(child.localPosition(), {-2, 0, 0});  // world +Z is the parent's -X, halved by its scale
  child.SetRotation(glm::quat(1, 0, 0, 0));
  ExpectNear(child.forward(), {0, 0, 1});
}

TEST_F(Transforms, ReparentingKeepsTheWorldPoseOrTheLocalValues) {
  Transform& other = world.CreateGameObject("other").transform();
  other.SetLocalPosition({0, 5, 0});

  child.SetParent(&other);
  ExpectNear(child.position(), {12, 0, 0});
  ExpectNear(child.forward(), {1, 0, 0});
  ExpectNear(child.lossyScale(), glm::vec3(2));
  EXPECT_EQ(parent.childCount(), 0);
  EXPECT_EQ(&other.GetChild(0), &child);

  child.SetParent(&parent, false);
  ExpectNear(child.localPosition(), {12, -5, 0});
  ExpectNear(child.position(), {10, -10, -24});
}

TEST_F(Transforms, ParentingUnderADescendantIsRefused) {
  EXPECT_THROW(parent.SetParent(&child), std::invalid_argument);
  EXPECT_EQ(child.parent(), &parent);
}

TEST_F(Transforms, ChildrenKeepTheirOrderAndCanBeFoundByPath) {
  Transform& second = world.CreateGameObject("second", &parent).transform();
  Transform& third = world.CreateGameObject("third", &parent).transform();
  world.CreateGameObject("hand", &third);
  EXPECT_EQ(third.GetSiblingIndex(), 2);

  third.SetAsFirstSibling();
  EXPECT_EQ(&parent.GetChild(0), &third);
  EXPECT_EQ(&parent.GetChild(1), &child);
  EXPECT_EQ(&parent.GetChild(2), &second);
  second.SetSiblingIndex(0);
  EXPECT_EQ(&parent.GetChild(0), &second);

  EXPECT_EQ(parent.Find("third/hand"), &third.GetChild(0));
  EXPECT_EQ(parent.Find("third/foot"), nullptr);
  EXPECT_THROW(parent.GetChild(5), std::out_of_range);
}

TEST_F(Transforms, LookAtTurnsForwardTowardsThePoint) {
  Transform& looker = world.CreateGameObject("looker").transform();
  looker.LookAt({0, 0, -5});
  ExpectNear(looker.forward(), {0, 0, -1});
  ExpectNear(looker.up(), {0, 1, 0});
}

}  // namespace
}  // namespace engine

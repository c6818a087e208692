/*
 * Runs CopyComponents on two small object trees built by hand and checks which parts reach the
 * target, with which values, and which body each copied joint is connected to. The fixture creates
 * both trees as members and then equips only the source in its constructor, so each test starts
 * from a target without parts. The first test copies four kinds of part and then one kind again;
 * the second renames the source's hips beforehand, so that a joint's body finds no match. A
 * LogCapture created ahead of the call collects the messages to check.
 */
#include "content/copy_components.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/world.h"
#include "platform/log/log_capture.h"
#include "platform/physics/character_joint.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace tt {
namespace {

// Collects all the components of the type, since GetComponent alone could not tell one copy from
// two.
template <class T>
std::size_t CountOn(const engine::GameObject& object) {
  std::vector<T*> found;
  object.GetComponents<T>(found);
  return found.size();
}

// A jointed source model, and a target with the same names: two legs, and a hidden hips that
// must not be given anything.
class CopyComponentsTest : public ::testing::Test {
 protected:
  CopyComponentsTest() {
    engine::BoxCollider& box = sourceHips.AddComponent<engine::BoxCollider>();
    box.size = {0.2f, 0.3f, 0.4f};
    box.center = {0, 0.1f, 0};
    sourceHips.AddComponent<engine::Rigidbody>().isKinematic = true;
    engine::CapsuleCollider& capsule = sourceLeg.AddComponent<engine::CapsuleCollider>();
    capsule.radius = 0.03f;
    capsule.height = 0.2f;
    capsule.center = {0, -0.1f, 0};
    sourceLeg.AddComponent<engine::Rigidbody>().isKinematic = true;
    engine::CharacterJoint& joint = sourceLeg.AddComponent<engine::CharacterJoint>();
    // This points at a body in the source tree, so a plain copy of the value would tie the
    // target's legs to the source's hips. The hips' Rigidbody has to be added before this line, as
    // the result is dereferenced.
    joint.connectedBody = *sourceHips.GetComponent<engine::Rigidbody>();
    joint.anchor = {0, 0.05f, 0};
    joint.swingLimitDegrees = 55;
    joint.twistLimitDegrees = 25;
    // It shares its name with the source's hips, so only being inactive keeps it from getting
    // parts.
    hiddenHips.SetActive(false);
  }
  engine::GameObject& Make(const char* name, engine::GameObject& parent) {
    return world.CreateGameObject(name, &parent.transform());
  }

  // The order of the members matters: the world comes first because the other initializers create
  // objects in it, and each parent stands before its children.
  engine::World world;
  engine::GameObject& source = world.CreateGameObject("Soldier");
  engine::GameObject& sourceHips = Make("Hips", source);
  engine::GameObject& sourceLeg = Make("Leg", sourceHips);
  engine::GameObject& target = world.CreateGameObject("Enemy");
  engine::GameObject& targetHips = Make("Hips", target);
  engine::GameObject& firstLeg = Make("Leg", targetHips);
  // Hangs from the root while the source's leg hangs from the hips, so it is matched only if names
  // count and paths do not.
  engine::GameObject& secondLeg = Make("Leg", target);
  engine::GameObject& hiddenHips = Make("Hips", secondLeg);
};

TEST_F(CopyComponentsTest, GivesEveryActiveNamesakeACopyOfTheChosenPartsJointedToItsOwnBodies) {
  engine::LogCapture log;
  CopyComponents(source, target, {.boxColliders = true, .capsuleColliders = true, .rigidBodies = true, .joints = true});
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Copy done!"));

  const engine::BoxCollider* box = targetHips.GetComponent<engine::BoxCollider>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->size, glm::vec3(0.2f, 0.3f, 0.4f));
  EXPECT_EQ(box->center, glm::vec3(0, 0.1f, 0));
  EXPECT_TRUE(targetHips.GetComponent<engine::Rigidbody>()->isKinematic);
  for (const engine::GameObject* leg : {&firstLeg, &secondLeg}) {
    const engine::CapsuleCollider* capsule = leg->GetComponent<engine::CapsuleCollider>();
    ASSERT_NE(capsule, nullptr) << leg->name();
    EXPECT_EQ(capsule->radius, 0.03f);
    EXPECT_EQ(capsule->height, 0.2f);
    EXPECT_EQ(capsule->center, glm::vec3(0, -0.1f, 0));
    const engine::CharacterJoint* joint = leg->GetComponent<engine::CharacterJoint>();
    ASSERT_NE(joint, nullptr);
    EXPECT_EQ(joint->connectedBody.Get(), targetHips.GetComponent<engine::Rigidbody>()) << "the first target hips";
    EXPECT_EQ(joint->anchor, glm::vec3(0, 0.05f, 0));
    EXPECT_EQ(joint->swingLimitDegrees, 55);
    EXPECT_EQ(joint->twistLimitDegrees, 25);
  }
  EXPECT_TRUE(hiddenHips.components().empty()) << "inactive";

  // One box collider is there from the first run, so this one makes two, while the unchosen rigid
  // body stays at one.
  CopyComponents(source, target, {.boxColliders = true});
  EXPECT_EQ(CountOn<engine::BoxCollider>(targetHips), 2u) << "a second run adds the parts again";
  EXPECT_EQ(CountOn<engine::Rigidbody>(targetHips), 1u) << "only the chosen kinds";
}

TEST_F(CopyComponentsTest, AJointWhoseConnectedBodyHasNoNamesakeIsAddedUnconnectedWithAnError) {
  // Only the source is renamed. The target still has its "Hips", so a search for "Pelvis" finds
  // nothing.
  sourceHips.SetName("Pelvis");
  engine::LogCapture log;
  CopyComponents(source, target, {.joints = true});
  const engine::CharacterJoint* joint = firstLeg.GetComponent<engine::CharacterJoint>();
  ASSERT_NE(joint, nullptr);
  EXPECT_FALSE(joint->connectedBody);
  // The missing body costs the joint its connection only: its limits are still copied, and the run
  // goes on to its closing message.
  EXPECT_EQ(joint->swingLimitDegrees, 55);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"Pelvis\""));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Copy done!"));
}

}  // namespace
}  // namespace tt
